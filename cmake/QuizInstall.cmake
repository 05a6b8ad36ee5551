# Installation of the suite's programs: each program's executable, desktop
# entry, icon and AppStream metainfo, all made from the program's own data
# file packaging/<target>.cmake and one template each, so that no program
# needs code of its own here.
include(GNUInstallDirs)

set(QUIZ_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")

# The suite's ids: one reverse-DNS prefix and a lower-case ASCII word, so the
# same id serves as desktop file name, icon name and AppStream id.
set(QUIZ_ID_PATTERN "^org\\.quizsuite\\.[a-z][a-z0-9]*$")

# The releases, newest first, from packaging/changelog (the Debian package's
# changelog): QUIZ_XML_RELEASES for the metainfo. The newest must be the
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
  endforeach()
  set(QUIZ_XML_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
quiz_read_releases()

# quiz_read_program_data(<target>)
# Reads packaging/<target>.cmake into the caller's scope: QUIZ_ID, QUIZ_NAME,
# QUIZ_NAME_RU, QUIZ_SUMMARY, QUIZ_SUMMARY_RU, QUIZ_DESCRIPTION,
# QUIZ_DESCRIPTION_RU, QUIZ_CATEGORIES, QUIZ_KEYWORDS, QUIZ_KEYWORDS_RU, and
# QUIZ_ICON, the icon's path. Stops the configuration on missing data, so a
# program cannot be installed half described.
function(quiz_read_program_data target)
  set(data "${QUIZ_PACKAGING_DIR}/${target}.cmake")
  if(NOT EXISTS "${data}")
    message(FATAL_ERROR "${target}: no installation data in ${data}")
  endif()
  set(keys ID NAME NAME_RU SUMMARY SUMMARY_RU DESCRIPTION DESCRIPTION_RU CATEGORIES KEYWORDS
           KEYWORDS_RU)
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

# quiz_install_program(<target>)
# Installs the executable <target> to bin/ with its desktop entry, icon and
# metainfo, and records the id on the target (property QUIZ_DESKTOP_ID, e.g.
# org.quizsuite.arithdrill) for the tests of the installed tree.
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
  install(FILES "${out}/${QUIZ_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${QUIZ_ICON}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
  install(FILES "${out}/${QUIZ_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

  set_target_properties(${target} PROPERTIES QUIZ_DESKTOP_ID "${QUIZ_ID}")
endfunction()
