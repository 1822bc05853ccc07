# Tests of the engine services: storage, audio, host calls, open-URL. Included by tests/CMakeLists.txt.
set(sp_services_dir ${CMAKE_CURRENT_LIST_DIR})

sp_add_test(engine_storage_tests
  ${sp_services_dir}/files_test.cpp
  ${sp_services_dir}/settings_store_test.cpp
  ${sp_services_dir}/settings_store_kill_test.cpp
)

sp_add_test(engine_plist_tests ${sp_services_dir}/plist_test.cpp)
