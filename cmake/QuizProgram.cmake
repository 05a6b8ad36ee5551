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
