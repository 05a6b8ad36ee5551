# Tests of the real programs, each read from outside by scripts/xvfb_smoke.py.

# Every test that needs a display runs in the session this gives it: an Xvfb
# display, a session bus and a runtime folder of its own.
set(QUIZ_UNDER_XVFB ${PROJECT_SOURCE_DIR}/scripts/under_xvfb.sh)

# quiz_append_flags(<list> <prefix> <option>... [EACH <option>...])
# Appends to <list> the checker's flags for the options that the caller's
# cmake_parse_arguments(... <prefix> ...) read: "--<option> <value>", in lower
# case, for each one-value option given, and "--<option>=<value>" for each
# value of an EACH option, so that no value is taken for a flag of its own.
function(quiz_append_flags list prefix)
  cmake_parse_arguments(PARSE_ARGV 2 FLAG "" "" "EACH")
  set(flags ${${list}})
  foreach(option IN LISTS FLAG_UNPARSED_ARGUMENTS)
    if(DEFINED ${prefix}_${option})
      string(TOLOWER ${option} flag)
      list(APPEND flags --${flag} "${${prefix}_${option}}")
    endif()
  endforeach()
  foreach(option IN LISTS FLAG_EACH)
    string(TOLOWER ${option} flag)
    foreach(value IN LISTS ${prefix}_${option})
      list(APPEND flags "--${flag}=${value}")
    endforeach()
  endforeach()
  set(${list} ${flags} PARENT_SCOPE)
endfunction()

# quiz_program_test_name(<var> <caller> <name> <session> <scale> [<unknown>...])
# Sets <var> to the name of <caller>'s test of <name> in a <session> (xvfb,
# weston) session: <name>_under_<session>, with _at_<scale>x when a scale is
# given. Arguments the caller did not know stop the configuration.
function(quiz_program_test_name var caller name session scale)
  if(ARGC GREATER 5)
    message(FATAL_ERROR "${caller}(${name}): unknown arguments ${ARGN}"
                        " (the title and size come from ${name}_facts)")
  endif()
  set(test ${name}_under_${session})
  if(NOT scale STREQUAL "")
    string(APPEND test _at_${scale}x)
  endif()
  set(${var} ${test} PARENT_SCOPE)
endfunction()

# quiz_add_smoke_test(<name> [KEYS <keysyms>] [REGION <WxH+X+Y>] [SCALE <f>]
#                     [A11Y "role|name[|state,!state...]" ...])
# Starts the real program under Xvfb, at QT_SCALE_FACTOR SCALE if given: the
# window must open with the title and size that <name>_facts reads from its
# control table and with its icon, the keys, sent to the window, must change
# what shows in the region (logical pixels), a screen reader must then find
# each A11Y control with the states named and without those marked !, and
# closing the window must end the program without a word on stderr.
function(quiz_add_smoke_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "KEYS;REGION;SCALE" "A11Y")
  quiz_program_test_name(test quiz_add_smoke_test ${name} xvfb "${ARG_SCALE}" ${ARG_UNPARSED_ARGUMENTS})
  quiz_add_smoke_run(${test} ${name} ${CMAKE_BINARY_DIR}/smoke/${test} ${ARGN})
endfunction()

# quiz_add_close_test(<name> STATE <state> [KEYS <keysyms>] [WAIT <seconds>]
#                     [A11Y "role|name[|state,!state...]" ...])
# <name>_closed_<state>: starts the real program under Xvfb, checks its
# window's title and size, sends it the keys to reach the state, which a
# screen reader must then read from the A11Y controls, lets it run WAIT
# seconds (0.5 unless given), then asks its window to close as a window
# manager does (WM_DELETE_WINDOW). The program must end with status 0 and a
# clean stderr; in the sanitizer build its leak check is on, with only the
# system libraries' leaks of scripts/lsan_system_libraries.supp suppressed.
function(quiz_add_close_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "STATE;KEYS;WAIT" "A11Y")
  if(NOT ARG_STATE OR ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quiz_add_close_test(${name}): STATE is required; unknown: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_WAIT)
    set(ARG_WAIT 0.5)
  endif()
  set(options WAIT ${ARG_WAIT} A11Y ${ARG_A11Y})
  if(DEFINED ARG_KEYS)
    list(APPEND options KEYS "${ARG_KEYS}")
  endif()
  if(QUIZ_SANITIZE)
    list(APPEND options SUPPRESSIONS ${PROJECT_SOURCE_DIR}/scripts/lsan_system_libraries.supp)
  endif()
  set(test ${name}_closed_${ARG_STATE})
  quiz_add_smoke_run(${test} ${name} ${CMAKE_BINARY_DIR}/closed/${name}/${ARG_STATE} ${options})
endfunction()

# quiz_add_smoke_run(<test> <name> <log folder> [KEYS ...] [REGION ...] [SCALE ...]
#                    [WAIT ...] [SUPPRESSIONS ...] [A11Y ...])
# The test <test>: scripts/xvfb_smoke.py on <name>'s executable with the
# options of the same names, keeping the pictures and the program's output in
# the log folder.
function(quiz_add_smoke_run test name log)
  cmake_parse_arguments(PARSE_ARGV 3 ARG "" "KEYS;REGION;SCALE;WAIT;SUPPRESSIONS" "A11Y")
  set(command ${QUIZ_UNDER_XVFB} ${PROJECT_SOURCE_DIR}/scripts/xvfb_smoke.py --exe $<TARGET_FILE:${name}>
      --facts $<TARGET_FILE:${name}_facts> --log ${log})
  quiz_append_flags(command ARG KEYS REGION SCALE WAIT SUPPRESSIONS EACH A11Y)
  add_test(NAME ${test} COMMAND ${command})
  set_tests_properties(${test} PROPERTIES TIMEOUT 60)
endfunction()

# Every test of a program natively on Wayland runs in the session this gives
# it: a headless Weston, a session bus and a runtime folder of its own.
set(QUIZ_UNDER_WESTON ${PROJECT_SOURCE_DIR}/scripts/under_weston.sh)

# quiz_add_wayland_test(<name> [DO "press|NAME" "type|NAME|TEXT" ...] [REGION <WxH+X+Y>]
#                       [SCALE <f>] [A11Y "role|name[|state,!state...]" ...])
# <name>_under_weston (with _at_<f>x when SCALE is given): starts the real
# program on Weston with Qt's wayland plugin, at QT_SCALE_FACTOR SCALE if
# given. A screen reader must read its frame with the title and size that
# <name>_facts reads from the control table, and the compositor's screenshot
# show that client inside Qt's decoration; a screen reader's DO steps, in
# turn, must change what shows in the region (logical pixels), and it must
# then find each A11Y control; when the compositor ends, the program must end
# by itself with nothing on stderr but that its connection broke. The
# window's picture, as the compositor shows it, is kept as window.png in
# wayland/<test>/ of the build.
function(quiz_add_wayland_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "REGION;SCALE" "DO;A11Y")
  quiz_program_test_name(test quiz_add_wayland_test ${name} weston "${ARG_SCALE}" ${ARG_UNPARSED_ARGUMENTS})
  set(command ${QUIZ_UNDER_WESTON} ${PROJECT_SOURCE_DIR}/scripts/wayland_smoke.py --exe $<TARGET_FILE:${name}>
      --facts $<TARGET_FILE:${name}_facts> --log ${CMAKE_BINARY_DIR}/wayland/${test})
  quiz_append_flags(command ARG REGION SCALE EACH DO A11Y)
  add_test(NAME ${test} COMMAND ${command})
  set_tests_properties(${test} PROPERTIES TIMEOUT 60)
endfunction()
