# Builds one include probe and checks the outcome: a header the layer may see
# compiles; one it may not is not found (any other failure is no proof).
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${PROBE}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[.+*?^$()]" "\\\\\\0" header "${HEADER}")
if(EXPECTATION STREQUAL "Sees")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${HEADER} does not compile here:\n${output}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "${HEADER} is visible here, and compiles")
elseif(NOT output MATCHES "${header}'?:? (No such file or directory|file not found)")
  message(FATAL_ERROR "${HEADER} fails for another reason than not being found:\n${output}")
endif()
