# Runs one driver script in a fresh copy of the program folder, with today pinned: 15-06-2005, or the day
# a first line "# today dd-mm-yyyy" gives. When the script has a transcript beside it (NAME.out), the
# driver's output (messages and printed values, in order) must be exactly that, the program folder's
# path left out of it. A line "# ulimit -f BLOCKS" runs the driver under that file-size limit.
# With MODE=qt the script runs on the Qt widgets and must print exactly what it prints headless;
# with MODE=qtonly it runs on the Qt widgets alone.
get_filename_component(_dir ${SCRIPT} DIRECTORY)
get_filename_component(_name ${SCRIPT} NAME_WE)
set(today 15-06-2005)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
if(first MATCHES "^# today ([0-9][0-9]-[0-9][0-9]-[0-9][0-9][0-9][0-9])$")
  set(today ${CMAKE_MATCH_1})
endif()
set(launcher)
file(STRINGS ${SCRIPT} limit REGEX "^# ulimit -f [0-9]+$")
if(limit)
  string(REGEX REPLACE "^# ulimit -f " "" limit "${limit}")
  set(launcher sh -c "ulimit -f ${limit} && exec \"\$@\"" sh)
endif()

function(run_driver work flags output)
  file(REMOVE_RECURSE ${work})
  file(COPY ${DATA}/ DESTINATION ${work})
  # A folder NAME.d beside the script holds files that replace or add to the shipped ones for it.
  # file(COPY) skips a file whose time stamp equals the one in place, as in a fresh clone: copy each.
  file(GLOB_RECURSE _extra RELATIVE ${_dir}/${_name}.d ${_dir}/${_name}.d/*)
  foreach(_f ${_extra})
    get_filename_component(_sub ${work}/${_f} DIRECTORY)
    file(MAKE_DIRECTORY ${_sub})
    file(COPY_FILE ${_dir}/${_name}.d/${_f} ${work}/${_f})
  endforeach()
  execute_process(COMMAND ${launcher} ${DRIVER} ${flags} --folder ${work} --today ${today} ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "${work}/" "" out "${out}")
  message("${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${SCRIPT} ended with ${rc}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "qt" OR MODE STREQUAL "qtonly")
  run_driver(${WORK} --qt out)
  if(MODE STREQUAL "qt")
    run_driver(${WORK}_headless "" headless_out)
    if(NOT out STREQUAL headless_out)
      message(FATAL_ERROR "script ${SCRIPT} prints on Qt what it does not print headless")
    endif()
  endif()
else()
  run_driver(${WORK} "" out)
endif()
if(EXISTS ${_dir}/${_name}.out)
  file(READ ${_dir}/${_name}.out expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the output of ${SCRIPT} is not that of ${_dir}/${_name}.out")
  endif()
endif()
