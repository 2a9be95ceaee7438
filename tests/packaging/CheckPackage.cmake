# Reads back the Debian package that dpkg-buildpackage made: its name,
# version and maintainer, the dependencies that a player's apt must bring,
# and the files with their owners and modes; and that debhelper made the
# package of its debugging symbols beside it.
#
# -DWORK_DIR: where build-package left the packages
# -DVERSION, -DARCHITECTURE: the fields the package must carry
# -DCONTROL: debian/control, whose Maintainer the package must name
# -DDPKG_DEB: the tool that reads the package
include(${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

set(package ${WORK_DIR}/morobin_${VERSION}_${ARCHITECTURE}.deb)
set(symbols ${WORK_DIR}/morobin-dbgsym_${VERSION}_${ARCHITECTURE}.deb)
foreach(made IN ITEMS ${package} ${symbols})
  if(NOT EXISTS ${made})
    file(GLOB packages ${WORK_DIR}/*.deb)
    message(FATAL_ERROR "no ${made}; dpkg-buildpackage made: ${packages}")
  endif()
endforeach()
file(STRINGS ${CONTROL} maintainerLine REGEX "^Maintainer: ")
string(REGEX REPLACE "^Maintainer: " "" MAINTAINER "${maintainerLine}")

function(ExpectField name expected)
  execute_process(COMMAND ${DPKG_DEB} --field ${package} ${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "${name}: \"${value}\" instead of \"${expected}\"")
  endif()
endfunction()
ExpectField(Package morobin)
ExpectField(Version ${VERSION})
ExpectField(Architecture ${ARCHITECTURE})
ExpectField(Section games)
ExpectField(Maintainer ${MAINTAINER})

# Qt, libjpeg, libwayland-client and the C++ runtime come from dpkg-shlibdeps, each with the
# least version that the binary needs; the font is named in debian/control.
execute_process(COMMAND ${DPKG_DEB} --field ${package} Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE ", " ";" dependencies "${depends}")
# Each is a regular expression that an entry begins with. Debian 13 renamed
# the Qt core library's package for its 64-bit time_t: either name serves.
foreach(needed IN ITEMS "libqt6widgets6 \\(>= " "libqt6gui6 \\(>= " "libqt6core6(t64)? \\(>= "
                        "libjpeg62-turbo \\(>= " "libwayland-client0 \\(>= " "libstdc\\+\\+6 \\(>= "
                        "libc6 \\(>= " "fonts-nanum")
  set(found FALSE)
  foreach(dependency IN LISTS dependencies)
    if(dependency MATCHES "^${needed}")
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "Depends lacks \"${needed}\": ${depends}")
  endif()
endforeach()

# Every entry belongs to root; the game is executable by all, the rest
# readable by all and written by root alone.
execute_process(COMMAND ${DPKG_DEB} --contents ${package} OUTPUT_VARIABLE contents)
string(REPLACE "\n" ";" entries "${contents}")
set(packedFiles)
foreach(entry IN LISTS entries)
  if(entry STREQUAL "")
    continue()
  endif()
  if(NOT entry MATCHES "^([-d])([-rwx]+) +([^ ]+) +[0-9]+ [^ ]+ [^ ]+ \\./((usr/)?(.*))$")
    message(FATAL_ERROR "unexpected entry in the package: ${entry}")
  endif()
  set(kind ${CMAKE_MATCH_1})
  set(mode ${CMAKE_MATCH_2})
  set(owner ${CMAKE_MATCH_3})
  set(fullPath ${CMAKE_MATCH_4})
  set(path ${CMAKE_MATCH_6})
  if(NOT owner STREQUAL "root/root")
    message(FATAL_ERROR "/${fullPath} belongs to ${owner}, not root/root")
  endif()
  if(kind STREQUAL "d" OR path STREQUAL "games/morobin")
    set(expectedMode rwxr-xr-x)
  else()
    set(expectedMode rw-r--r--)
  endif()
  if(NOT mode STREQUAL expectedMode)
    message(FATAL_ERROR "/${fullPath} has mode ${mode} instead of ${expectedMode}")
  endif()
  if(kind STREQUAL "-")
    if(NOT fullPath MATCHES "^usr/")
      message(FATAL_ERROR "/${fullPath} lies outside /usr")
    endif()
    list(APPEND packedFiles ${path})
  endif()
endforeach()
# The same files as an installation from source, but the game where Debian's
# policy puts games, and the manual pages and the changelog compressed.
ReadInstalledFiles(expected sources)
list(TRANSFORM expected REPLACE "^bin/morobin$" "games/morobin")
list(TRANSFORM expected REPLACE "^(share/man/.*|share/doc/morobin/changelog)$" "\\1.gz")
ExpectSamePaths("the package's /usr" "${expected}" "${packedFiles}")
