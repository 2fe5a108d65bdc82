# groff formats the manual page with every warning on; any warning fails.
#   cmake -DGROFF=... -DPAGE=... -P manual_page_check.cmake
execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${PAGE}
                RESULT_VARIABLE result ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE} (${result}):\n${warnings}")
endif()
execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou ${PAGE} OUTPUT_VARIABLE text ERROR_QUIET)
foreach(section "NAME" "SYNOPSIS" "COMMANDS" "EXIT STATUS" "EXAMPLES")
  if(NOT text MATCHES "\n${section}\n")
    message(FATAL_ERROR "the manual page has no section ${section}")
  endif()
endforeach()
