# Spa scene tests: the real game, headless, with the generated art (its sizes decide every reach).
file(GLOB sp_spa_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
sp_add_test(spa_tests ${PROJECT_SOURCE_DIR}/tests/game/game_harness.cpp ${PROJECT_SOURCE_DIR}/tests/game/stand_in_art.cpp
            ${CMAKE_CURRENT_LIST_DIR}/spa_fixture.cpp ${sp_spa_tests})
target_link_libraries(spa_tests PRIVATE sp_session)
target_compile_definitions(spa_tests PRIVATE SP_GENERATED_RESOURCES="${SP_RESOURCES_DIR}/")
add_dependencies(spa_tests sp_resources)
