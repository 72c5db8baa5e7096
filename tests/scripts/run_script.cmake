# Runs one driver script in a fresh copy of the program folder, with today pinned.
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK})
execute_process(COMMAND ${DRIVER} --folder ${WORK} --today 15-06-2005 ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} ended with ${rc}")
endif()
