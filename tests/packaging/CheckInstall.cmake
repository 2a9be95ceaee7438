# Installs the build into a fresh prefix, as `cmake --install` does for a
# player building from source, and checks the result file by file: nothing
# missing, nothing extra, the copied files unchanged, the game executable, and
# the desktop entry and AppStream record valid together, as a software centre
# reads them.
#
# -DBUILD_DIR, -DSOURCE_DIR: the build to install and its sources
# -DWORK_DIR: scratch folder, emptied first
# -DAPPSTREAMCLI: the AppStream validator
include(${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
RunChecked(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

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
