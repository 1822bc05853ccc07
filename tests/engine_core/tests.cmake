file(GLOB sp_core_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
sp_add_test(engine_core_tests ${sp_core_tests})
