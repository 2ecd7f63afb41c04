# Copies ORIGINE to DESTINAZIONE only when nothing is there yet: a store,
# archive, settings file or picture already in a program folder belongs to
# the operator and is never replaced.
#   cmake -DORIGINE=<file> -DDESTINAZIONE=<file> -P CopiaSeManca.cmake
if(NOT EXISTS "${DESTINAZIONE}" AND NOT IS_SYMLINK "${DESTINAZIONE}")
    file(COPY_FILE "${ORIGINE}" "${DESTINAZIONE}")
endif()
