# Tests that listen to a program with the real Orca, as a blind pupil meets it.

# quiz_add_orca_test(<name> [PATH <file>])
# <name>_heard_by_orca: starts the real program with Orca running on a private
# desktop (scripts/under_xvfb.sh, scripts/under_orca.sh) and walks the path of
# keys in <file> (heard_by_orca.path beside the calling CMakeLists.txt unless
# given), checking after each step what Orca said (scripts/orca_path.py); a
# failure reports every step that missed what it expects, with the transcript. Only
# one Orca may run at a time, so the tests share one lock; the transcript and
# Orca's debug log stay in orca/<name>/ of the build.
function(quiz_add_orca_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PATH" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quiz_add_orca_test(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_PATH)
    set(ARG_PATH heard_by_orca.path)
  endif()
  cmake_path(ABSOLUTE_PATH ARG_PATH BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set(test ${name}_heard_by_orca)
  set(log ${CMAKE_BINARY_DIR}/orca/${name})
  add_test(NAME ${test}
           COMMAND ${QUIZ_UNDER_XVFB} ${PROJECT_SOURCE_DIR}/scripts/under_orca.sh
                   ${PROJECT_SOURCE_DIR}/scripts/orca_path.py --exe $<TARGET_FILE:${name}>
                   --path ${ARG_PATH} --log ${log} --keep-going)
  # Orca's start, which may wait its turn behind another run's Orca, and a path
  # of a dozen steps, each heard within seconds, on a busy machine.
  set_tests_properties(${test} PROPERTIES TIMEOUT 420 RESOURCE_LOCK orca
                                          ENVIRONMENT QUIZ_ORCA_KEEP=${log})
endfunction()
