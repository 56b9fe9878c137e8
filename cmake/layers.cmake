include(${CMAKE_CURRENT_LIST_DIR}/layer_order.cmake)

# Makes the current folder of src/ the library orvella_<folder>, on top of the layers below it.
function(orvella_layer)
  cmake_parse_arguments(ARG "" "EXCEPT" "PUBLIC;PRIVATE" ${ARGN})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME layer)
  orvella_layers_below(${layer} below)
  list(TRANSFORM below PREPEND orvella_)

  add_library(orvella_${layer} STATIC)
  orvella_folder_sources(orvella_${layer} EXCEPT ${ARG_EXCEPT})
  target_include_directories(orvella_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(orvella_${layer} PUBLIC ${ARG_PUBLIC} ${below} PRIVATE ${ARG_PRIVATE})
endfunction()

# Links a program with every layer, or with those that the layer named after BELOW may use.
function(orvella_link_layers target)
  cmake_parse_arguments(ARG "" "BELOW" "" ${ARGN})
  set(layers ${ORVELLA_LAYERS})
  if(ARG_BELOW)
    orvella_layers_below(${ARG_BELOW} layers)
  endif()
  list(TRANSFORM layers PREPEND orvella_)
  target_link_libraries(${target} PRIVATE ${layers})
endfunction()

# An include against the order of the layers fails the build.
file(GLOB_RECURSE layered_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(
  OUTPUT layers.checked
  COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}/src -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch layers.checked
  DEPENDS ${layered_files} ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake ${CMAKE_CURRENT_LIST_DIR}/layer_order.cmake
  COMMENT "Checking the order of the layers")
add_custom_target(check_layers ALL DEPENDS layers.checked)
