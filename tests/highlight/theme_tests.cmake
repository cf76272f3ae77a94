# Theme and selector tests.
