package com.pellory.tarnwick;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.function.Consumer;

/** The modal dialogs of the Java half. The program draws them over the game; here they wait their turn. */
final class Dialogs {
    /** Both lists are in the order of their twins in ShellDialog.h. */
    enum Kind { ALERT, WAITING, PURCHASE, VIDEO }

    enum Answer { ACCEPTED, DECLINED, FAILED }

    private record Dialog(
        Kind kind, String title, String message, String accept, String decline, Consumer<Answer> listener) {}

    /** The first one is on screen. */
    private static final Deque<Dialog> queue = new ArrayDeque<>();

    private Dialogs() {}

    /** The listener is called between frames. */
    static void ask(Kind kind, String title, String message, String accept, String decline, Consumer<Answer> listener) {
        queue.add(new Dialog(kind, title, message, accept, decline, listener));
        if (queue.size() == 1)
            showFirst();
    }

    static void alert(String title, String message, String button) {
        ask(Kind.ALERT, title, message, button.isEmpty() ? Shell.text("ShellOK") : button, "", answer -> {});
    }

    static void showWaitingScreen(String message) {
        dismissWaitingScreen();
        ask(Kind.WAITING, "", message, "", "", answer -> {});
    }

    static void dismissWaitingScreen() {
        if (!queue.isEmpty() && queue.peek().kind() == Kind.WAITING) {
            answered(Answer.DECLINED.ordinal());
        } else {
            queue.removeIf(dialog -> dialog.kind() == Kind.WAITING);
        }
    }

    static void answered(int answer) {
        Dialog dialog = queue.remove();
        Shell.closeDialog();
        Shell.post(() -> dialog.listener().accept(Answer.values()[answer]));
        if (!queue.isEmpty())
            showFirst();
    }

    private static void showFirst() {
        Dialog dialog = queue.element();
        Shell.showDialog(dialog.kind().ordinal(), dialog.title(), dialog.message(), dialog.accept(), dialog.decline());
    }
}
