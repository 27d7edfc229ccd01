# GoogleTest and GoogleMock built from Debian's sources with the build's own toolchain, for the Windows build.
# Include it where a native build would call find_package(GTest): it gives the same targets
# (GTest::gtest, GTest::gtest_main, GTest::gmock, GTest::gmock_main). Debian ships GoogleTest for the
# host only, as libraries, but its full sources in /usr/src/googletest (package googletest).
set(QUORVANE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS "${QUORVANE_GOOGLETEST_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest sources in ${QUORVANE_GOOGLETEST_SOURCE} (Debian: apt-get install googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)

# GoogleTest is not ours to hold to our warnings: it starts from empty directory compile options and
# its headers count as system headers (SYSTEM), so only our own code meets -Werror.
get_directory_property(quorvane_saved_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory("${QUORVANE_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${quorvane_saved_compile_options}")
unset(quorvane_saved_compile_options)
