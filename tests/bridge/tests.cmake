# Tests of the ad plug-in layer, the ad mediation, the host bridge and the rate popup.
set(sp_bridge_tests_dir ${CMAKE_CURRENT_LIST_DIR})

sp_add_test(engine_ads_tests ${sp_bridge_tests_dir}/ad_simulation_test.cpp)
