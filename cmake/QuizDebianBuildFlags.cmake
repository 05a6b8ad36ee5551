# Debian's build flags, as dpkg-buildflags gives them with all its hardening
# on: the stack protector, fortified libc calls, and a relocation table bound
# at start and then made read-only. They go to every target, so that the
# libraries linked into a program are hardened as the program is; the
# optimisation and debug levels stay those of the build type. A Debug build
# leaves them out by default (_FORTIFY_SOURCE needs the optimiser), and so
# does a build without the programs.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR NOT QUIZ_WINDOWS)
  set(default OFF)
else()
  set(default ON)
endif()
option(QUIZ_DEBIAN_BUILDFLAGS "Compile and link with dpkg-buildflags' flags, all hardening on"
       ${default})

if(QUIZ_DEBIAN_BUILDFLAGS)
  find_program(QUIZ_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  set(QUIZ_DEBIAN_FLAGS "")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # From the source folder: the file-prefix map names it.
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              "${QUIZ_DPKG_BUILDFLAGS}" --get ${kind}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-[Og]")
    set(${kind} ${flags})
    list(APPEND QUIZ_DEBIAN_FLAGS ${flags})
  endforeach()
  add_compile_options(${CPPFLAGS} ${CXXFLAGS})
  add_link_options(${LDFLAGS})
  list(JOIN QUIZ_DEBIAN_FLAGS " " shown)
  message(STATUS "Debian's build flags: ${shown}")
endif()
