# Themes and scope selectors, and the built-in themes embedded from data/themes.
target_sources(pravell_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme_set.cpp)

set(PRAVELL_THEME_DIR ${PROJECT_SOURCE_DIR}/data/themes)
pravell_embed(TARGET pravell_core FUNCTION theme_blobs FILES
  "${PRAVELL_THEME_DIR}/base16-ocean.dark.tmTheme"
  "${PRAVELL_THEME_DIR}/base16-ocean.light.tmTheme"
  "${PRAVELL_THEME_DIR}/base16-eighties.dark.tmTheme"
  "${PRAVELL_THEME_DIR}/base16-mocha.dark.tmTheme"
  "${PRAVELL_THEME_DIR}/Solarized (dark).tmTheme"
  "${PRAVELL_THEME_DIR}/Solarized (light).tmTheme"
  "${PRAVELL_THEME_DIR}/InspiredGitHub.tmTheme")
