# The desktop entry written with the translations of its texts: each finished one under its
# language's code, nothing for an unfinished one or from another context, and an entry the
# desktop accepts. Run with -DSCRIPT=... -DENTRY=... -DTS_DIR=... -DOUT=... -DVALIDATE=... -P.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DENTRY=${ENTRY} -DTS_DIR=${TS_DIR} -DOUTPUT=${OUT}
                        -P ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "writing the entry failed:\n${out}")
endif()
# Each file's lines as a list, its own ";" held as "<semicolon>".
function(read_lines path out)
  file(READ ${path} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
read_lines(${ENTRY} english)
read_lines(${OUT} written)
set(expected "")
foreach(line ${english})
  list(APPEND expected "${line}")
  if(line MATCHES "^GenericName=")
    list(APPEND expected "GenericName[de]=Fahrzeugnamen-Editor" "GenericName[ja]=車両名エディター")
  elseif(line MATCHES "^Comment=")
    list(APPEND expected
         "Comment[de]=Gibt TTDs \"Originalfahrzeugen\" neue Namen & schreibt sie als NFO")
  endif()
endforeach()
if(NOT written STREQUAL expected)
  string(REPLACE ";" "\n" written "${written}")
  string(REPLACE ";" "\n" expected "${expected}")
  message(FATAL_ERROR "the entry reads\n${written}\ninstead of\n${expected}")
endif()
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate rejects the entry:\n${out}")
  endif()
endif()
# An entry whose text is in no .ts is refused, so that the entry and the translations agree.
file(WRITE ${OUT}.changed.desktop "[Desktop Entry]\nType=Application\nName=Quorvane\nComment=Some other text\nGenericName=Vehicle Name Editor\nExec=quorvane\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DENTRY=${OUT}.changed.desktop -DTS_DIR=${TS_DIR}
                        -DOUTPUT=${OUT}.changed.out -P ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0 OR NOT out MATCHES "Comment \"Some other text\" is not a text")
  message(FATAL_ERROR "an entry text missing from the translations was not refused:\n${out}")
endif()
message(STATUS "the entry carries each finished translation")
