# The activity kit: the small pieces every level is built from, on a bare engine with recording audio
# and an in-memory settings store.
file(GLOB sp_kit_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
sp_add_test(activity_kit_tests ${sp_kit_tests})
target_link_libraries(activity_kit_tests PRIVATE sp_app)
