# Shows each packaged manual page with man, as a player would read it, with
# groff's warnings on: none may be printed, and the page must have the
# sections that tell what the game is, how it is played, that it takes no
# options and what its exit status means. The English page is plain ASCII, so
# it shows cleanly in the C locale of a bare system as well.
#
# -DMAN: man
# -DMAN_DIR: the packaged share/man
set(cases
    "man6/morobin.6.gz|C|NAME,SYNOPSIS,DESCRIPTION,HOW TO PLAY,OPTIONS,EXIT STATUS"
    "man6/morobin.6.gz|C.UTF-8|NAME,SYNOPSIS,DESCRIPTION,HOW TO PLAY,OPTIONS,EXIT STATUS"
    "ko/man6/morobin.6.gz|C.UTF-8|이름,개요,설명,게임 방법,옵션,종료 상태")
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
endforeach()
