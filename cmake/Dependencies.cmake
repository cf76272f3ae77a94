# Every dependency comes from a Debian package that scripts/setup installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# utf8proc is linked statically so the programs carry their own Unicode tables.
find_library(UTF8PROC_STATIC NAMES libutf8proc.a REQUIRED)
add_library(pravell::utf8proc INTERFACE IMPORTED)
target_link_libraries(pravell::utf8proc INTERFACE ${UTF8PROC_STATIC})
target_compile_definitions(pravell::utf8proc INTERFACE UTF8PROC_STATIC)

pkg_check_modules(ONIG REQUIRED IMPORTED_TARGET oniguruma)
find_package(ZLIB REQUIRED)
find_package(yaml-cpp REQUIRED)

if(PRAVELL_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PRAVELL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
