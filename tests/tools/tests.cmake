# The tools' own tests: the ad report's rules, each on a trace made to break it (Python's standard
# library only, as the tool itself).
add_test(NAME ad_report_rules
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/ad_report_test.py ${PROJECT_SOURCE_DIR}/tools/ad_report.py)
