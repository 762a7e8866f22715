include(${PROJECT_SOURCE_DIR}/cmake/PlainUnits.cmake)

# Adds the plain units of the calling folder to the logic library and every
# other source file to the window library.
function(tarnel_window_folder)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  tarnel_plain_sources(${folder} plain)
  if(plain)
    target_sources(tarnel_logic PRIVATE ${plain})
  endif()
  if(NOT TARNEL_LOGIC_ONLY)
    file(GLOB window_sources CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(REMOVE_ITEM window_sources ${plain} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    target_sources(tarnel_gui PRIVATE ${window_sources})
  endif()
endfunction()
