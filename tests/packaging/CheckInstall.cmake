# Installs the build into a fresh prefix, as `cmake --install` does for a
# player building from source, and checks the result file by file: nothing
# missing, nothing extra, the copied files unchanged, the game executable, and
# the desktop entry and AppStream record valid together, as a software centre
# reads them.
#
# `cmake --install` records what it installed in the build's
# install_manifest.txt, which the README's uninstall reads; this scratch
# installation must not overwrite the player's record. So it runs the build's
# own install script from a copy that writes its record into WORK_DIR, and
# checks that the build's record is still the same.
#
# -DBUILD_DIR, -DSOURCE_DIR: the build to install and its sources
# -DWORK_DIR: scratch folder, emptied first
# -DAPPSTREAMCLI: the AppStream validator
include(${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
ReadInstallManifest(${BUILD_DIR} manifestBefore)

file(READ ${BUILD_DIR}/cmake_install.cmake script)
set(record "file(WRITE \"${BUILD_DIR}/\${CMAKE_INSTALL_MANIFEST}\"")
string(FIND "${script}" "${record}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${BUILD_DIR}/cmake_install.cmake does not write its record as expected:"
                      " ${record}")
endif()
string(REPLACE "${record}" "file(WRITE \"${WORK_DIR}/\${CMAKE_INSTALL_MANIFEST}\"" script
               "${script}")
file(WRITE ${WORK_DIR}/cmake_install.cmake "${script}")
RunChecked(${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${prefix} -P ${WORK_DIR}/cmake_install.cmake)
ExpectInstallManifest(${BUILD_DIR} "${manifestBefore}")

ReadInstalledFiles(expected sources)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
ExpectSamePaths("the installed tree in ${prefix}" "${expected}" "${installed}")

foreach(path source IN ZIP_LISTS expected sources)
  if(NOT source STREQUAL "-")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/${source}
                            ${prefix}/${path} RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${path} is not the same as its source, ${source}")
    endif()
  endif()
endforeach()

# The menu starts what Exec names, from PATH, and shows the theme icon that
# Icon names: both must be among the installed files.
set(desktopFile ${prefix}/share/applications/io.github.morobin.Morobin.desktop)
file(STRINGS ${desktopFile} execLine REGEX "^Exec=")
file(STRINGS ${desktopFile} iconLine REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" program "${execLine}")
string(REGEX REPLACE "^Icon=" "" icon "${iconLine}")
RunChecked(test -x ${prefix}/bin/${program})
file(GLOB themeIcons ${prefix}/share/icons/hicolor/*/apps/${icon}.png)
if(NOT themeIcons)
  message(FATAL_ERROR "no icon named ${icon} in ${prefix}/share/icons/hicolor")
endif()

RunChecked(${APPSTREAMCLI} validate-tree --no-net ${prefix})
