# Helpers shared by the checks of the installed tree and of the package.

# Reads InstalledFiles.txt: the installed paths, relative to the prefix, into
# pathsVar; for each one its source in sourcesVar at the same
# index, or "-" for a file that the build makes.
function(ReadInstalledFiles pathsVar sourcesVar)
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.txt lines REGEX "^[^#]")
  set(paths)
  set(sources)
  foreach(line IN LISTS lines)
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 path)
    list(LENGTH fields fieldCount)
    if(fieldCount EQUAL 2)
      list(GET fields 1 source)
    else()
      set(source -)
    endif()
    list(APPEND paths ${path})
    list(APPEND sources ${source})
  endforeach()
  set(${pathsVar} ${paths} PARENT_SCOPE)
  set(${sourcesVar} ${sources} PARENT_SCOPE)
endfunction()

# Fails the test with a message that lists what differs between two lists of
# paths.
function(ExpectSamePaths what expected actual)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${actual})
  set(extra ${actual})
  list(REMOVE_ITEM extra ${expected})
  set(report)
  foreach(path IN LISTS missing)
    string(APPEND report "\n  missing: ${path}")
  endforeach()
  foreach(path IN LISTS extra)
    string(APPEND report "\n  not expected: ${path}")
  endforeach()
  if(report)
    message(FATAL_ERROR "${what} differs from InstalledFiles.txt:${report}")
  endif()
endfunction()

# Runs a command and fails the test, with its output, unless it succeeds.
function(RunChecked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${result}):\n${output}")
  endif()
endfunction()

# Reads the build's install_manifest.txt, with its time of change, into
# stateVar; "none" when there is none.
function(ReadInstallManifest buildDir stateVar)
  set(manifest ${buildDir}/install_manifest.txt)
  if(EXISTS ${manifest})
    file(TIMESTAMP ${manifest} changed "%Y-%m-%dT%H:%M:%S")
    file(READ ${manifest} content)
    set(${stateVar} "changed ${changed}:\n${content}" PARENT_SCOPE)
  else()
    set(${stateVar} none PARENT_SCOPE)
  endif()
endfunction()

# Fails the test unless the build's install_manifest.txt is as it was read
# into "before".
function(ExpectInstallManifest buildDir before)
  ReadInstallManifest(${buildDir} after)
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "${buildDir}/install_manifest.txt, the record of the player's own"
                        " installation, was changed.\nBefore: ${before}\nAfter: ${after}")
  endif()
endfunction()
