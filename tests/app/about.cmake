# Tests of the About box, and of installing Quorvane as a desktop program.
quorvane_add_test(about_tests NO_MAIN
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fAbout_test.cpp
  LIBS quorvane_about Qt6::Test)

# Installing needs the program; the entry is checked by the freedesktop validator.
find_program(QUORVANE_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(TARGET quorvane AND QUORVANE_DESKTOP_FILE_VALIDATE)
  add_test(NAME about_install_desktop_program
    COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-root
            -DVALIDATE=${QUORVANE_DESKTOP_FILE_VALIDATE}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/about_install_check.cmake)
endif()
