package com.pellory.tarnwick;

/** Rewarded videos without a network behind them: a short, labelled stand-in that is always ready again. */
final class SampleVideos {
    private enum State { EMPTY, LOADING, READY, PLAYING }

    private static final int NO_NETWORK = 0;

    private static int network = NO_NETWORK;
    private static State state = State.EMPTY;
    private static boolean supplied = true;

    private SampleVideos() {}

    /** Stands in for the enabled network of the highest priority. Networks are numbered from 1. */
    static void start(int[] priorities, boolean[] enabled) {
        network = NO_NETWORK;
        for (int i = 0; i < priorities.length; ++i) {
            if (enabled[i] && (network == NO_NETWORK || priorities[i] > priorities[network - 1]))
                network = i + 1;
        }
        prepare();
    }

    /** Lets a script run out of videos. */
    static void setSupplied(boolean hasVideos) {
        supplied = hasVideos;
        if (!supplied && state != State.PLAYING)
            state = State.EMPTY;
        prepare();
    }

    static void prepare() {
        if (!supplied || network == NO_NETWORK || state != State.EMPTY)
            return;
        state = State.LOADING;
        Shell.post(() -> {
            if (state != State.LOADING)
                return;
            state = State.READY;
            KRJniHelper.videoAdsDidCache(network);
        });
    }

    static boolean isReady() {
        return state == State.READY;
    }

    static boolean show() {
        if (!isReady())
            return false;
        state = State.PLAYING;
        Shell.post(() -> KRJniHelper.videoAdsDidShow(network));
        Dialogs.ask(Dialogs.Kind.VIDEO, Shell.text("VideoTitle"), Shell.text("VideoMessage"), "",
            Shell.text("VideoSkip"), SampleVideos::finish);
        return true;
    }

    private static void finish(Dialogs.Answer answer) {
        state = State.EMPTY;
        if (answer == Dialogs.Answer.ACCEPTED)
            KRJniHelper.videoAdsCompleted(network);
        KRJniHelper.videoAdsDidDismiss(network);
        prepare();
    }
}
