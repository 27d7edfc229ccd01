# Tests of the settings file layer.
quorvane_add_test(settings_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_file_test.cpp
  LIBS quorvane_settings)
