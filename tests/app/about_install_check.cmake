# Installs the build into an empty prefix and checks the desktop program's files there.
# Run with -DBUILD_DIR=... -DPREFIX=... -DVALIDATE=<desktop-file-validate> -P this file.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(failures "")
# Records a failure unless the condition, given as CMake if() text, holds.
function(expect condition what)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n set(failed TRUE)\nendif()")
  if(failed)
    set(failures "${failures}\n  ${what}" PARENT_SCOPE)
  endif()
endfunction()

set(program ${PREFIX}/bin/quorvane)
set(window_program ${PREFIX}/libexec/quorvane/quorvane-window)
set(entry ${PREFIX}/share/applications/quorvane.desktop)
set(icons ${PREFIX}/share/icons/hicolor)
foreach(file ${program} ${window_program} ${entry} ${icons}/16x16/apps/quorvane.png
        ${icons}/32x32/apps/quorvane.png ${icons}/scalable/apps/quorvane.svg
        ${PREFIX}/share/man/man1/quorvane.1.gz ${PREFIX}/share/doc/quorvane/copyright
        ${PREFIX}/share/doc/quorvane/changelog.gz)
  if(NOT EXISTS ${file})
    string(APPEND failures "\n  missing: ${file}")
  endif()
endforeach()
foreach(file ${program} ${window_program})
  if(EXISTS ${file} AND NOT IS_DIRECTORY ${file})
    file(READ ${file} magic LIMIT 4 HEX)
    expect("magic STREQUAL \"7f454c46\"" "${file} is not a program (${magic})")
  endif()
endforeach()

# An icon in the wrong size folder is scaled and blurred by the desktop.
foreach(size 16 32)
  set(png ${icons}/${size}x${size}/apps/quorvane.png)
  if(EXISTS ${png})
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 16 dimensions)
    math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" side "${side}")
    string(LENGTH "${side}" len)
    math(EXPR pad "8 - ${len}")
    string(REPEAT "0" ${pad} zeros)
    set(expected "${zeros}${side}${zeros}${side}")
    expect("signature STREQUAL \"89504e470d0a1a0a\"" "${png} is not a PNG")
    expect("dimensions STREQUAL expected" "${png} is not ${size}x${size} (${dimensions})")
  endif()
endforeach()
if(EXISTS ${icons}/scalable/apps/quorvane.svg)
  file(READ ${icons}/scalable/apps/quorvane.svg svg)
  expect("svg MATCHES \"<svg\"" "the scalable icon is not SVG")
endif()

if(EXISTS ${entry})
  # Any complaint counts, hints included: each one is something a desktop may show wrongly.
  execute_process(COMMAND ${VALIDATE} ${entry}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  expect("rc EQUAL 0 AND out STREQUAL \"\"" "desktop-file-validate rejects the entry:\n${out}")
  file(STRINGS ${entry} lines)
  foreach(line "Type=Application" "Name=Quorvane" "Icon=quorvane" "Exec=quorvane %f")
    list(FIND lines "${line}" at)
    expect("at GREATER -1" "the entry lacks ${line}")
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "install into ${PREFIX}:${failures}")
endif()
message(STATUS "installed and checked in ${PREFIX}")
