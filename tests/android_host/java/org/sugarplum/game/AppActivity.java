// The host activity as the game's library sees it: the static methods it offers the game and the
// natives it calls back, and an activity's lifecycle over the engine's view, in Android's order.
package org.sugarplum.game;

import org.sugarplum.engine.GameView;
import org.sugarplum.engine.NativeGame;

public class AppActivity {
    static {
        // From this class's loader, as an app's code loads its library.
        System.loadLibrary("sugarplum");
    }

    // --- natives of the game ---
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

    // --- what the game calls: dialogs, share sheet and network test stand in; the AppLovin and
    // StartApp SDKs are not here (the game's simulated networks answer for them) ---
    private static final StringBuilder calls = new StringBuilder();

    private static void called(String what) {
        synchronized (calls) { calls.append(what).append(' '); }
    }

    public static String calls() {
        synchronized (calls) { return calls.toString().trim(); }
    }

    public static void showExitPop() { called("showExitPop"); }
    public static void showLoadingBar() { called("showLoadingBar"); }
    public static void sharePhoto(String path) { called("sharePhoto"); }
    public static boolean isConnected() { return true; }
    public static void appLovinBannerLoad() { called("appLovinBannerLoad"); }
    public static void appLovinBannerUnLoad() { called("appLovinBannerUnLoad"); }
    public static void startAppBannerLoad() { called("startAppBannerLoad"); }
    public static void startAppBannerUnLoad() { called("startAppBannerUnLoad"); }
    public static boolean showApplovinFullAd() { return false; }
    public static boolean showStartAppFullAd() { return false; }
    public static boolean showApplovinRewardAd() { return false; }
    public static boolean showStartAppRewardAd() { return false; }

    // --- the lifecycle ---
    private GameView view;

    public void onCreate(String[] engineOptions, int width, int height) {
        // The SDKs start before the game does: the AppLovin one with the key the library holds.
        String key = initScaleVal();
        if (key.length() != 86) throw new IllegalStateException("initScaleVal: " + key.length() + " characters, not 86");
        if (!initStartApp().isEmpty()) throw new IllegalStateException("initStartApp: not the empty text");
        if (!NativeGame.nativeCreate(engineOptions)) throw new IllegalStateException("the engine refused its options");
        view = new GameView(width, height);
    }

    public void onResume() throws InterruptedException {
        view.onResume();
        NativeGame.nativeResume();
    }

    public void onPause() throws InterruptedException {
        NativeGame.nativePause();
        view.onPause();
    }

    public void onDestroy() throws InterruptedException {
        view.shutdown();
        NativeGame.nativeDestroy();
    }

    // View coordinates: pixels, origin at the top left.
    public void onTouch(int phase, double x, double y) { NativeGame.nativeTouch(phase, 0, x, y); }

    public void onKey(int keyCode, boolean down) { NativeGame.nativeKey(keyCode, down); }

    public GameView view() { return view; }
}
