# Tests of the engine services: storage, audio, host calls, open-URL. Included by tests/CMakeLists.txt.
set(sp_services_dir ${CMAKE_CURRENT_LIST_DIR})

sp_add_test(engine_storage_tests
  ${sp_services_dir}/files_test.cpp
  ${sp_services_dir}/settings_store_test.cpp
  ${sp_services_dir}/settings_store_kill_test.cpp
)

sp_add_test(engine_plist_tests ${sp_services_dir}/plist_test.cpp)

# Canvases without a renderer and their saves; forks children, so no GL context is made here.
sp_add_test(engine_canvas_tests ${sp_services_dir}/canvas_save_test.cpp)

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

# The JNI backend against a real Java VM, sanitized like every other test.
find_package(JNI COMPONENTS JVM)
if(JNI_FOUND)
  find_package(Java 11 COMPONENTS Development REQUIRED)
  sp_add_jvm_test(engine_jni_tests
    CLASSES ${CMAKE_CURRENT_BINARY_DIR}/engine_services_java
    JAVA ${sp_services_dir}/java/org/sugarplum/enginetest/FakeHost.java
    SOURCES ${sp_services_dir}/jni_host_calls_test.cpp
    LIBS sp_engine)
endif()
