# quiz_add_program(<name> OUTPUT_NAME <file name> FORM <sources...>
#                  [BENCH <sources...>])
# One program of the suite, from a folder that holds its behaviour (form.*),
# its control table (window.cpp), its tests and its benchmark. The build keeps
# Qt out of the behaviour: <name>_form (Form1 and its handlers, no Qt),
# <name>_window (the table on the window layer), the executable bin/<file
# name>, where every program is found under the name the pupil knows, and
# <name>_facts, which prints what tests outside the program check the window
# against. main() and window.h are made from the layer's templates.
find_program(QUIZ_RSVG_CONVERT rsvg-convert REQUIRED)

# quiz_check_program_names(<name>)
# The names the build relies on and no compiler would explain: the project
# adds each program by its folder and links its tests and packaging to the
# target of that name, and the main(), window.h and tests it makes name the
# program's Form1 <name>::Form1, so form.h declares it in namespace <name>.
# Read when the build is configured, as a new program is added.
function(quiz_check_program_names name)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT name STREQUAL folder)
    message(FATAL_ERROR "quiz_add_program(${name}) is called in the folder ${folder}: a program "
                        "is named as its folder, quiz_add_program(${folder} ...)")
  endif()
  set(header ${CMAKE_CURRENT_SOURCE_DIR}/form.h)
  if(NOT EXISTS ${header})
    message(FATAL_ERROR "${name} has no form.h: the window.h made for it includes form.h for "
                        "${name}::Form1")
  endif()
  file(STRINGS ${header} declared REGEX "^namespace ${name}( |$)")
  if(NOT declared)
    message(FATAL_ERROR "${name}/form.h declares no \"namespace ${name} {\": the main(), "
                        "window.h and tests the build makes for ${name} name its Form1 "
                        "${name}::Form1, so its namespace is its folder's name")
  endif()
endfunction()

function(quiz_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OUTPUT_NAME" "FORM;BENCH")
  quiz_check_program_names(${name})
  add_library(${name}_form STATIC ${ARG_FORM})
  add_library(${name}::form ALIAS ${name}_form)
  target_link_libraries(${name}_form PUBLIC quizcore::quizcore)
  target_include_directories(${name}_form PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT QUIZ_WINDOWS)
    return()
  endif()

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
  add_library(${name}::window ALIAS ${name}_window)
  target_include_directories(${name}_window PUBLIC ${generated})
  target_link_libraries(${name}_window PUBLIC ${name}::form quizcore::window)

  add_executable(${name} ${generated}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}::window)
  # The window's icon is drawn from the SVG by the build at the sizes a desktop
  # asks of it, and kept as bare pixels, uncompressed: an SVG icon loads Qt's
  # SVG plugin and library and draws at start, which costs as much as building
  # the window, and even PNG pictures cost a font's loading to decode.
  set(icon_pictures)
  foreach(size IN ITEMS 16 24 32 48 64 128)
    set(drawn ${generated}/icon/${size}.png)
    set(picture ${generated}/icon/${size}.argb)
    add_custom_command(
      OUTPUT ${picture}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icon
      COMMAND ${QUIZ_RSVG_CONVERT} -w ${size} -h ${size} -o ${drawn} ${QUIZ_ICON}
      COMMAND quizcore_icon_pixels ${drawn} ${picture}
      DEPENDS ${QUIZ_ICON} quizcore_icon_pixels
      COMMENT "Drawing the icon of ${name} at ${size} pixels")
    set_source_files_properties(${picture} PROPERTIES QT_RESOURCE_ALIAS program-icon/${size}.argb)
    list(APPEND icon_pictures ${picture})
  endforeach()
  qt_add_resources(${name} ${name}_icon PREFIX / FILES ${icon_pictures} OPTIONS -no-compress)
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME "${ARG_OUTPUT_NAME}"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

  add_executable(${name}_facts ${generated}/facts.cpp)
  target_link_libraries(${name}_facts PRIVATE ${name}::window)

  if(ARG_BENCH AND TARGET quizcore::window_bench_main)
    add_executable(${name}_bench ${ARG_BENCH})
    target_link_libraries(${name}_bench PRIVATE ${name}::window quizcore::window_bench_main)
  endif()
endfunction()

# quiz_add_program_tests(<name> FORM <sources...> WINDOW <sources...>)
# Behaviour tests against <name>_form, with no display, window tests against
# <name>_window on the offscreen platform, and the window audits.
function(quiz_add_program_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FORM;WINDOW")
  add_executable(${name}_form_tests ${ARG_FORM})
  target_link_libraries(${name}_form_tests PRIVATE ${name}::form GTest::gtest_main)
  gtest_discover_tests(${name}_form_tests)

  add_executable(${name}_window_tests ${ARG_WINDOW})
  target_link_libraries(${name}_window_tests PRIVATE ${name}::window quizcore::window_test_main)
  gtest_discover_tests(${name}_window_tests DISCOVERY_TIMEOUT 30)

  quiz_add_window_audits(${name})
  quiz_add_shapes_tool(${name})
  quiz_add_monkey_test(${name})
  quiz_add_display_failure_tests(${name})
endfunction()

# quiz_add_display_failure_tests(<name>)
# The real program where the desktop fails it: <name>_without_display starts it
# with no display set, as over ssh, and <name>_display_lost takes its X server
# away while its window is up. Either way it must end by itself with status 1,
# and without a display it must say in Russian and English that it needs a
# graphical desktop. quiz_add_program_tests adds them for every program.
function(quiz_add_display_failure_tests name)
  add_test(NAME ${name}_without_display
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/without_display.sh $<TARGET_FILE:${name}>)
  add_test(NAME ${name}_display_lost
           COMMAND ${QUIZ_UNDER_XVFB} ${PROJECT_SOURCE_DIR}/scripts/xvfb_smoke.py
                   --exe $<TARGET_FILE:${name}> --facts $<TARGET_FILE:${name}_facts> --lose-display
                   --log ${CMAKE_BINARY_DIR}/display_lost/${name})
  set_tests_properties(${name}_without_display ${name}_display_lost PROPERTIES TIMEOUT 60)
endfunction()

# quiz_add_shapes_tool(<name>)
# <name>_shapes: a developer's tool, not a test, that prints how far each
# caption of the program's window is condensed as it opens and after the
# steps it is given (clicks, typing, ticks). quiz_add_program_tests adds it.
function(quiz_add_shapes_tool name)
  set(QUIZ_PROGRAM ${name})
  set(made ${CMAKE_CURRENT_BINARY_DIR}/generated/${name}_shapes.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program_shapes.cpp.in ${made} @ONLY)
  add_executable(${name}_shapes ${made})
  target_link_libraries(${name}_shapes PRIVATE ${name}::window quizcore::window_testing)
endfunction()

# quiz_add_monkey_test(<name>)
# <name>_monkey: the layer's monkey on the program's real window, offscreen,
# from a fixed seed (QUIZ_MONKEY_SEED and QUIZ_MONKEY_EVENTS replay a fault it
# reports). quiz_add_program_tests adds it for every program.
function(quiz_add_monkey_test name)
  set(QUIZ_PROGRAM ${name})
  set(made ${CMAKE_CURRENT_BINARY_DIR}/generated/${name}_monkey.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program_monkey.cpp.in ${made} @ONLY)
  add_executable(${name}_monkey ${made})
  target_link_libraries(${name}_monkey PRIVATE ${name}::window quizcore::window_test_main)
  add_test(NAME ${name}_monkey COMMAND ${name}_monkey)
  set_tests_properties(${name}_monkey PROPERTIES TIMEOUT 300)
endfunction()

# The scales a school lab's screens run at.
set(QUIZ_AUDIT_SCALES 1 1.5 2)

# quiz_add_window_audits(<name>)
# The audits every window passes, on <name>'s window as it opens: what a
# screen reader finds (offscreen), and, under Xvfb at each of
# QUIZ_AUDIT_SCALES, that every caption fits and the layout holds.
# quiz_add_program_tests calls it.
function(quiz_add_window_audits name)
  if(TARGET ${name}_audits OR NOT TARGET quizcore::window_testing)
    return()
  endif()
  set(QUIZ_PROGRAM ${name})
  set(made ${CMAKE_CURRENT_BINARY_DIR}/generated/audits.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program_audits.cpp.in ${made} @ONLY)
  add_executable(${name}_audits ${made})
  target_link_libraries(${name}_audits PRIVATE ${name}::window quizcore::window_testing)

  add_test(NAME ${name}_audit_screen_reader
           COMMAND ${name}_audits --gtest_filter=*ScreenReaders*)
  set_tests_properties(${name}_audit_screen_reader PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 30)
  foreach(scale IN LISTS QUIZ_AUDIT_SCALES)
    set(test ${name}_audit_scale_${scale})
    add_test(NAME ${test}
             COMMAND ${QUIZ_UNDER_XVFB} $<TARGET_FILE:${name}_audits>
                     --gtest_filter=*AtThisScale*)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=${scale}" TIMEOUT 60)
  endforeach()
endfunction()
