# Installation of the suite's programs: each program's executable, desktop
# entry, icon, AppStream metainfo and manual pages (English and Russian), all
# made from the program's own data file packaging/<target>.cmake and one
# template each, so that no program needs code of its own here.
include(GNUInstallDirs)

set(QUIZ_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")

# The suite's ids: one reverse-DNS prefix and a lower-case ASCII word, so the
# same id serves as desktop file name, icon name and AppStream id.
set(QUIZ_ID_PATTERN "^org\\.quizsuite\\.[a-z][a-z0-9]*$")

# Who makes the suite and where it lives, for the metainfo. The suite has no
# homepage; whoever builds it for one that has, sets QUIZSUITE_HOMEPAGE.
set(QUIZSUITE_DEVELOPER "quizsuite maintainers")
set(QUIZSUITE_HOMEPAGE "" CACHE STRING "The suite's homepage (https://...) for the AppStream metainfo, if it has one")
# AppStream 1.0 (Debian 13) names the developer in <developer> with an id;
# 0.16 (Debian 12) knows only <developer_name>, which 1.0 still reads. The form
# is the one the building machine's appstreamcli validates.
find_program(QUIZ_APPSTREAMCLI appstreamcli)
set(appstream_version 1.0)
if(QUIZ_APPSTREAMCLI)
  execute_process(COMMAND "${QUIZ_APPSTREAMCLI}" --version OUTPUT_VARIABLE said ERROR_QUIET)
  if(said MATCHES "AppStream version: ([0-9.]+)")
    set(appstream_version "${CMAKE_MATCH_1}")
  endif()
endif()
if(appstream_version VERSION_LESS 1.0)
  set(QUIZ_XML_DEVELOPER "  <developer_name>${QUIZSUITE_DEVELOPER}</developer_name>\n")
else()
  set(QUIZ_XML_DEVELOPER
      "  <developer id=\"org.quizsuite\">\n    <name>${QUIZSUITE_DEVELOPER}</name>\n  </developer>\n")
endif()
set(QUIZ_XML_URLS "")
if(QUIZSUITE_HOMEPAGE)
  set(QUIZ_XML_URLS "  <url type=\"homepage\">${QUIZSUITE_HOMEPAGE}</url>\n")
endif()

# The releases, newest first, from packaging/changelog (the Debian package's
# changelog): QUIZ_XML_RELEASES for the metainfo, and QUIZ_RELEASE_DATE, the
# newest one's date (YYYY-MM-DD), for the manual pages. The newest must be the
# project's version, so a new version cannot be packaged without its entry.
function(quiz_read_releases)
  file(READ "${QUIZ_PACKAGING_DIR}/changelog" changelog)
  string(REGEX MATCHALL "(^|\n)quizsuite \\([^)]+\\)" versions "${changelog}")
  string(REGEX MATCHALL "\n -- [^\n]*  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ " dates
         "${changelog}")
  list(LENGTH versions count)
  list(LENGTH dates date_count)
  if(count EQUAL 0 OR NOT count EQUAL date_count)
    message(FATAL_ERROR "packaging/changelog: ${count} entries but ${date_count} dated trailers")
  endif()
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(releases "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET versions ${i} version)
    list(GET dates ${i} date)
    string(REGEX REPLACE ".*\\((.*)\\)" "\\1" version "${version}")
    string(REGEX REPLACE ".*, ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) $" "\\3;\\2;\\1" date "${date}")
    list(GET date 0 year)
    list(GET date 1 month)
    list(GET date 2 day)
    list(FIND months ${month} month)
    if(month LESS 0)
      message(FATAL_ERROR "packaging/changelog: no month in the trailer of ${version}")
    endif()
    math(EXPR month "${month} + 1")
    math(EXPR day "${day}")
    foreach(two_digits month day)
      if(${two_digits} LESS 10)
        set(${two_digits} "0${${two_digits}}")
      endif()
    endforeach()
    if(i EQUAL 0 AND NOT version STREQUAL PROJECT_VERSION)
      message(FATAL_ERROR
        "packaging/changelog: newest entry is ${version}, the project is ${PROJECT_VERSION}")
    endif()
    string(APPEND releases "    <release version=\"${version}\" date=\"${year}-${month}-${day}\"/>\n")
    if(i EQUAL 0)
      set(QUIZ_RELEASE_DATE "${year}-${month}-${day}" PARENT_SCOPE)
    endif()
  endforeach()
  set(QUIZ_XML_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
quiz_read_releases()

# quiz_read_program_data(<target>)
# Reads packaging/<target>.cmake into the caller's scope: QUIZ_ID, QUIZ_NAME,
# QUIZ_NAME_RU, QUIZ_SUMMARY, QUIZ_SUMMARY_RU, QUIZ_DESCRIPTION,
# QUIZ_DESCRIPTION_RU, QUIZ_CATEGORIES, QUIZ_KEYWORDS, QUIZ_KEYWORDS_RU,
# QUIZ_USAGE, QUIZ_USAGE_RU (how a pupil uses the program, one paragraph a
# line), and QUIZ_ICON, the icon's path. Stops the configuration on missing
# data, so a program cannot be installed half described.
function(quiz_read_program_data target)
  set(data "${QUIZ_PACKAGING_DIR}/${target}.cmake")
  if(NOT EXISTS "${data}")
    message(FATAL_ERROR "${target}: no installation data in ${data}")
  endif()
  set(keys ID NAME NAME_RU SUMMARY SUMMARY_RU DESCRIPTION DESCRIPTION_RU CATEGORIES KEYWORDS
           KEYWORDS_RU USAGE USAGE_RU)
  foreach(key IN LISTS keys)
    unset(QUIZ_${key})
  endforeach()
  include("${data}")
  foreach(key IN LISTS keys)
    if("${QUIZ_${key}}" STREQUAL "")
      message(FATAL_ERROR "${target}: ${data} does not set QUIZ_${key}")
    endif()
    set(QUIZ_${key} "${QUIZ_${key}}" PARENT_SCOPE)
  endforeach()
  if(NOT QUIZ_ID MATCHES "${QUIZ_ID_PATTERN}")
    message(FATAL_ERROR "${target}: id ${QUIZ_ID} does not match ${QUIZ_ID_PATTERN}")
  endif()
  set(icon "${QUIZ_PACKAGING_DIR}/icons/${QUIZ_ID}.svg")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "${target}: no icon ${icon}")
  endif()
  set(QUIZ_ICON "${icon}" PARENT_SCOPE)
endfunction()

# Text for an XML element: the three characters that would end it or start
# markup.
function(quiz_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text for a manual page: plain text, one paragraph a line, as roff. The
# characters roff would take for its own (a backslash, a line's leading dot
# or apostrophe) are escaped, and ^ and ~ stay ASCII, not accents.
function(quiz_roff_text out text)
  string(REPLACE "\\" "\\(rs" text "${text}")
  string(REPLACE "^" "\\(ha" text "${text}")
  string(REPLACE "~" "\\(ti" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REPLACE "\n" "\n.PP\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The program's manual pages, section 1, in English and Russian, made from
# the templates and gzipped as Debian installs them. The caller sets
# QUIZ_EXECUTABLES, every program's executable name, for SEE ALSO.
function(quiz_install_manual_pages target out)
  find_program(QUIZ_GZIP gzip REQUIRED)
  string(TOUPPER "${QUIZ_EXECUTABLE}" QUIZ_MAN_TITLE)
  foreach(text NAME NAME_RU SUMMARY SUMMARY_RU DESCRIPTION DESCRIPTION_RU USAGE USAGE_RU)
    quiz_roff_text(QUIZ_MAN_${text} "${QUIZ_${text}}")
  endforeach()
  set(others ${QUIZ_EXECUTABLES})
  list(REMOVE_ITEM others "${QUIZ_EXECUTABLE}")
  list(TRANSFORM others PREPEND ".BR ")
  list(TRANSFORM others APPEND " (1),")
  list(JOIN others "\n" QUIZ_MAN_SEE_ALSO)
  string(REGEX REPLACE ",$" "" QUIZ_MAN_SEE_ALSO "${QUIZ_MAN_SEE_ALSO}")
  set(pages "")
  foreach(language IN ITEMS en ru)
    if(language STREQUAL en)
      set(template manpage.1.in)
      set(folder man1)
    else()
      set(template manpage.${language}.1.in)
      set(folder ${language}/man1)
    endif()
    set(page "${out}/${folder}/${QUIZ_EXECUTABLE}.1")
    configure_file("${QUIZ_PACKAGING_DIR}/${template}" "${page}" @ONLY)
    add_custom_command(
      OUTPUT "${page}.gz"
      COMMAND "${QUIZ_GZIP}" -9nc "${page}" > "${page}.gz"
      DEPENDS "${page}"
      VERBATIM)
    list(APPEND pages "${page}.gz")
    install(FILES "${page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/${folder}")
  endforeach()
  add_custom_target(${target}_manual_pages ALL DEPENDS ${pages})
endfunction()

# quiz_install_program(<target>)
# Installs the executable <target> to bin/ with its desktop entry, icon,
# metainfo and manual pages, and records the id on the target (property
# QUIZ_DESKTOP_ID, e.g. org.quizsuite.arithdrill) for the tests of the
# installed tree.
function(quiz_install_program target)
  quiz_read_program_data(${target})
  get_target_property(QUIZ_EXECUTABLE ${target} OUTPUT_NAME)
  if(NOT QUIZ_EXECUTABLE)
    set(QUIZ_EXECUTABLE ${target})
  endif()
  foreach(text NAME NAME_RU SUMMARY SUMMARY_RU DESCRIPTION DESCRIPTION_RU)
    quiz_xml_text(QUIZ_XML_${text} "${QUIZ_${text}}")
  endforeach()
  string(REGEX MATCHALL "[^;]+" QUIZ_CATEGORY_LIST "${QUIZ_CATEGORIES}")

  set(QUIZ_XML_CATEGORIES "")
  foreach(category IN LISTS QUIZ_CATEGORY_LIST)
    string(APPEND QUIZ_XML_CATEGORIES "    <category>${category}</category>\n")
  endforeach()

  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  configure_file("${QUIZ_PACKAGING_DIR}/desktop-entry.in" "${out}/${QUIZ_ID}.desktop" @ONLY)
  configure_file("${QUIZ_PACKAGING_DIR}/metainfo.xml.in" "${out}/${QUIZ_ID}.metainfo.xml" @ONLY)

  install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  # A stripped install (the package's) also drops, as Debian's dh_strip does,
  # what only the toolchain reads: the compilers' names in .comment and .note.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  quiz_install_manual_pages(${target} "${out}")
  install(FILES "${out}/${QUIZ_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${QUIZ_ICON}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
  install(FILES "${out}/${QUIZ_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

  set_target_properties(${target} PROPERTIES QUIZ_DESKTOP_ID "${QUIZ_ID}")
endfunction()
