#!/bin/sh
# `file` as CPack's Debian generator calls it, but printing file names as they
# are: in the C locale it calls `file` in, the bytes of a Cyrillic name (ДНК)
# would come out as octal escapes, and dpkg-shlibdeps could not open the file.
exec file --raw "$@"
