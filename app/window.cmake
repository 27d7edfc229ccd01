# The main window and what it is built from, and the program quorvane.
find_package(Qt6 6.4 REQUIRED COMPONENTS Svg)

add_library(quorvane_app STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/application.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/anchor_layout.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/error_box.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/fMain.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/icons.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/latin1.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/message_box.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/name_grid.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vehicle_hints.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/quorvane.qrc)
target_include_directories(quorvane_app PUBLIC ${PROJECT_SOURCE_DIR})
# Qt6::Svg brings the plugin that draws the SVG glyphs; quorvane_vehicles the game's own
# names and climates for the grids' hints.
target_link_libraries(quorvane_app PUBLIC quorvane_nfo quorvane_vehicles Qt6::Widgets Qt6::Svg
                                          quorvane_grfbuild quorvane_settings quorvane_about)

add_executable(quorvane ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(quorvane PRIVATE quorvane_app)
