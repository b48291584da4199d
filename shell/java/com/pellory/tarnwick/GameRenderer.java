package com.pellory.tarnwick;

/** Starts the game on the first drawing surface, and has it reload its graphics on each later one. */
final class GameRenderer {
    private GameRenderer() {}

    static void onSurfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    private static native void nativeInit(int width, int height);
}
