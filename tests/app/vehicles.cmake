quorvane_add_test(vehicle_info_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/vehicle_info_test.cpp
  LIBS quorvane_vehicles)
set_target_properties(vehicle_info_tests PROPERTIES AUTOMOC OFF)
target_compile_definitions(vehicle_info_tests PRIVATE QUORVANE_VEHICLE_TSV="${PROJECT_SOURCE_DIR}/data/original-vehicles.tsv")
