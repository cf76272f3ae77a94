# Warnings apply to our own targets only.
function(pravell_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# One test executable per module, registered with CTest:
#   pravell_add_test(NAME test_text SOURCES a.cpp b.cpp LIBS pravell_core)
function(pravell_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  pravell_warnings(${T_NAME})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
endfunction()

# One benchmark program: pravell_add_bench(NAME bench_x SOURCES x.cpp LIBS pravell_core)
function(pravell_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  pravell_warnings(${B_NAME})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()

# Embeds data files, compressed, into `target` as `std::span<const embed::Blob> embed::FUNCTION()`:
#   pravell_embed(TARGET pravell_core FUNCTION grammar_blobs FILES a.sublime-syntax ...)
function(pravell_embed)
  cmake_parse_arguments(E "" "TARGET;FUNCTION" "FILES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${E_FUNCTION}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND pravell_pack ${out} ${E_FUNCTION} ${E_FILES}
    DEPENDS pravell_pack ${E_FILES}
    COMMENT "Embedding ${E_FUNCTION}"
    VERBATIM)
  # The target may belong to another directory, where this custom command would not be attached:
  # a target of this directory runs it, and the source is marked generated where the target lives.
  add_custom_target(pravell_embed_${E_FUNCTION} DEPENDS ${out})
  add_dependencies(${E_TARGET} pravell_embed_${E_FUNCTION})
  set_source_files_properties(${out} TARGET_DIRECTORY ${E_TARGET} PROPERTIES GENERATED TRUE)
  target_sources(${E_TARGET} PRIVATE ${out})
endfunction()
