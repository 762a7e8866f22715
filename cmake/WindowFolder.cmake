# Adds every source file of the calling folder to the window library.
function(tarnel_window_folder)
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  target_sources(tarnel_gui PRIVATE ${sources})
endfunction()
