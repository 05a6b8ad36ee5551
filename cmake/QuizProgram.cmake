# quiz_add_program(<target> OUTPUT_NAME <name> SOURCES ... LIBRARIES ...)
# A program's executable, built as bin/<name> so that every program of the
# suite is found in one place under the name the pupil knows.
function(quiz_add_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OUTPUT_NAME" "SOURCES;LIBRARIES")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${ARG_OUTPUT_NAME}"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
endfunction()

# quiz_add_smoke_test(<target> TITLE <caption> SIZE <WxH> [KEYS <keysyms>] [REGION <WxH+X+Y>]
#                     [A11Y "role|name[|states]" ...])
# Starts the real program under Xvfb: the window must open at its size, the
# keys, sent to the window, must change what shows in the region, and a screen
# reader must then find each A11Y control.
function(quiz_add_smoke_test target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TITLE;SIZE;KEYS;REGION" "A11Y")
  set(command ${PROJECT_SOURCE_DIR}/scripts/xvfb_smoke.sh --exe $<TARGET_FILE:${target}>
      --title "${ARG_TITLE}" --size ${ARG_SIZE} --shots ${CMAKE_BINARY_DIR}/smoke/${target})
  if(ARG_KEYS)
    list(APPEND command --keys "${ARG_KEYS}" --region ${ARG_REGION})
  endif()
  foreach(control IN LISTS ARG_A11Y)
    list(APPEND command --a11y "${control}")
  endforeach()
  add_test(NAME ${target}_under_xvfb COMMAND ${command})
  set_tests_properties(${target}_under_xvfb PROPERTIES TIMEOUT 60)
endfunction()
