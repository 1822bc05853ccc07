// Plays a replay script (docs/headless.md) as a device would deliver it: touches and the back key from
// the UI thread (this one), background and foreground as the activity's pause and resume with the
// surface and its GL context going and coming back, frames on the view's render thread. The run ends
// 2 s after the last line (or at quit) with the activity destroyed; a script that does not end in the
// background is paused first, as Android does before a destroy.
//
//   HostRun SCRIPT [engine options...]
package org.sugarplum.game;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;

import org.sugarplum.engine.GameView;
import org.sugarplum.engine.NativeGame;

public final class HostRun {
    private static final int WIDTH = 640, HEIGHT = 1136;
    private static final double AFTER_LAST_LINE_SECONDS = 2.0;

    private HostRun() {}

    private static final class Line {
        final double t;
        final String[] words;
        final int number;
        Line(double t, String[] words, int number) { this.t = t; this.words = words; this.number = number; }
    }

    public static void main(String[] args) throws Exception {
        if (args.length < 1) throw new IllegalArgumentException("usage: HostRun SCRIPT [engine options...]");
        List<Line> script = read(args[0]);
        String[] options = new String[args.length - 1];
        System.arraycopy(args, 1, options, 0, options.length);

        AppActivity activity = new AppActivity();
        activity.onCreate(options, WIDTH, HEIGHT);
        activity.onResume();
        GameView view = activity.view();
        boolean paused = false;
        double end = script.isEmpty() ? AFTER_LAST_LINE_SECONDS : script.get(script.size() - 1).t + AFTER_LAST_LINE_SECONDS;
        for (Line line : script) {
            view.advanceTo(line.t);
            String command = line.words[1];
            if (command.equals("quit")) {
                end = line.t;
                break;
            }
            switch (command) {
                case "tap":
                    touch(activity, NativeGame.TOUCH_BEGAN, line);
                    view.tick();
                    touch(activity, NativeGame.TOUCH_ENDED, line);
                    view.tick();
                    break;
                case "down": touch(activity, NativeGame.TOUCH_BEGAN, line); break;
                case "move": touch(activity, NativeGame.TOUCH_MOVED, line); break;
                case "up": touch(activity, NativeGame.TOUCH_ENDED, line); break;
                case "back":
                    activity.onKey(NativeGame.KEYCODE_BACK, true);
                    activity.onKey(NativeGame.KEYCODE_BACK, false);
                    view.tick();
                    break;
                case "background":
                    if (!paused) activity.onPause();
                    paused = true;
                    break;
                case "foreground":
                    if (paused) activity.onResume();
                    paused = false;
                    break;
                default:
                    throw new IllegalArgumentException(args[0] + ": line " + line.number + ": \"" + command
                                                       + "\" is not played by the host");
            }
        }
        view.advanceTo(end);
        if (!paused) activity.onPause();
        activity.onDestroy();
        System.out.println("host: " + script.size() + " lines played; the game called: " + AppActivity.calls());
    }

    private static void touch(AppActivity activity, int phase, Line line) {
        if (line.words.length != 4) throw new IllegalArgumentException("line " + line.number + ": a touch needs x and y");
        // Design units with the origin at the bottom left, on a surface of the design's size; read as
        // the headless runner reads them.
        double x = (float) Double.parseDouble(line.words[2]);
        double y = (float) Double.parseDouble(line.words[3]);
        activity.onTouch(phase, x, HEIGHT - y);
    }

    // Lines in time order; equal times keep the file's order.
    private static List<Line> read(String path) throws Exception {
        List<Line> lines = new ArrayList<>();
        int number = 0;
        for (String raw : Files.readAllLines(Paths.get(path), StandardCharsets.UTF_8)) {
            ++number;
            int hash = raw.indexOf('#');
            String text = (hash >= 0 ? raw.substring(0, hash) : raw).trim();
            if (text.isEmpty()) continue;
            String[] words = text.split("\\s+");
            if (words.length < 2) throw new IllegalArgumentException(path + ": line " + number + ": no command");
            lines.add(new Line(Double.parseDouble(words[0]), words, number));
        }
        lines.sort((a, b) -> Double.compare(a.t, b.t));
        return lines;
    }
}
