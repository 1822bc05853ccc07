// Starts the app as Android does: its classes come from a class loader of their own (the APK's), not
// from the class path, so a native thread's FindClass cannot see them.
//
//   java -Xcheck:jni -Djava.library.path=BUILD -cp LAUNCHER org.sugarplum.launcher.Launcher APP_CLASSES args...
package org.sugarplum.launcher;

import java.io.File;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.Arrays;

public final class Launcher {
    private Launcher() {}

    public static void main(String[] args) throws Throwable {
        if (args.length < 1) throw new IllegalArgumentException("usage: Launcher APP_CLASSES [arguments of HostRun]");
        URL[] app = {new File(args[0]).toURI().toURL()};
        try (URLClassLoader loader = new URLClassLoader("app", app, Launcher.class.getClassLoader())) {
            Class<?> run = Class.forName("org.sugarplum.game.HostRun", true, loader);
            if (run.getClassLoader() != loader)
                throw new IllegalStateException("the app's classes must not be on the class path");
            Thread.currentThread().setContextClassLoader(loader);
            Method main = run.getMethod("main", String[].class);
            try {
                main.invoke(null, (Object) Arrays.copyOfRange(args, 1, args.length));
            } catch (InvocationTargetException e) {
                throw e.getCause();
            }
        }
    }
}
