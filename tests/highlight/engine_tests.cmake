# Engine, grammar and Highlighter tests.
pravell_add_test(NAME test_engine
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/grammar_load_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parser_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/start_filter_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/syntax_test_runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/syntax_test_runner_test.cpp
  LIBS pravell_core pravell_grammar_yaml)
target_compile_definitions(test_engine PRIVATE PRAVELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

pravell_add_test(NAME test_highlighter
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/highlighter_test.cpp ${CMAKE_CURRENT_LIST_DIR}/line_feed_test.cpp
  LIBS pravell_core pravell_grammar_yaml)
target_compile_definitions(test_highlighter PRIVATE PRAVELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# The syntax tests of the built-in grammars: one CTest test runs every file.
add_executable(syntax_tests
  ${CMAKE_CURRENT_LIST_DIR}/syntax_tests_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/syntax_test_runner.cpp)
pravell_warnings(syntax_tests)
target_link_libraries(syntax_tests PRIVATE pravell_core)
add_test(NAME syntax_tests COMMAND syntax_tests ${PROJECT_SOURCE_DIR}/data/grammars/tests)

# Resumable highlighting against fresh parses, in every grammar of the built-in set.
pravell_add_test(NAME test_line_cache
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/line_cache_test.cpp ${CMAKE_CURRENT_LIST_DIR}/text_cache_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_colours_test.cpp
  LIBS pravell_core)
target_compile_definitions(test_line_cache PRIVATE PRAVELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# Long lines in every grammar of the built-in set, and the bounds of one line.
pravell_add_test(NAME test_long_lines SOURCES ${CMAKE_CURRENT_LIST_DIR}/long_line_test.cpp
  LIBS pravell_core pravell_grammar_yaml)
target_compile_definitions(test_long_lines PRIVATE PRAVELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
