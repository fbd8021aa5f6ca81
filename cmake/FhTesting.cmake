# One Qt Test executable per module: fh_test(name SOURCES ... LIBS ...)
# Tests run headless; test data lives beside the tests in tests/data.
function(fh_test name)
  cmake_parse_arguments(T "" "PCH" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # PCH names a shared set of precompiled headers (CORE, GUI or WIDGETS);
  # it must match the Qt modules the test links.
  if(T_PCH AND TARGET fh_test_pch_${T_PCH} AND NOT FH_BUILD_FUZZERS)
    target_precompile_headers(${name} REUSE_FROM fh_test_pch_${T_PCH})
  endif()
  target_compile_definitions(${name} PRIVATE
    FH_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  fh_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()
