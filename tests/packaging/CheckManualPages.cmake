# Shows each packaged manual page with man, as a player would read it, with
# groff's warnings on: none may be printed, and the page must have the
# sections that tell what the game is, how it is played, its keys, that it
# takes no options and what its exit status means, and name every function
# key that the game's code binds. The English page is plain ASCII, so it
# shows cleanly in the C locale of a bare system as well.
#
# -DMAN: man
# -DMAN_DIR: the packaged share/man
# -DSOURCE_DIR: the game's source tree
set(cases
    "man6/morobin.6.gz|C|NAME,SYNOPSIS,DESCRIPTION,HOW TO PLAY,KEYS,OPTIONS,EXIT STATUS"
    "man6/morobin.6.gz|C.UTF-8|NAME,SYNOPSIS,DESCRIPTION,HOW TO PLAY,KEYS,OPTIONS,EXIT STATUS"
    "ko/man6/morobin.6.gz|C.UTF-8|이름,개요,설명,게임 방법,키,옵션,종료 상태")

# The function keys named in the game's code (Qt::Key_F2), in the folders of
# the window and its controls.
file(GLOB_RECURSE code ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/ui/*.cpp
     ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/toolkit/*.cpp ${SOURCE_DIR}/toolkit/*.h)
set(keys "")
foreach(file IN LISTS code)
  file(STRINGS ${file} lines REGEX "Qt::Key_F[0-9]+")
  string(REGEX MATCHALL "Qt::Key_F[0-9]+" named "${lines}")
  list(APPEND keys ${named})
endforeach()
list(TRANSFORM keys REPLACE "Qt::Key_" "")
list(REMOVE_DUPLICATES keys)
if(keys STREQUAL "")
  message(FATAL_ERROR "no Qt::Key_F... found under ${SOURCE_DIR}: the keys are bound elsewhere now")
endif()
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 page)
  list(GET fields 1 locale)
  list(GET fields 2 headings)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} MANWIDTH=80
                          ${MAN} --warnings -l ${MAN_DIR}/${page}
                  RESULT_VARIABLE result OUTPUT_VARIABLE shown ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man ${page} in ${locale} (status ${result}):\n${warnings}")
  endif()
  string(REPLACE "," ";" headings "${headings}")
  foreach(heading IN LISTS headings)
    string(FIND "${shown}" "\n${heading}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "man ${page} in ${locale} has no section ${heading}:\n${shown}")
    endif()
  endforeach()
  foreach(key IN LISTS keys)
    if(NOT shown MATCHES "[^A-Za-z0-9]${key}[^0-9]")
      message(FATAL_ERROR "man ${page} in ${locale} does not name ${key}, which the game binds:\n${shown}")
    endif()
  endforeach()
endforeach()
