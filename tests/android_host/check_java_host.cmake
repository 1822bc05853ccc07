# Plays SCRIPTS (joined into one script) headless and through the Java host, and fails unless the Java
# run gave no CheckJNI warning and both traces are the same (frame times aside: they are wall clock).
# Callers pass SUGARPLUM, JAVA, LIBRARY_DIR, CLASSES, RESOURCES, WORK, SCRIPTS and PRELOAD (the
# sanitizer runtime a sanitized library needs first in the process, or "") with -D.
include(${CMAKE_CURRENT_LIST_DIR}/../scripts/replay_common.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(script ${WORK}/script.txt)
file(WRITE ${script} "")
foreach(part ${SCRIPTS})
  file(READ ${part} text)
  file(APPEND ${script} "${text}\n")
endforeach()

set(options --resources ${RESOURCES} --ads none --date 2025-12-24 --seed 3 --skip-unread-frames)
set(env)
if(PRELOAD)
  # The VM takes SIGSEGV for its own checks and keeps its allocations to the end.
  set(env LD_PRELOAD=${PRELOAD} ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1)
endif()
foreach(run headless java)
  # Both runs use the same folder, since log lines in the trace may name files by their full paths.
  file(MAKE_DIRECTORY ${WORK}/live)
  set(common --trace ${WORK}/live/trace.jsonl --data-dir ${WORK}/live/data/ ${options})
  if(run STREQUAL headless)
    execute_process(COMMAND ${SUGARPLUM} --headless --script ${script} ${common}
                    WORKING_DIRECTORY ${WORK}/live RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
                            ${JAVA} -Xcheck:jni -Djava.library.path=${LIBRARY_DIR} -cp ${CLASSES}/launcher
                            org.sugarplum.launcher.Launcher ${CLASSES}/app ${script} ${common}
                    WORKING_DIRECTORY ${WORK}/live RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  endif()
  file(WRITE ${WORK}/live/output.txt "${out}")
  file(RENAME ${WORK}/live ${WORK}/${run})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${run} run exited with ${rc}:\n${out}")
  endif()
  sp_read_comparable_trace(${WORK}/${run}/trace.jsonl trace_${run})
endforeach()

file(READ ${WORK}/java/output.txt java_out)
foreach(warning "WARNING in native method" "FATAL ERROR in native method")
  string(FIND "${java_out}" "${warning}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "CheckJNI reported a fault (${WORK}/java/output.txt):\n${java_out}")
  endif()
endforeach()
if(NOT trace_headless STREQUAL trace_java)
  message(FATAL_ERROR "the traces differ: diff ${WORK}/headless/trace.jsonl ${WORK}/java/trace.jsonl")
endif()
foreach(expected "\"name\":\"spa_View\"" "\"key\":\"Level_info_2\",\"type\":\"bool\",\"value\":true"
                 "\"ev\":\"stats\"")
  string(FIND "${trace_java}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the Java host's trace lacks ${expected}: the spa was not played")
  endif()
endforeach()
