# Installs the build into a fresh prefix and checks the layout a desktop
# needs: the program beside its help files, a link to it in bin/, the menu
# entry naming it, the icon, the description for software centres and the
# licence.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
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
foreach(line "[Desktop Entry]" "Type=Application" "Name=Gnolvane" "Exec=\"${PREFIX}/bin/gnolvane\"" "Icon=gnolvane")
  string(FIND "${entry}" "${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/gnolvane.svg" icon)
string(FIND "${icon}" "<svg" at)
if(at LESS 0)
  message(FATAL_ERROR "the icon is no SVG picture")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install layout under ${PREFIX} is complete")
