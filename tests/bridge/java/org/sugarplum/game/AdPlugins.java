// The ad plug-in class in miniature: the SDK wrappers' static methods (one left out) and an SDK thread
// that reports listener calls through the two natives.
package org.sugarplum.game;

public class AdPlugins {
    public static StringBuilder calls = new StringBuilder();

    public static void adMobRequestChildDirected(String r) { calls.append("adMobRequestChildDirected ").append(r).append(";"); }
    public static void adMobStart() { calls.append("adMobStart;"); }
    public static void adMobCache(String p) { calls.append("adMobCache ").append(p).append(";"); }
    public static boolean adMobIsAvailable(String p) { return p.equals("home"); }
    public static void adMobShow(String p) { calls.append("adMobShow ").append(p).append(";"); }
    public static void adMobHide(String p) { calls.append("adMobHide ").append(p).append(";"); }
    public static float adMobBannerHeight(String p) { return 120f; }
    public static void unityAdsStart() { throw new IllegalStateException("no game id"); }
    public static boolean unityAdsIsReady(String p) { return p.equals("video"); }
    // unityAdsShow is missing on purpose.
    public static void pushStart() { calls.append("pushStart;"); }

    public static native void onAdMobEvent(String event, String placement, String text, double amount);
    public static native void onUnityAdsEvent(String event, String placement, String text, int a, int b);

    public static void fireFromSdkThread() throws InterruptedException {
        Thread t = new Thread(() -> {
            onAdMobEvent("received", "home", "", 0);
            onAdMobEvent("failed", "home", "No fill \u2603", 0);
            onAdMobEvent("reward", "rewarded", "coins", 2.5);
            onAdMobEvent("didDismiss", "rewarded", "", 0);
            onAdMobEvent("sparkle", "home", "", 0);
            onUnityAdsEvent("stateChanged", "video", "", 3, 0);
            onUnityAdsEvent("finish", "rewardedVideo", "", 1, 0);
            onUnityAdsEvent("error", "", "init failed", 7, 0);
        }, "sdk-listener");
        t.start();
        t.join();
    }
}
