# Themes and scope selectors.
