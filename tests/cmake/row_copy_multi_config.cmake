# The row copy probe under a multi-config generator: configures the probe's case with
# Ninja Multi-Config, builds each of its configurations (Debug, Release at -O3, RelWithDebInfo at
# -O2) and runs them. A row copied wrong makes the program fail: the cure must reach every
# configuration the probe finds at fault, not only the flags it was configured with.
#   cmake -DSOURCE=<source folder> -DWORK=<scratch folder> -DCXX=<C++ compiler> -DNINJA=<ninja>
#         -P row_copy_multi_config.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/cmake/row_copy_probe_project -B ${WORK}
          -G "Ninja Multi-Config" -DCMAKE_MAKE_PROGRAM=${NINJA} -DCMAKE_CXX_COMPILER=${CXX}
          -DFARHAVEN_SOURCE_DIR=${SOURCE}
  RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the probe's case does not configure with Ninja Multi-Config:\n${output}")
endif()
string(REPLACE ";" "," output "${output}")
string(REGEX MATCHALL "Row copy probe: [^\n]*" verdicts "${output}")
list(JOIN verdicts "\n" verdicts)
message(STATUS "${verdicts}")
foreach(config Debug Release RelWithDebInfo)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --config ${config}
                  RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "the probe's case does not build as ${config}:\n${output}")
  endif()
  execute_process(COMMAND ${WORK}/${config}/row_copy_case RESULT_VARIABLE ran)
  if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the probe's case built as ${config} copies a row wrong (exit ${ran}): "
                        "that configuration was compiled without the cure")
  endif()
  message(STATUS "${config}: the rows are copied right")
endforeach()
