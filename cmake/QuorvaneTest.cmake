# One helper registers a test program with the environment every test runs in.
include(GoogleTest)

set(QUORVANE_TEST_ENV
    QT_QPA_PLATFORM=offscreen
    LC_ALL=C.UTF-8
    LANG=C.UTF-8
    QT_LOGGING_RULES=qt.qpa.*=false)

function(quorvane_add_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "${QUORVANE_TEST_ENV}"
    DISCOVERY_TIMEOUT 60)
endfunction()
