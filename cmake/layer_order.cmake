# The folders of src/, lowest first. A layer includes only layers before it.
set(ORVELLA_LAYERS engine host services framework common data voxel analytics ads game windows templates app)

# Sets `result` to the layers that `layer` may use. Only the application sees the host.
function(orvella_layers_below layer result)
  list(FIND ORVELLA_LAYERS ${layer} position)
  list(SUBLIST ORVELLA_LAYERS 0 ${position} below)
  if(NOT layer STREQUAL "app")
    list(REMOVE_ITEM below host)
  endif()
  set(${result} ${below} PARENT_SCOPE)
endfunction()
