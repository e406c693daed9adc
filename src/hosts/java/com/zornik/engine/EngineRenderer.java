package com.zornik.engine;

/** The running game, as the drawing thread drives it. */
final class EngineRenderer {
  private EngineRenderer() {}

  /** The first call launches the game. A later one, after a lost context, leaves the scene alone. */
  static native void start(int width, int height);

  /** Lets some seconds pass, and draws. */
  static native void drawFrame(double elapsed);

  /** Touches are in pixels of the surface, from its top left corner. */
  static native void touchBegan(long finger, float x, float y);

  static native void touchMoved(long finger, float x, float y);

  static native void touchEnded(long finger, float x, float y);

  static native void cancelTouches();

  static native void backKey();

  static native void enterBackground();

  static native void enterForeground();
}
