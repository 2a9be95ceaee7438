# Builds the Debian package with CPack, as a release would, and reads it back
# with dpkg-deb: its name, version and maintainer, the dependencies that a
# player's apt must bring, and the files with their owners and modes. Then
# unpacks it, so that the other checks and the end-to-end suite see the game
# exactly as packaged.
#
# -DBUILD_DIR: the build to pack; its install_manifest.txt, the record of the
#   player's own installation, must come out untouched
# -DWORK_DIR: scratch folder, emptied first; the package lands in it and is
#   unpacked into WORK_DIR/root
# -DPACKAGE: the package file that CPack must write into WORK_DIR
# -DVERSION, -DARCHITECTURE, -DMAINTAINER: the fields the package must carry
# -DDPKG_DEB: the tool that reads the package
include(${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
ReadInstallManifest(${BUILD_DIR} manifestBefore)
RunChecked(${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
ExpectInstallManifest(${BUILD_DIR} "${manifestBefore}")

set(package ${PACKAGE})
if(NOT EXISTS ${package})
  file(GLOB made ${WORK_DIR}/*.deb)
  message(FATAL_ERROR "no ${package}; CPack made: ${made}")
endif()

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

# Qt, libjpeg and the C++ runtime come from dpkg-shlibdeps, each with the
# least version that the binary needs; the font is named by hand.
execute_process(COMMAND ${DPKG_DEB} --field ${package} Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE ", " ";" dependencies "${depends}")
foreach(needed IN ITEMS "libqt6widgets6 (>= " "libqt6gui6 (>= " "libqt6core6 (>= "
                        "libjpeg62-turbo (>= " "libstdc++6 (>= " "libc6 (>= " "fonts-nanum")
  set(found FALSE)
  foreach(dependency IN LISTS dependencies)
    string(FIND "${dependency}" "${needed}" at)
    if(at EQUAL 0)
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
  if(NOT entry MATCHES "^([-d])([-rwx]+) +([^ ]+) +[0-9]+ [^ ]+ [^ ]+ \\./usr/(.*)$")
    message(FATAL_ERROR "unexpected entry in the package: ${entry}")
  endif()
  set(kind ${CMAKE_MATCH_1})
  set(mode ${CMAKE_MATCH_2})
  set(owner ${CMAKE_MATCH_3})
  set(path ${CMAKE_MATCH_4})
  if(NOT owner STREQUAL "root/root")
    message(FATAL_ERROR "/usr/${path} belongs to ${owner}, not root/root")
  endif()
  if(kind STREQUAL "d" OR path STREQUAL "games/morobin")
    set(expectedMode rwxr-xr-x)
  else()
    set(expectedMode rw-r--r--)
  endif()
  if(NOT mode STREQUAL expectedMode)
    message(FATAL_ERROR "/usr/${path} has mode ${mode} instead of ${expectedMode}")
  endif()
  if(kind STREQUAL "-")
    list(APPEND packedFiles ${path})
  endif()
endforeach()
# The same files as an installation from source, but the game where Debian's
# policy puts games.
ReadInstalledFiles(expected sources)
list(TRANSFORM expected REPLACE "^bin/morobin$" "games/morobin")
ExpectSamePaths("the package's /usr" "${expected}" "${packedFiles}")

RunChecked(${DPKG_DEB} --extract ${package} ${WORK_DIR}/root)
