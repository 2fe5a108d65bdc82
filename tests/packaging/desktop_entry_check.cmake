# The desktop entry as the package installs it passes desktop-file-validate
# without an error or a warning.
#   cmake -DVALIDATE=... -DENTRY=<gnolvane.desktop.in> -DWORK=... -P desktop_entry_check.cmake
file(REMOVE_RECURSE "${WORK}")
set(GNOLVANE_EXEC /usr/bin/gnolvane)
configure_file("${ENTRY}" "${WORK}/gnolvane.desktop" @ONLY)
execute_process(COMMAND "${VALIDATE}" "${WORK}/gnolvane.desktop"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "error:|warning:")
  message(FATAL_ERROR "desktop-file-validate (${result}):\n${output}")
endif()
message(STATUS "the desktop entry is valid ${output}")
