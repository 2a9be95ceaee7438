# Reads debian/changelog, the one changelog, with dpkg's own parser and checks
# that its latest entry is this release (the project's version), signed by the
# package's maintainer, and that the AppStream record names the same release
# with the same date, so that a software centre and apt tell the same story.
#
# -DDPKG_PARSECHANGELOG: the tool that reads the changelog
# -DCHANGELOG, -DCONTROL: debian/changelog and debian/control
# -DMETAINFO: the AppStream record
# -DVERSION: the project's version
set(changelog ${CHANGELOG})
file(STRINGS ${CONTROL} maintainerLine REGEX "^Maintainer: ")
string(REGEX REPLACE "^Maintainer: " "" MAINTAINER "${maintainerLine}")

function(ExpectEntryField name expected)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} --file ${changelog} --show-field ${name}
                  OUTPUT_VARIABLE value ERROR_VARIABLE complaints
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT complaints STREQUAL "")
    message(FATAL_ERROR "dpkg-parsechangelog complains of the changelog:\n${complaints}")
  endif()
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "the changelog's ${name} is \"${value}\", not \"${expected}\"")
  endif()
endfunction()
ExpectEntryField(Version ${VERSION})
ExpectEntryField(Maintainer ${MAINTAINER})

execute_process(COMMAND ${DPKG_PARSECHANGELOG} --file ${changelog} --show-field Timestamp
                OUTPUT_VARIABLE timestamp OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date --utc --date=@${timestamp} +%Y-%m-%d OUTPUT_VARIABLE date
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"([^\"]*)\" date=\"([^\"]*)\"")
  message(FATAL_ERROR "the AppStream record names no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION OR NOT CMAKE_MATCH_2 STREQUAL date)
  message(FATAL_ERROR "the AppStream record's latest release is ${CMAKE_MATCH_1} of"
                      " ${CMAKE_MATCH_2}; the changelog's is ${VERSION} of ${date}")
endif()
