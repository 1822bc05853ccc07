# Scene tests of the game: the real GameApp, headless, driven like a player.
file(GLOB sp_game_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
sp_add_test(game_tests ${CMAKE_CURRENT_LIST_DIR}/game_harness.cpp ${CMAKE_CURRENT_LIST_DIR}/stand_in_art.cpp
            ${sp_game_tests})
target_link_libraries(game_tests PRIVATE sp_session)
