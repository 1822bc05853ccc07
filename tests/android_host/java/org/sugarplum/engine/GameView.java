// The engine's view as Android's GLSurfaceView works: a render thread of its own makes the surface (and
// its GL context) when the view resumes, lets it go when the view pauses, and draws a frame at each
// tick of the frame clock. The clock is the host's: the UI thread asks for each frame and waits for it
// (as Choreographer's ticks would pace it), so a run is the same every time. While there is no surface
// a tick only moves the clock on.
package org.sugarplum.engine;

public final class GameView {
    // The length of a frame as the game counts it (a float sixtieth, added up in double).
    public static final double FRAME_SECONDS = (double) (1.0f / 60.0f);

    private final int width, height;
    private final Object lock = new Object();
    private final Thread renderThread;
    private boolean wantSurface, hasSurface, exit;
    private double time;            // seconds since start-up
    private double frameDue = -1;   // the frame asked for, or -1
    private Throwable failure;

    public GameView(int width, int height) {
        this.width = width;
        this.height = height;
        renderThread = new Thread(this::renderLoop, "GLThread");
        renderThread.start();
    }

    public int width() { return width; }
    public int height() { return height; }
    public double time() { synchronized (lock) { return time; } }

    public void onResume() throws InterruptedException {
        synchronized (lock) {
            wantSurface = true;
            lock.notifyAll();
            while (!hasSurface) waitForRenderThread();
        }
    }

    public void onPause() throws InterruptedException {
        synchronized (lock) {
            wantSurface = false;
            lock.notifyAll();
            while (hasSurface) waitForRenderThread();
        }
    }

    // One frame: drawn when there is a surface, else only time passes.
    public void tick() throws InterruptedException {
        synchronized (lock) {
            time += FRAME_SECONDS;
            if (!hasSurface) return;
            frameDue = time;
            lock.notifyAll();
            while (frameDue >= 0) waitForRenderThread();
        }
    }

    // Frames until the clock reaches `t`.
    public void advanceTo(double t) throws InterruptedException {
        while (time() + 1e-6 < t) tick();
    }

    // Lets the surface go and stops the render thread.
    public void shutdown() throws InterruptedException {
        synchronized (lock) {
            exit = true;
            wantSurface = false;
            lock.notifyAll();
        }
        renderThread.join();
        synchronized (lock) {
            if (failure != null) throw new IllegalStateException("the render thread failed", failure);
        }
    }

    private void waitForRenderThread() throws InterruptedException {
        if (failure != null) throw new IllegalStateException("the render thread failed", failure);
        lock.wait();
    }

    private enum Work { CREATE, DESTROY, FRAME, EXIT }

    private void renderLoop() {
        try {
            while (true) {
                Work work;
                double at = 0;
                synchronized (lock) {
                    while (true) {
                        if (wantSurface && !hasSurface) { work = Work.CREATE; break; }
                        if (!wantSurface && hasSurface) { work = Work.DESTROY; break; }
                        if (frameDue >= 0) { work = Work.FRAME; at = frameDue; break; }
                        if (exit) { work = Work.EXIT; break; }
                        lock.wait();
                    }
                }
                if (work == Work.EXIT) return;
                switch (work) {
                    case CREATE: NativeGame.nativeSurfaceCreated(width, height); break;
                    case DESTROY: NativeGame.nativeSurfaceDestroyed(); break;
                    default: NativeGame.nativeRender(at); break;
                }
                synchronized (lock) {
                    if (work == Work.CREATE) hasSurface = true;
                    if (work == Work.DESTROY) hasSurface = false;
                    if (work == Work.FRAME) frameDue = -1;
                    lock.notifyAll();
                }
            }
        } catch (Throwable t) {
            synchronized (lock) {
                failure = t;
                lock.notifyAll();
            }
        }
    }
}
