package com.pellory.tarnwick;

import java.nio.file.Path;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * What the Java half and the native program around it know of each other. The program calls in on the engine's thread,
 * and registers the natives below before it calls {@link #start}.
 */
final class Shell {
    private static final Queue<Runnable> answers = new ConcurrentLinkedQueue<>();
    private static Path dataFolder;

    private Shell() {}

    static void start(String libraryPath, String dataPath) {
        dataFolder = Path.of(dataPath);
        System.load(libraryPath);
    }

    static Path dataFile(String name) {
        return dataFolder.resolve(name);
    }

    /** Queues an answer, so that the game never hears it from inside the call that asked for it. */
    static void post(Runnable answer) {
        answers.add(answer);
    }

    /** Called between frames. What the answers post in turn waits for the next frame. */
    static void deliverAnswers() {
        for (int count = answers.size(); count > 0; --count) answers.remove().run();
    }

    /** One of the shell's own texts, in the game's language. */
    static String text(String key) {
        return KRJniHelper.getLocalizedString(key, "Text/ShellText.plist");
    }

    static void log(String line) {
        System.err.println(line);
    }

    /** A build setting or a fact about the run, by name; empty when it is not set. */
    static String property(String name) {
        return System.getProperty("tarnwick." + name, "");
    }

    /** The engine's clock, in seconds since 1970. */
    static native double now();

    /** The program answers through {@link Dialogs#answered}. An empty caption leaves its button out. */
    static native void showDialog(int kind, String title, String message, String accept, String decline);

    static native void closeDialog();
}
