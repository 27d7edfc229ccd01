# Tests of the main window (widgets under the offscreen platform), and a smoke test that
# starts the program in a real X server.
quorvane_add_test(window_tests NO_MAIN
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/window_test_main.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/anchor_layout_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/error_box_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/latin1_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/name_grid_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/main_window_test.cpp
  LIBS quorvane_app Qt6::Test)
