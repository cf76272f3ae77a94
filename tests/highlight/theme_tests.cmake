# Theme, selector and built-in theme set tests.
pravell_add_test(NAME test_theme
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/color_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selector_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plist_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_set_test.cpp
  LIBS pravell_core)
target_compile_definitions(test_theme PRIVATE PRAVELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
