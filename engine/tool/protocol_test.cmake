# Drives the real tool through its stdin/stdout protocol: good calls, a
# malformed line and an unknown call each get their one answer line, and the
# tool reads on after errors.
set(input "${CMAKE_CURRENT_BINARY_DIR}/protocol_input.txt")
file(WRITE "${input}"
  "{\"call\":\"version\",\"args\":{}}\n"
  "not json\n"
  "\n"
  "{\"call\":\"no.such.call\",\"args\":{}}\n"
  "{\"call\":\"version\",\"args\":[]}\n"
  "{\"args\":{}}\n"
  "{\"call\":\"version\"}\n")
execute_process(COMMAND "${TOOL}" INPUT_FILE "${input}" OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wrenfield-engine exited with ${rc}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(REMOVE_ITEM lines "")
list(LENGTH lines count)
if(NOT count EQUAL 6)
  message(FATAL_ERROR "expected 6 answer lines, got ${count}:\n${out}")
endif()
list(GET lines 0 first)
list(GET lines 5 last)
if(NOT first STREQUAL "{\"ok\":\"0.1.1\"}" OR NOT last STREQUAL "{\"ok\":\"0.1.1\"}")
  message(FATAL_ERROR "version answers wrong:\n${out}")
endif()
foreach(i 1 2 3 4)
  list(GET lines ${i} line)
  if(NOT line MATCHES "^{\"error\":\".+\"}$")
    message(FATAL_ERROR "line ${i} should be an error answer: ${line}")
  endif()
endforeach()
execute_process(COMMAND "${TOOL}" --list OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT listed MATCHES "(^|\n)version\n")
  message(FATAL_ERROR "--list should name version:\n${listed}")
endif()
