# Tests of the main window (widgets under the offscreen platform), and a smoke test that
# starts the program in a real X server.
quorvane_add_test(window_tests NO_MAIN
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/window_test_main.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/anchor_layout_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/error_box_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/latin1_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/name_grid_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/main_window_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/window_commands_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/window_settings_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/vehicle_hints_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/window_hints_test.cpp
  LIBS quorvane_app Qt6::Test)

# The real program in a real X server: its window appears, and closing it ends the program.
find_package(X11)
if(X11_FOUND AND TARGET quorvane)
  add_executable(x_close_window ${CMAKE_CURRENT_SOURCE_DIR}/x_close_window.cpp)
  target_link_libraries(x_close_window PRIVATE X11::X11)
  set_target_properties(x_close_window PROPERTIES AUTOMOC OFF)
  add_test(NAME window_xvfb_smoke
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/xvfb_smoke.sh $<TARGET_FILE:quorvane>
            $<TARGET_FILE:x_close_window>)
  set_tests_properties(window_xvfb_smoke PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
  # Under a real window manager: moved, resized, closed and started again, run after run, the
  # window comes back with the same outer frame.
  add_test(NAME window_xvfb_placement
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/xvfb_placement.sh $<TARGET_FILE:quorvane>
            $<TARGET_FILE:x_close_window>)
  set_tests_properties(window_xvfb_placement PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
