# The build keeps the layers apart: a file compiled as a layer's own files
# are, with the include paths that layer's target has, finds the headers of
# that layer and of the layers below it, and not those of any other. Each
# case is a one-line source built on demand by its test.

function(add_include_probe subject expectation header)
  string(MAKE_C_IDENTIFIER "${subject}_${header}" id)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/probes/${id}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include ${header}\n")
  set(probe include_probe_${id})
  add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${source})
  # Its warnings are not the probe's concern: the subject's include paths and
  # definitions are.
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS)
    set_property(TARGET ${probe} PROPERTY ${property} $<TARGET_PROPERTY:${subject},${property}>)
  endforeach()
  set_target_properties(${probe} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # Generated headers of the subject, such as the form's, exist once it is built.
  add_dependencies(${probe} ${subject})

  string(REGEX REPLACE "[<>\"]" "" name "${header}")
  add_test(NAME LayerHeaders.${subject}.${expectation}.${name}
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPROBE=${probe}
                   -DHEADER=${name} -DEXPECTATION=${expectation}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/BuildIncludeProbe.cmake)
  # The probes share the build tree, which one build at a time may use.
  set_tests_properties(LayerHeaders.${subject}.${expectation}.${name}
                       PROPERTIES RESOURCE_LOCK build-tree LABELS layering)
endfunction()

function(add_include_probes subject)
  cmake_parse_arguments(PARSE_ARGV 1 PROBE "" "" "SEES;NOT")
  foreach(header IN LISTS PROBE_SEES)
    add_include_probe(${subject} Sees "${header}")
  endforeach()
  foreach(header IN LISTS PROBE_NOT)
    add_include_probe(${subject} DoesNotSee "${header}")
  endforeach()
endfunction()

add_include_probes(runtime
  SEES "\"runtime/Exception.h\""
  NOT "\"shop/ShopState.h\"" "\"toolkit/TForm.h\"" "\"ui/Unit1.h\"" "\"app/RunApplication.h\""
      "<QObject>")
add_include_probes(shop
  SEES "\"shop/ShopState.h\"" "\"runtime/Exception.h\""
  NOT "\"toolkit/TLabel.h\"" "\"ui/MemoLog.h\"" "\"app/RunApplication.h\"" "<QObject>")
if(MOROBIN_GUI)
  add_include_probes(toolkit
    SEES "\"toolkit/TApplication.h\"" "\"runtime/Exception.h\""
    NOT "\"shop/ShopState.h\"" "\"shop/Catalogue.h\"" "\"ui/Unit1.h\"" "\"app/RunApplication.h\"")
  add_include_probes(ui
    SEES "\"ui/Unit1.h\"" "\"shop/ShopState.h\"" "\"toolkit/TApplication.h\""
    NOT "\"app/RunApplication.h\"")
  add_include_probes(morobin
    SEES "\"app/RunApplication.h\"" "\"ui/Unit1.h\"")
endif()
