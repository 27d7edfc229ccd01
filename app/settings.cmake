# The settings file: INI reading and writing and the rule that places the file.
add_library(quorvane_settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/settings_file.cpp)
target_link_libraries(quorvane_settings PUBLIC quorvane_nfo Qt6::Core)
