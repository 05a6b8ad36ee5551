# quiz_add_smoke_test(<name> [KEYS <keysyms>] [REGION <WxH+X+Y>] [SCALE <f>]
#                     [A11Y "role|name[|states]" ...])
# Starts the real program under Xvfb, at QT_SCALE_FACTOR SCALE if given: the
# window must open with the title and size that <name>_facts reads from its
# control table, the keys, sent to the window, must change what shows in the
# region (logical pixels), a screen reader must then find each A11Y control,
# and closing the window must end the program without a word on stderr.
function(quiz_add_smoke_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "KEYS;REGION;SCALE" "A11Y")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quiz_add_smoke_test(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}"
                        " (the title and size come from ${name}_facts)")
  endif()
  set(test ${name}_under_xvfb)
  if(DEFINED ARG_SCALE)
    string(APPEND test _at_${ARG_SCALE}x)
  endif()
  set(command ${PROJECT_SOURCE_DIR}/scripts/xvfb_smoke.py --exe $<TARGET_FILE:${name}>
      --facts $<TARGET_FILE:${name}_facts> --log ${CMAKE_BINARY_DIR}/smoke/${test})
  foreach(option IN ITEMS KEYS REGION SCALE)
    if(DEFINED ARG_${option})
      string(TOLOWER ${option} flag)
      list(APPEND command --${flag} "${ARG_${option}}")
    endif()
  endforeach()
  foreach(control IN LISTS ARG_A11Y)
    list(APPEND command --a11y "${control}")
  endforeach()
  add_test(NAME ${test} COMMAND ${command})
  set_tests_properties(${test} PROPERTIES TIMEOUT 60)
endfunction()
