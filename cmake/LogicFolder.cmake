# Adds every source file of the calling folder to the logic library.
function(tarnel_logic_folder)
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  target_sources(tarnel_logic PRIVATE ${sources})
endfunction()
