# Host: calls into the host activity (JNI, desktop, recording), the host-native inbox, the open-URL
# service and the message box. The JNI backend needs only jni.h; libjvm is linked by its test alone.
find_package(JNI COMPONENTS JVM)

target_sources(sp_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/host_calls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_inbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/url_opener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf16.cpp
)
if(JNI_FOUND)
  target_sources(sp_engine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/jni_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jni_host_calls.cpp
  )
  target_include_directories(sp_engine PUBLIC ${JNI_INCLUDE_DIRS})
else()
  message(STATUS "No JDK found: the JNI host backend is left out of sp_engine")
endif()

if(SUGARPLUM_GENERATED_DIR)
  target_include_directories(sp_engine PUBLIC ${SUGARPLUM_GENERATED_DIR})
endif()
