package com.zornik.engine;

/** The one window. The thread that opens it is the drawing thread, and no other reaches the game. */
final class EngineWindow {
  private EngineWindow() {}

  /** Throws IllegalStateException, with a line for the player, without assets or without a display. */
  static native void open(boolean verbose);

  /** Ends the game with the window. */
  static native void close();

  /** The size of the surface that touches are placed on. */
  static native int width();

  static native int height();

  /** Sleeps until there is something to do. */
  static native Event nextEvent();

  /** Opens a file of the writable folder in the system's viewer. */
  static native void showFile(String name);
}
