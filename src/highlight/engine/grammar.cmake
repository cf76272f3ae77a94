# Grammar loading and parsing.

# The grammar model and its compact form, shared by the build-time compiler and the library.
add_library(pravell_grammar_model STATIC
  grammar.cpp grammar_codec.cpp onig_library.cpp pattern.cpp regex.cpp scope.cpp start_filter.cpp
  word_lists.cpp)
pravell_warnings(pravell_grammar_model)
target_include_directories(pravell_grammar_model PUBLIC ${PROJECT_SOURCE_DIR}/src)
# Oniguruma is opened at run time (onig_library.hpp says why): only its headers are used here.
target_include_directories(pravell_grammar_model PRIVATE ${ONIG_INCLUDE_DIRS})
target_link_libraries(pravell_grammar_model PUBLIC ${CMAKE_DL_LIBS})

# Sublime-syntax YAML reading: the build-time compiler and the tests, never the programs.
add_library(pravell_grammar_yaml STATIC grammar_yaml.cpp)
pravell_warnings(pravell_grammar_yaml)
target_link_libraries(pravell_grammar_yaml PUBLIC pravell_grammar_model yaml-cpp)

add_executable(pravell_compile_grammars tool/compile_grammars.cpp)
pravell_warnings(pravell_compile_grammars)
target_link_libraries(pravell_compile_grammars PRIVATE pravell_grammar_yaml)

target_sources(pravell_core PRIVATE syntax_set.cpp parse_state.cpp parser.cpp match_memory.cpp)
target_link_libraries(pravell_core PUBLIC pravell_grammar_model)

# The built-in set: checked and compiled at build time, in the order of data/grammars/SET, then
# embedded compressed.
set(grammar_dir ${PROJECT_SOURCE_DIR}/data/grammars)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${grammar_dir}/SET)
file(STRINGS ${grammar_dir}/SET grammar_set_lines)
set(grammar_files "")
set(grammar_outputs ${CMAKE_CURRENT_BINARY_DIR}/grammars/index.bin ${CMAKE_CURRENT_BINARY_DIR}/grammars/scopes.bin)
foreach(line ${grammar_set_lines})
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  list(APPEND grammar_files ${grammar_dir}/${line})
  list(APPEND grammar_outputs ${CMAKE_CURRENT_BINARY_DIR}/grammars/${line}.bin)
endforeach()
add_custom_command(OUTPUT ${grammar_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/grammars
  COMMAND pravell_compile_grammars ${CMAKE_CURRENT_BINARY_DIR}/grammars ${grammar_files}
  DEPENDS pravell_compile_grammars ${grammar_files}
  COMMENT "Checking and compiling the built-in grammars")
# The blobs live in a library of this folder, where the generated source is visible.
add_library(pravell_grammar_data STATIC)
target_link_libraries(pravell_grammar_data PRIVATE pravell_grammar_model)
pravell_embed(TARGET pravell_grammar_data FUNCTION grammar_blobs FILES ${grammar_outputs})
target_link_libraries(pravell_core PUBLIC pravell_grammar_data)
