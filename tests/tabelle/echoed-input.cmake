# The program itself as a user calls it with input that code page 1252 does not hold: standard
# error quotes it as typed, byte for byte, with the exit code of a refusal and nothing on
# standard output. Under Wine the arguments pass the Windows command line on their way.
#   cmake -DPROGRAM=... [-DEMULATOR=...] -P echoed-input.cmake

string(ASCII 27 escape)
set(prefix "passungen-tabelle: ")
set(cases
  "H7/g6|−25|${prefix}„−25“ ist kein Nennmaß\n"
  "⌀25x|H7|${prefix}„⌀25x“ ist kein Nennmaß\n"
  "${escape}cH7−g6|25|${prefix}Die Toleranzklasse „␛cH7−g6“ steht in keiner Liste\n")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 first)
  list(GET case 1 second)
  list(GET case 2 expected)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${first} ${second}
                  OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE code)
  if(NOT code EQUAL 1 OR NOT output STREQUAL "" OR NOT error STREQUAL expected)
    message("${first} ${second}: exit ${code}, standard output '${output}', standard error\n"
            "'${error}', expected\n'${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
