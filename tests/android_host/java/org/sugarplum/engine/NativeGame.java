// The engine's natives: what the view, its render thread and the activity tell the game. The library
// registers them by name in JNI_OnLoad.
package org.sugarplum.engine;

public final class NativeGame {
    private NativeGame() {}

    // The touch phases of nativeTouch.
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;
    // Android's key codes.
    public static final int KEYCODE_BACK = 4;

    // UI thread: the engine's options (docs/headless.md; a device passes --data-dir and --resources).
    public static native boolean nativeCreate(String[] options);
    // Render thread.
    public static native void nativeSurfaceCreated(int width, int height);
    public static native void nativeSurfaceDestroyed();
    public static native void nativeRender(double frameSeconds);
    // Any thread: handed to the render thread's next frame.
    public static native void nativeTouch(int phase, int id, double x, double y);
    public static native void nativeKey(int keyCode, boolean pressed);
    public static native void nativePause();
    public static native void nativeResume();
    // UI thread, once the render thread has stopped.
    public static native void nativeDestroy();
}
