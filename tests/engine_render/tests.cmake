file(GLOB sp_render_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
sp_add_test(engine_render_tests ${sp_render_tests} ${CMAKE_CURRENT_LIST_DIR}/gl_fixture.cpp)
