# Audio: the service interface and the recording backend in the core, the SDL2_mixer backend beside it.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
target_sources(sp_engine_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording_audio.cpp
)
target_sources(sp_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sdl_audio.cpp)
target_link_libraries(sp_engine PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer)
