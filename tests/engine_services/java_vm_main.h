// The main of a test program that needs a real Java VM: one VM per process (the invocation API cannot
// make a second), started before the tests run.
//
//   JavaVM* vm = nullptr;   JNIEnv* mainEnv = nullptr;
//   int main(int argc, char** argv) {
//       return sp::test::runTestsInJavaVm(argc, argv, SP_TEST_JAVA_CLASSES, &vm, &mainEnv);
//   }
//
// -Xrs keeps the VM off the process's signals, which the sanitizers and the tests use; -Xcheck:jni
// reports every misused JNI call (the tests fail on its warnings, tests/CMakeLists.txt).
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdio>
#include <string>

namespace sp::test {

inline int runTestsInJavaVm(int argc, char** argv, const char* classes, JavaVM** vm, JNIEnv** env) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string classPath = std::string("-Djava.class.path=") + classes;
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 3;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(vm, reinterpret_cast<void**>(env), &args) != JNI_OK) {
        std::fprintf(stderr, "Cannot start the Java VM\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}

}  // namespace sp::test
