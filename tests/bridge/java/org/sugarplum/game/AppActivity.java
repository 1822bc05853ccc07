// The host activity class in miniature for the natives' test: the natives the game exports, and host
// threads that call them as a share sheet's completion or an ad SDK's listener would.
package org.sugarplum.game;

public class AppActivity {
    public static native void volumeOff();
    public static native void volumeOn();
    public static native void saveShareCallback();
    public static native void rewardAdSuccessCallback();
    public static native void rewardAdFailedCallback();
    public static native void failedToLoadBanner();
    public static native void resetviewscale(float bannerHeight);
    public static native void resetviewscale1();
    public static native String initScaleVal();
    public static native String initStartApp();

    public static boolean isConnected() { return true; }

    // The natives are statically linked into the test program.
    public static void loadGame(String library) { System.loadLibrary(library); }

    public static void callFromHostThread() throws InterruptedException {
        Thread t = new Thread(() -> {
            volumeOff();
            resetviewscale(90f);
            saveShareCallback();
        }, "host-callback");
        t.start();
        t.join();
    }

    private static String answer;

    public static String keysFromHostThread() throws InterruptedException {
        Thread t = new Thread(() -> { answer = initScaleVal() + "|" + initStartApp(); }, "host-start");
        t.start();
        t.join();
        return answer;
    }
}
