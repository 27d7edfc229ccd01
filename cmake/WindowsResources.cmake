# Windows builds: gives a program the icon (made from app/icons' PNGs with icotool), version
# information and the application manifest, through one generated .rc file.
find_program(QUORVANE_ICOTOOL icotool REQUIRED)
set(QUORVANE_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows/quorvane.ico)
file(GLOB quorvane_icon_pngs ${PROJECT_SOURCE_DIR}/app/icons/quorvane-*.png)
add_custom_command(
  OUTPUT ${QUORVANE_WINDOWS_ICON}
  COMMAND ${QUORVANE_ICOTOOL} -c -o ${QUORVANE_WINDOWS_ICON} ${quorvane_icon_pngs}
  DEPENDS ${quorvane_icon_pngs}
  COMMENT "Making the Windows icon from app/icons")
add_custom_target(quorvane_windows_icon DEPENDS ${QUORVANE_WINDOWS_ICON})

function(quorvane_windows_resources target name description)
  set(QUORVANE_RC_NAME ${name})
  set(QUORVANE_RC_FILE ${name}.exe)
  set(QUORVANE_RC_DESCRIPTION ${description})
  set(QUORVANE_RC_ICON ${QUORVANE_WINDOWS_ICON})
  set(QUORVANE_RC_MANIFEST ${CMAKE_BINARY_DIR}/windows/${name}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/quorvane.manifest.in
                 ${QUORVANE_RC_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/quorvane.rc.in
                 ${CMAKE_BINARY_DIR}/windows/${name}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/windows/${name}.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/windows/${name}.rc PROPERTIES
                              OBJECT_DEPENDS "${QUORVANE_WINDOWS_ICON};${QUORVANE_RC_MANIFEST}")
  add_dependencies(${target} quorvane_windows_icon)
endfunction()
