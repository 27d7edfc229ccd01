# The original-vehicle table, compiled in from data/original-vehicles.tsv.
set(VEHICLE_TSV ${PROJECT_SOURCE_DIR}/data/original-vehicles.tsv)
set(VEHICLE_CPP ${CMAKE_CURRENT_BINARY_DIR}/original_vehicles.cpp)
add_custom_command(
  OUTPUT ${VEHICLE_CPP}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${VEHICLE_TSV} -DOUTPUT=${VEHICLE_CPP}
          -P ${PROJECT_SOURCE_DIR}/cmake/GenerateVehicleTable.cmake
  DEPENDS ${VEHICLE_TSV} ${PROJECT_SOURCE_DIR}/cmake/GenerateVehicleTable.cmake
  COMMENT "Generating the original-vehicle table")
add_library(quorvane_vehicles STATIC vehicle_info.cpp ${VEHICLE_CPP})
target_link_libraries(quorvane_vehicles PUBLIC quorvane_nfo)
set_target_properties(quorvane_vehicles PROPERTIES AUTOMOC OFF AUTORCC OFF)
