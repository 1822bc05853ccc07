# Tests of the engine services: storage, audio, host calls, open-URL. Included by tests/CMakeLists.txt.
set(sp_services_dir ${CMAKE_CURRENT_LIST_DIR})

sp_add_test(engine_storage_tests
  ${sp_services_dir}/files_test.cpp
  ${sp_services_dir}/settings_store_test.cpp
  ${sp_services_dir}/settings_store_kill_test.cpp
)

sp_add_test(engine_plist_tests ${sp_services_dir}/plist_test.cpp)

sp_add_test(engine_audio_tests ${sp_services_dir}/audio_test.cpp)

# The MP3 the SDL2_mixer test decodes: half a second of 440 Hz, synthesised and encoded at build time
# (sox and lame give the same bytes on every run).
find_program(SP_SOX sox REQUIRED)
find_program(SP_LAME lame REQUIRED)
set(sp_media_dir ${CMAKE_CURRENT_BINARY_DIR}/engine_services_media)
add_custom_command(
  OUTPUT ${sp_media_dir}/tone.mp3
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sp_media_dir}
  COMMAND ${SP_SOX} -q -D -R -n -r 44100 -c 1 -b 16 ${sp_media_dir}/tone.wav synth 0.5 sine 440 vol 0.5
  COMMAND ${SP_LAME} --quiet -b 64 ${sp_media_dir}/tone.wav ${sp_media_dir}/tone.mp3
  COMMENT "Encoding the test MP3"
  VERBATIM)
add_custom_target(engine_services_media DEPENDS ${sp_media_dir}/tone.mp3)
sp_add_test(engine_sdl_audio_tests ${sp_services_dir}/sdl_audio_test.cpp)
add_dependencies(engine_sdl_audio_tests engine_services_media)
target_compile_definitions(engine_sdl_audio_tests PRIVATE SP_TEST_MEDIA_DIR="${sp_media_dir}")

sp_add_test(engine_host_tests ${sp_services_dir}/host_calls_test.cpp ${sp_services_dir}/url_opener_test.cpp)

# The JNI backend against a real Java VM, sanitized like every other test. The VM takes SIGSEGV for
# its own null checks and safepoint polls, so AddressSanitizer leaves that signal to it
# (handle_segv=0); the VM's own allocations, kept until exit, are suppressed from the leak report
# (jvm.lsan.supp) while ours are still checked.
find_package(JNI COMPONENTS JVM)
if(JNI_FOUND)
  find_package(Java 11 COMPONENTS Development REQUIRED)
  set(sp_java_classes ${CMAKE_CURRENT_BINARY_DIR}/engine_services_java)
  set(sp_fake_host ${sp_services_dir}/java/org/sugarplum/enginetest/FakeHost.java)
  add_custom_command(
    OUTPUT ${sp_java_classes}/org/sugarplum/enginetest/FakeHost.class
    COMMAND ${Java_JAVAC_EXECUTABLE} -d ${sp_java_classes} ${sp_fake_host}
    DEPENDS ${sp_fake_host}
    COMMENT "Compiling the fake host class"
    VERBATIM)
  add_custom_target(engine_jni_test_classes DEPENDS ${sp_java_classes}/org/sugarplum/enginetest/FakeHost.class)

  add_executable(engine_jni_tests ${sp_services_dir}/jni_host_calls_test.cpp)
  target_link_libraries(engine_jni_tests PRIVATE sp_engine sp_warnings GTest::gtest ${JAVA_JVM_LIBRARY})
  target_compile_definitions(engine_jni_tests PRIVATE SP_TEST_JAVA_CLASSES="${sp_java_classes}")
  add_dependencies(engine_jni_tests engine_jni_test_classes)
  add_test(NAME engine_jni_tests COMMAND engine_jni_tests)
  set_tests_properties(engine_jni_tests PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:detect_leaks=1:abort_on_error=1;LSAN_OPTIONS=suppressions=${sp_services_dir}/jvm.lsan.supp;LP_NUM_THREADS=2"
    TIMEOUT 120)
endif()
