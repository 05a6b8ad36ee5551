# quiz_add_program(<name> OUTPUT_NAME <file name> FORM <sources...> [WINDOW <sources...>])
# One program of the suite in three targets, so that the build keeps Qt out of
# its behaviour: <name>_form (Form1 and its handlers, no Qt), <name>_window
# (the control table, default window.cpp) and the executable bin/<file name>
# from main.cpp, where every program of the suite is found under the name the
# pupil knows.
function(quiz_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OUTPUT_NAME" "FORM;WINDOW")
  if(NOT ARG_WINDOW)
    set(ARG_WINDOW window.cpp)
  endif()
  add_library(${name}_form STATIC ${ARG_FORM})
  target_link_libraries(${name}_form PUBLIC quizcore)
  target_include_directories(${name}_form PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT QUIZ_WINDOWS)
    return()
  endif()

  add_library(${name}_window STATIC ${ARG_WINDOW})
  target_link_libraries(${name}_window PUBLIC ${name}_form quizcore_window)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_window)
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME "${ARG_OUTPUT_NAME}"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
endfunction()

# quiz_add_program_tests(<name> FORM <sources...> WINDOW <sources...>)
# Behaviour tests against <name>_form, with no display, and window tests
# against <name>_window on the offscreen platform.
function(quiz_add_program_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FORM;WINDOW")
  add_executable(${name}_form_tests ${ARG_FORM})
  target_link_libraries(${name}_form_tests PRIVATE ${name}_form GTest::gtest_main)
  gtest_discover_tests(${name}_form_tests)

  add_executable(${name}_window_tests ${ARG_WINDOW})
  target_link_libraries(${name}_window_tests PRIVATE ${name}_window quizcore_window_testing)
  gtest_discover_tests(${name}_window_tests DISCOVERY_TIMEOUT 30)
endfunction()

# quiz_add_smoke_test(<name> TITLE <caption> SIZE <WxH> [KEYS <keysyms>] [REGION <WxH+X+Y>]
#                     [A11Y "role|name[|states]" ...])
# Starts the real program under Xvfb: the window must open at its size, the
# keys, sent to the window, must change what shows in the region, and a screen
# reader must then find each A11Y control.
function(quiz_add_smoke_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TITLE;SIZE;KEYS;REGION" "A11Y")
  set(command ${PROJECT_SOURCE_DIR}/scripts/xvfb_smoke.sh --exe $<TARGET_FILE:${name}>
      --title "${ARG_TITLE}" --size ${ARG_SIZE} --shots ${CMAKE_BINARY_DIR}/smoke/${name})
  if(ARG_KEYS)
    list(APPEND command --keys "${ARG_KEYS}" --region ${ARG_REGION})
  endif()
  foreach(control IN LISTS ARG_A11Y)
    list(APPEND command --a11y "${control}")
  endforeach()
  add_test(NAME ${name}_under_xvfb COMMAND ${command})
  set_tests_properties(${name}_under_xvfb PROPERTIES TIMEOUT 60)
endfunction()
