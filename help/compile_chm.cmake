# Compiles one help project into one .chm file:
#   cmake -DCHMCMD=... -DSOURCE_DIR=... -DPROJECT=gnolvane_e -DLANG_DIR=en
#         -DWORK_DIR=... -DOUTPUT=.../Gnolvane_e.chm -P compile_chm.cmake
#
# chmcmd resolves the files of a project against its working directory and
# writes the result under the name of the project's "Compiled file=" line,
# so the sources are copied into WORK_DIR, the project gets the name of
# OUTPUT there, and chmcmd runs inside it. The same sources thereby give
# both file names of a language.
#
# chmcmd exits with 0 after broken links or missing anchors and only prints
# "Warning:" or "Error:", so any such line fails the build.

foreach(var CHMCMD SOURCE_DIR PROJECT LANG_DIR WORK_DIR OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "compile_chm.cmake: ${var} is not set")
  endif()
endforeach()

get_filename_component(output_name "${OUTPUT}" NAME)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY
  "${SOURCE_DIR}/${LANG_DIR}"
  "${SOURCE_DIR}/images"
  "${SOURCE_DIR}/help.css"
  "${SOURCE_DIR}/help_contexts.h"
  "${SOURCE_DIR}/${PROJECT}.hhc"
  "${SOURCE_DIR}/${PROJECT}.hhk"
  DESTINATION "${WORK_DIR}")

file(READ "${SOURCE_DIR}/${PROJECT}.hhp" project_text)
string(REGEX REPLACE "Compiled file=[^\r\n]*" "Compiled file=${output_name}"
       project_text "${project_text}")
file(WRITE "${WORK_DIR}/${PROJECT}.hhp" "${project_text}")

execute_process(
  COMMAND "${CHMCMD}" "${PROJECT}.hhp"
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

set(report "${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "chmcmd failed (exit ${result}) on ${PROJECT}.hhp:\n${report}")
endif()
if(report MATCHES "[Ww]arning|[Ee]rror")
  message(FATAL_ERROR "chmcmd reported problems in ${PROJECT}.hhp:\n${report}")
endif()

set(compiled "${WORK_DIR}/${output_name}")
if(NOT EXISTS "${compiled}")
  message(FATAL_ERROR "chmcmd wrote no ${output_name}:\n${report}")
endif()
file(SIZE "${compiled}" compiled_size)
if(compiled_size EQUAL 0)
  message(FATAL_ERROR "chmcmd wrote an empty ${output_name}:\n${report}")
endif()

get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_dir}")
file(COPY_FILE "${compiled}" "${OUTPUT}")
