# Runs one play script on a fresh data folder; screenshots go to OUT.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA} ${OUT})
execute_process(COMMAND ${EXE} --headless --data-dir ${DATA} --play ${SCRIPT}
  WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play script ${SCRIPT} failed (${rc})")
endif()
