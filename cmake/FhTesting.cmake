# One Qt Test executable per module: fh_test(name SOURCES ... LIBS ...)
# Tests run headless; test data lives beside the tests in tests/data.
function(fh_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    FH_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  fh_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()
