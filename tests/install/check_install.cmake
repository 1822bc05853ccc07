# Installs the build into a fresh prefix and starts the installed game headless from there: it must
# find its resources under the prefix (no build tree beside it) and reach the home screen.
# -DBUILD=<build dir> -DWORK=<scratch dir>
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f bin/sugarplum share/sugarplum/resources/manifest.txt share/sugarplum/resources/Main_Character_1.png
          share/applications/sugarplum.desktop share/icons/hicolor/256x256/apps/sugarplum.png)
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB debris ${WORK}/prefix/share/sugarplum/resources/preview-* ${WORK}/prefix/share/sugarplum/resources/CMakeFiles)
if(debris)
  message(FATAL_ERROR "the generator's own files were installed: ${debris}")
endif()
execute_process(COMMAND ${WORK}/prefix/bin/sugarplum --headless --no-draw --until 5 --data-dir ${WORK}/data/
                        --trace ${WORK}/trace.jsonl
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR err MATCHES "no resources")
  message(FATAL_ERROR "the installed game failed (${rc}): ${err}")
endif()
file(READ ${WORK}/trace.jsonl trace)
if(NOT trace MATCHES "\"name\":\"Main_Scrren\"" OR trace MATCHES "not found")
  message(FATAL_ERROR "the installed game did not reach home with its images and sounds")
endif()
