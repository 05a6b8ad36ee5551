# quiz_add_program(<name> OUTPUT_NAME <file name> FORM <sources...>
#                  [BENCH <sources...>] [RESOURCES <files...>])
# One program of the suite, from a folder that holds its behaviour (form.*),
# its control table (window.cpp), its tests and its benchmark. The build keeps
# Qt out of the behaviour: <name>_form (Form1 and its handlers, no Qt),
# <name>_window (the table on the window layer), the executable bin/<file
# name>, where every program is found under the name the pupil knows, and
# <name>_facts, which prints what tests outside the program check the window
# against. main() and window.h are made from the layer's templates.
function(quiz_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OUTPUT_NAME" "FORM;BENCH;RESOURCES")
  add_library(${name}_form STATIC ${ARG_FORM})
  target_link_libraries(${name}_form PUBLIC quizcore)
  target_include_directories(${name}_form PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

  # The desktop id and the icon a desktop shows for the window.
  quiz_read_program_data(${name})
  set(QUIZ_PROGRAM ${name})
  set(QUIZ_EXECUTABLE "${ARG_OUTPUT_NAME}")
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
  foreach(made IN ITEMS window.h main.cpp facts.cpp)
    get_filename_component(stem ${made} NAME_WE)
    get_filename_component(ext ${made} EXT)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program_${stem}${ext}.in
                   ${generated}/${made} @ONLY)
  endforeach()

  add_library(${name}_window STATIC window.cpp)
  target_include_directories(${name}_window PUBLIC ${generated})
  target_link_libraries(${name}_window PUBLIC ${name}_form quizcore_window)
  # Each resource is found as ":/<its file name>", wherever the program runs.
  foreach(resource IN LISTS ARG_RESOURCES)
    get_filename_component(alias ${resource} NAME)
    set_source_files_properties(${resource} PROPERTIES QT_RESOURCE_ALIAS ${alias})
  endforeach()
  if(ARG_RESOURCES)
    qt_add_resources(${name}_window ${name}_resources PREFIX / FILES ${ARG_RESOURCES})
  endif()

  add_executable(${name} ${generated}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_window)
  set_source_files_properties(${QUIZ_ICON} PROPERTIES QT_RESOURCE_ALIAS program-icon.svg)
  qt_add_resources(${name} ${name}_icon PREFIX / FILES ${QUIZ_ICON})
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME "${ARG_OUTPUT_NAME}"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

  add_executable(${name}_facts ${generated}/facts.cpp)
  target_link_libraries(${name}_facts PRIVATE ${name}_window)

  if(ARG_BENCH AND TARGET quizcore_window_bench_main)
    add_executable(${name}_bench ${ARG_BENCH})
    target_link_libraries(${name}_bench PRIVATE ${name}_window quizcore_window_bench_main)
  endif()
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
