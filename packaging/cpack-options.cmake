# Read by cpack before it packages: see file-raw.sh.
set(FILE_EXECUTABLE "${CPACK_QUIZ_FILE_RAW}")
