# Checks that each folder includes only the folders it may use, so that dependencies run one
# way: app uses all; cli uses all but app; grfbuild and settings use nfo, game and storage; game
# uses nfo; storage uses only nfo's error and message types; nfo uses nothing of ours. nfo, game, storage and
# settings stay free of Qt, and the system's own headers for files are included in storage's one
# file per system alone.
# Run with -DSOURCE_DIR=... -P this file.
cmake_minimum_required(VERSION 3.25)
set(allowed_nfo nfo)
set(allowed_game game nfo)
set(allowed_storage storage)
set(allowed_grfbuild grfbuild nfo game storage)
set(allowed_settings settings nfo game storage)
set(allowed_cli cli nfo game storage grfbuild settings)
set(folders nfo game storage grfbuild settings cli app)
# What storage may take from nfo: the error and message types, not the document.
set(storage_from_nfo "nfo/error.h" "nfo/message.h")
# POSIX headers for files and folders, which only storage's POSIX file includes. grfbuild's own
# unit for processes and cli's for starting the window program may take from unistd.h what
# starting and stopping them needs.
set(posix_file_headers "unistd|fcntl|pwd|grp|dirent|sys/file|sys/stat|sys/types")
set(process_units grfbuild/process_group.cpp cli/programs_posix.cpp)
set(process_headers "unistd|sys/types")
set(failures "")
foreach(folder ${folders})
  file(GLOB sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "#include " line "${line}")
      if(line MATCHES "^#include \"([a-z_]+)/([a-z_.]+)\"")
        set(used ${CMAKE_MATCH_1})
        set(header "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        if(folder STREQUAL "app" OR NOT used IN_LIST folders)
          # app may use every folder
        elseif(folder STREQUAL "storage" AND header IN_LIST storage_from_nfo)
          # the error type only
        elseif(NOT used IN_LIST allowed_${folder})
          string(APPEND failures "\n  ${source}: ${line}")
        endif()
      elseif(folder MATCHES "^(nfo|game|storage|settings)$" AND line MATCHES "^#include <Q")
        string(APPEND failures "\n  ${source}: ${line} (no Qt here)")
      elseif(line MATCHES "^#include <(${posix_file_headers})\\.h>"
             AND NOT "${folder}/${name}" STREQUAL "storage/posix_file.cpp"
             AND NOT ("${folder}/${name}" IN_LIST process_units
                      AND line MATCHES "^#include <(${process_headers})\\.h>"))
        string(APPEND failures "\n  ${source}: ${line} (POSIX file calls belong in storage/posix_file.cpp)")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "includes against the dependency direction:${failures}")
endif()
