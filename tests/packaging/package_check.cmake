# Builds the Debian package of the build folder with cpack, unpacks it with
# dpkg -x into a scratch root, checks what it installs under /usr and starts
# the installed program offscreen; then installs the package into a scratch
# dpkg database and removes it again, which must leave nothing behind.
#   cmake -DBUILD_DIR=... -DCPACK=... -DAPPSTREAMCLI=... -DWORK=... -P package_check.cmake
file(REMOVE_RECURSE "${WORK}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} -E chdir "${BUILD_DIR}" "${CPACK}" -G DEB -B "${WORK}/out")
file(GLOB packages "${WORK}/out/gnolvane_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages: ${packages}")
endif()

# dpkg-shlibdeps found the libraries, among them Qt's widgets and dxflib.
run(dpkg-deb --field "${packages}" Depends)
foreach(library libqt6widgets6 libdxflib3 libchm1)
  if(NOT output MATCHES "${library} \\(")
    message(FATAL_ERROR "the package does not depend on ${library}: ${output}")
  endif()
endforeach()
# No maintainer scripts: removing the package removes its files and nothing else.
run(dpkg-deb --info "${packages}")
if(output MATCHES "postinst|prerm|postrm|preinst")
  message(FATAL_ERROR "the package has maintainer scripts:\n${output}")
endif()
run(dpkg-deb --contents "${packages}")
string(REPLACE "\n" ";" lines "${output}")
foreach(line ${lines})
  # The path follows the date and the time; a link's target follows " -> ".
  if(NOT line MATCHES " [0-9][0-9]:[0-9][0-9] ([^ ]+)")
    continue()
  endif()
  set(path "${CMAKE_MATCH_1}")
  if(NOT path MATCHES "^\\./usr/" AND NOT path STREQUAL "./")
    message(FATAL_ERROR "the package installs outside /usr: ${path}")
  endif()
  if(path MATCHES "^\\./usr/local")
    message(FATAL_ERROR "the package installs into /usr/local: ${path}")
  endif()
endforeach()

set(root "${WORK}/root")
run(dpkg -x "${packages}" "${root}")
foreach(file usr/lib/gnolvane/gnolvane
             usr/lib/gnolvane/Gnolvane_e.chm usr/lib/gnolvane/Gnolvane_d.chm
             usr/lib/gnolvane/Ditrov_e.chm usr/lib/gnolvane/Ditrov_d.chm
             usr/share/applications/gnolvane.desktop
             usr/share/icons/hicolor/scalable/apps/gnolvane.svg
             usr/share/icons/hicolor/scalable/mimetypes/application-x-gnolvane-dial.svg
             usr/share/mime/packages/gnolvane-dial.xml
             usr/share/metainfo/org.gnolvane.Gnolvane.metainfo.xml
             usr/share/doc/gnolvane/copyright
             usr/share/man/man1/gnolvane.1.gz)
  if(NOT EXISTS "${root}/${file}")
    message(FATAL_ERROR "the package lacks /${file}")
  endif()
endforeach()
file(READ_SYMLINK "${root}/usr/bin/gnolvane" link)
if(NOT link STREQUAL "../lib/gnolvane/gnolvane")
  message(FATAL_ERROR "/usr/bin/gnolvane leads to ${link}")
endif()
file(READ "${root}/usr/share/applications/gnolvane.desktop" entry)
if(NOT entry MATCHES "\nExec=\"/usr/bin/gnolvane\" %f\n")
  message(FATAL_ERROR "the desktop entry does not start /usr/bin/gnolvane with a file:\n${entry}")
endif()
if(NOT entry MATCHES "\nMimeType=application/x-gnolvane-dial;\n")
  message(FATAL_ERROR "the desktop entry does not open dial documents:\n${entry}")
endif()
file(READ "${root}/usr/share/doc/gnolvane/copyright" copyright)
if(NOT copyright MATCHES "License: GPL-3.0-or-later")
  message(FATAL_ERROR "the copyright file does not name the licence")
endif()
# The metainfo file finds its desktop entry and icon in the installed tree.
run("${APPSTREAMCLI}" validate-tree --no-net "${root}")

# The installed program, through the link in bin/, finds its help files
# (otherwise a message would stop it before its window is painted) and
# quits once its window is painted.
run(timeout 60 "${root}/usr/bin/gnolvane" --quit-after-start)
# Started with a document, as the file manager starts it, it opens the
# document: the list of recent documents, kept in a scratch settings
# folder here, names it.
set(document "${WORK}/south wall.dial")
file(WRITE "${document}" "{\"format\": \"gnolvane-dial\", \"version\": 1, \"parts\": {\"hourLines\": {\"latitude\": 51.5}}}")
run(${CMAKE_COMMAND} -E env "XDG_CONFIG_HOME=${WORK}/config"
    timeout 60 "${root}/usr/bin/gnolvane" --quit-after-start "${document}")
file(READ "${WORK}/config/Gnolvane/Gnolvane.conf" settings)
if(NOT settings MATCHES "recentDocuments=.*south wall\\.dial")
  message(FATAL_ERROR "the document on the command line was not opened:\n${settings}")
endif()

# The installed program runs its command line without a display and
# without a platform named, and its manual page reads.
run(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
    "${root}/usr/bin/gnolvane" export "${document}" --drawing "${WORK}/south wall.svg")
file(READ "${WORK}/south wall.svg" svg LIMIT 400)
if(NOT svg MATCHES "<svg")
  message(FATAL_ERROR "gnolvane export wrote no SVG drawing:\n${svg}")
endif()
run(${CMAKE_COMMAND} -E env MANWIDTH=80 man -l "${root}/usr/share/man/man1/gnolvane.1.gz")
if(NOT output MATCHES "gnolvane export south\\.dial --drawing south\\.pdf")
  message(FATAL_ERROR "the manual page does not show its examples:\n${output}")
endif()

# Installed into and removed from a scratch dpkg root.
set(dpkg_root "${WORK}/dpkg_root")
file(MAKE_DIRECTORY "${dpkg_root}/var/lib/dpkg/info" "${dpkg_root}/var/lib/dpkg/updates"
                    "${dpkg_root}/var/lib/dpkg/triggers")
file(TOUCH "${dpkg_root}/var/lib/dpkg/status")
set(dpkg dpkg --root=${dpkg_root} --log=/dev/null --force-not-root --force-script-chrootless)
run(${dpkg} --force-depends --install "${packages}")
if(NOT EXISTS "${dpkg_root}/usr/lib/gnolvane/gnolvane")
  message(FATAL_ERROR "dpkg --install left no program")
endif()
run(${dpkg} --remove gnolvane)
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${dpkg_root}" "${dpkg_root}/usr/*")
if(EXISTS "${dpkg_root}/usr" AND NOT left STREQUAL "")
  message(FATAL_ERROR "dpkg --remove left behind: ${left}")
endif()

file(REMOVE_RECURSE "${WORK}")
message(STATUS "the package installs the program under /usr, starts and removes cleanly")
