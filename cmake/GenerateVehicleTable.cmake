# Turns data/original-vehicles.tsv into C++ so the table is part of the program.
# Usage: cmake -DINPUT=... -DOUTPUT=... -P GenerateVehicleTable.cmake
file(STRINGS "${INPUT}" rows)
set(entries "")
set(count 0)
foreach(row IN LISTS rows)
  if(row MATCHES "^#" OR row MATCHES "^class\t")
    continue()
  endif()
  if(NOT row MATCHES "^([0-3])\t([0-9]+)\t([^\t]+)\t([a-z,]+)$")
    message(FATAL_ERROR "Unreadable row in ${INPUT}: ${row}")
  endif()
  set(cls ${CMAKE_MATCH_1})
  set(index ${CMAKE_MATCH_2})
  set(name "${CMAKE_MATCH_3}")
  set(climates "${CMAKE_MATCH_4}")
  set(bits "0")
  foreach(climate IN ITEMS temperate arctic tropical toyland)
    if(climates MATCHES "(^|,)${climate}(,|$)")
      string(APPEND bits " | k${climate}")
    endif()
  endforeach()
  string(REPLACE "\\" "\\\\" name "${name}")
  string(REPLACE "\"" "\\\"" name "${name}")
  string(APPEND entries "    {${cls}, ${index}, \"${name}\", ${bits}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(NOT count EQUAL 256)
  message(FATAL_ERROR "${INPUT} holds ${count} vehicles, not 256")
endif()
file(WRITE "${OUTPUT}.new" "// Generated from data/original-vehicles.tsv; do not edit.
#include \"game/vehicle_info_table.h\"

namespace game {

const std::array<TableRow, 256> kOriginalVehicleRows = {{
${entries}}};

}  // namespace game
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
