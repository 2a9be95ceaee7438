# A layer's headers are included as "layer/Header.h". Each layer gets an
# include root of its own in the build tree, holding nothing but a link named
# after the layer to its folder, and only targets that link the layer see that
# root. So a file sees the headers of its own layer and of the layers it is
# built on, and an include of any other layer's header is not found.
include_guard(GLOBAL)

function(expose_layer_headers target)
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
