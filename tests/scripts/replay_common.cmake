# Shared by the replay checks (cmake -P scripts): run the game headless on a script, then look for
# events in its trace. Callers pass SUGARPLUM, SCRIPT and WORK with -D.

# Runs a script on the writable directory in WORK (a launch of the same install each time); extra
# arguments go to the game. Leaves the trace of this run in `trace`.
macro(sp_run_script script)
  execute_process(COMMAND ${SUGARPLUM} --headless --script ${script} --trace ${WORK}/trace.jsonl
                          --data-dir ${WORK}/data/ ${ARGN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sugarplum exited with ${rc} on ${script}")
  endif()
  file(READ ${WORK}/trace.jsonl trace)
endmacro()

# Runs SCRIPT in a fresh WORK folder; extra arguments go to the game.
macro(sp_run_replay)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  sp_run_script(${SCRIPT} ${ARGN})
endmacro()

# Golden traces: each committed script keeps the whole trace it writes as <script>.golden.jsonl
# beside it, but for its stats lines (their figures are the machine's) and with the run's folder
# written as <work> (log lines name files by their full paths). Compares `trace` with the golden
# file of `script` and fails with the first differences; with SP_RECORD_GOLDEN=1 in the environment
# it writes the golden file instead (bash tools/record-golden.sh).
function(sp_expect_golden script)
  string(REGEX REPLACE "\\.txt$" "" stem "${script}")
  set(golden ${stem}.golden.jsonl)
  get_filename_component(name ${golden} NAME)
  string(REGEX REPLACE "[^\n]*\"ev\":\"stats\"[^\n]*\n" "" run "${trace}")
  string(REPLACE "${WORK}" "<work>" run "${run}")
  if("$ENV{SP_RECORD_GOLDEN}" STREQUAL "1")
    file(WRITE ${golden} "${run}")
    message(STATUS "recorded ${golden}")
    return()
  endif()
  if(NOT EXISTS ${golden})
    message(FATAL_ERROR "no golden trace ${golden}: record it with bash tools/record-golden.sh")
  endif()
  file(READ ${golden} expected)
  if(run STREQUAL expected)
    return()
  endif()
  set(actual ${WORK}/${name})
  file(WRITE ${actual} "${run}")
  # The first differences are the ones to read (later ones often follow from them), printed as they
  # are: message() would fold the diff's lines.
  find_program(SP_DIFF diff)
  if(SP_DIFF)
    execute_process(COMMAND ${SP_DIFF} -u --label "${name} (golden)" --label "${name} (this run)"
                            ${golden} ${actual}
                    COMMAND head -n 60)
  endif()
  message(FATAL_ERROR "the trace differs from ${golden} (first differences above; all of them: diff -u "
                      "${golden} ${actual}). If the change is intended, re-record the golden traces with "
                      "bash tools/record-golden.sh")
endfunction()

# Fails unless every argument stands somewhere in the trace.
function(sp_expect_trace)
  foreach(expected ${ARGN})
    string(FIND "${trace}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "trace lacks ${expected}")
    endif()
  endforeach()
endfunction()

# Fails unless the last scene that started is `name`.
function(sp_expect_last_scene name)
  string(FIND "${trace}" "\"ev\":\"scene\"," last REVERSE)
  string(SUBSTRING "${trace}" ${last} 60 lastScene)
  if(NOT lastScene MATCHES "\"name\":\"${name}\"")
    message(FATAL_ERROR "the run did not end on ${name}: ${lastScene}")
  endif()
endfunction()

# Runs the ad report (tools/ad_report.py, passed as AD_REPORT with PYTHON) on a trace and fails when
# the run broke one of a store's family rules for ads; the report is printed either way.
function(sp_check_ad_rules trace_file)
  execute_process(COMMAND ${PYTHON} ${AD_REPORT} ${trace_file} OUTPUT_VARIABLE report ERROR_VARIABLE report
                  RESULT_VARIABLE rc)
  message(STATUS "${report}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ad report failed (exit ${rc}) on ${trace_file}")
  endif()
endfunction()

# Reads the trace `file` into `out` with the frame times masked: they are wall clock, the rest of a
# trace is a function of the run's inputs.
function(sp_read_comparable_trace file out)
  file(READ ${file} trace)
  string(REGEX REPLACE "\"max_frame_ms\":[0-9.]+" "\"max_frame_ms\":_" trace "${trace}")
  set(${out} "${trace}" PARENT_SCOPE)
endfunction()

# Runs `script` in WORK/live with the extra arguments, then moves the folder to WORK/<run>: the two
# runs of a compared pair play in the same folder, since the trace names files by their full paths.
# Leaves the run's trace, frame times masked, in trace_<run>.
macro(sp_run_of_pair run script)
  file(MAKE_DIRECTORY ${WORK}/live)
  execute_process(COMMAND ${SUGARPLUM} --headless --script ${script} --trace ${WORK}/live/trace.jsonl
                          --data-dir ${WORK}/live/data/ ${ARGN}
                  WORKING_DIRECTORY ${WORK}/live RESULT_VARIABLE rc)
  file(RENAME ${WORK}/live ${WORK}/${run})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sugarplum (${run}) exited with ${rc}")
  endif()
  sp_read_comparable_trace(${WORK}/${run}/trace.jsonl trace_${run})
endmacro()

# Fails unless WORK/damage and WORK/full hold the same pictures, byte for byte; leaves how many in
# `out`.
function(sp_expect_same_pictures out)
  foreach(run damage full)
    file(GLOB_RECURSE pictures_${run} RELATIVE ${WORK}/${run} ${WORK}/${run}/*.png)
    list(SORT pictures_${run})
  endforeach()
  if(NOT pictures_damage STREQUAL pictures_full)
    message(FATAL_ERROR "the runs wrote other pictures: ${pictures_damage} against ${pictures_full}")
  endif()
  foreach(picture ${pictures_damage})
    file(SHA256 ${WORK}/damage/${picture} damage)
    file(SHA256 ${WORK}/full/${picture} full)
    if(NOT damage STREQUAL full)
      message(FATAL_ERROR "${picture} differs between drawing what changed and drawing whole")
    endif()
  endforeach()
  list(LENGTH pictures_damage count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()
