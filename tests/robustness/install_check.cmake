# Installs the build into a fresh prefix and checks the layout a desktop
# needs: the program beside its help files, a link to it in bin/, the menu
# entry naming it and the file type of its documents, the icons, the
# description for software centres and the licence. The file type is read
# by shared-mime-info's update-mime-database into the prefix.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DUPDATE_MIME=... -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/lib/gnolvane/gnolvane")
foreach(file ${program}
             ${PREFIX}/lib/gnolvane/Gnolvane_e.chm ${PREFIX}/lib/gnolvane/Gnolvane_d.chm
             ${PREFIX}/lib/gnolvane/Ditrov_e.chm ${PREFIX}/lib/gnolvane/Ditrov_d.chm
             ${PREFIX}/share/applications/gnolvane.desktop
             ${PREFIX}/share/icons/hicolor/scalable/apps/gnolvane.svg
             ${PREFIX}/share/icons/hicolor/scalable/mimetypes/application-x-gnolvane-dial.svg
             ${PREFIX}/share/mime/packages/gnolvane-dial.xml
             ${PREFIX}/share/metainfo/org.gnolvane.Gnolvane.metainfo.xml
             ${PREFIX}/share/doc/gnolvane/copyright)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(SIZE "${program}" size)
if(size LESS 10000)
  message(FATAL_ERROR "the installed program is not the program: ${size} bytes")
endif()

# The link in bin/ leads to the program, so its folder is the help files' folder.
if(NOT IS_SYMLINK "${PREFIX}/bin/gnolvane")
  message(FATAL_ERROR "bin/gnolvane is no link")
endif()
file(REAL_PATH "${PREFIX}/bin/gnolvane" linked)
file(REAL_PATH "${program}" real)
if(NOT linked STREQUAL real)
  message(FATAL_ERROR "bin/gnolvane leads to ${linked}, not ${real}")
endif()

file(READ "${PREFIX}/share/applications/gnolvane.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Gnolvane" "Exec=\"${PREFIX}/bin/gnolvane\" %f"
             "Icon=gnolvane" "MimeType=application/x-gnolvane-dial;")
  string(FIND "${entry}" "${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()
foreach(icon apps/gnolvane.svg mimetypes/application-x-gnolvane-dial.svg)
  file(READ "${PREFIX}/share/icons/hicolor/scalable/${icon}" picture)
  string(FIND "${picture}" "<svg" at)
  if(at LESS 0)
    message(FATAL_ERROR "the icon ${icon} is no SVG picture")
  endif()
endforeach()

# shared-mime-info takes the file type: *.dial is a dial document, shown
# with its own icon.
execute_process(COMMAND "${UPDATE_MIME}" "${PREFIX}/share/mime"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "[Ee]rror|[Ww]arning")
  message(FATAL_ERROR "update-mime-database (${result}):\n${output}")
endif()
file(READ "${PREFIX}/share/mime/globs2" globs)
if(NOT globs MATCHES "application/x-gnolvane-dial:\\*\\.dial")
  message(FATAL_ERROR "*.dial is not a dial document:\n${globs}")
endif()
file(READ "${PREFIX}/share/mime/icons" icons)
if(NOT icons MATCHES "application/x-gnolvane-dial:application-x-gnolvane-dial")
  message(FATAL_ERROR "dial documents have no icon of their own:\n${icons}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install layout under ${PREFIX} is complete")
