// A host activity class in miniature for the JNI backend's test: the static methods the game calls
// (one left out, two that throw) and natives that the host calls back from a thread of its own.
package org.sugarplum.enginetest;

public class FakeHost {
    public static int exitPops = 0;
    public static String lastShared = null;
    public static boolean online = true;

    public static void showExitPop() { exitPops++; }

    public static boolean isConnected() { return online; }

    public static void sharePhoto(String path) { lastShared = path; }

    public static boolean showApplovinFullAd() { throw new IllegalStateException("no interstitial ready"); }

    public static void showLoadingBar() { throw new RuntimeException("loading bar broke"); }

    // showStartAppFullAd is missing on purpose.

    public static native void volumeOff();

    public static native void hostSaid(String text);

    // As a share sheet's completion or an ad SDK's listener would: natives called on the host's thread.
    public static void callNativesFromThread(String text) throws InterruptedException {
        Thread t = new Thread(() -> {
            volumeOff();
            hostSaid(text);
        }, "host-callback");
        t.start();
        t.join();
    }
}
