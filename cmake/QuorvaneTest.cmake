# One helper registers a test program with the environment every test runs in.
include(GoogleTest)

set(QUORVANE_TEST_ENV
    QT_QPA_PLATFORM=offscreen
    LC_ALL=C.UTF-8
    LANG=C.UTF-8
    QT_LOGGING_RULES=qt.qpa.*=false
    # Safety copies of saves in place stay out of the user's cache.
    XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache)

# GRFCodec, which the tests run to encode and decode what we write; tests that need it and find
# none say so.
find_program(QUORVANE_GRFCODEC grfcodec)
# The path compiled into the programs that run it; none for a cross build, whose test programs
# cannot start the build machine's GRFCodec.
if(QUORVANE_GRFCODEC AND NOT CMAKE_CROSSCOMPILING)
  set(QUORVANE_GRFCODEC_PATH "${QUORVANE_GRFCODEC}")
else()
  set(QUORVANE_GRFCODEC_PATH "")
endif()

# Every test program links the helpers' core (tests/support).
function(quorvane_add_test target)
  # NO_MAIN: the program brings its own main (e.g. one that makes a QApplication first).
  cmake_parse_arguments(ARG "NO_MAIN" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET GTest::gtest)
    find_package(GTest REQUIRED)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} quorvane_test_support GTest::gtest)
  if(NOT ARG_NO_MAIN)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "${QUORVANE_TEST_ENV}"
    DISCOVERY_TIMEOUT 60)
endfunction()
