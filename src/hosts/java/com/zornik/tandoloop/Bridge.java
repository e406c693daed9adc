package com.zornik.tandoloop;

import com.zornik.engine.EngineActivity;

/** Sharing, and the app's reports. Any thread may report: the game hears it on its drawing thread. */
public final class Bridge {
  private Bridge() {}

  /** The height that a banner leaves to the game, in percent. */
  public static void reportBanner(String percent) {
    EngineActivity.runOnDrawingThread(() -> ScaleMyView(percent));
  }

  public static void reportVideoAvailable() {
    EngineActivity.runOnDrawingThread(Bridge::isAdColonyAdAvailable);
  }

  public static void reportVideoShown() {
    EngineActivity.runOnDrawingThread(Bridge::AdColonyVideoShown);
  }

  /** Called by the game, with the name of a picture in its writable folder. */
  static void SaveImageAndroidJNI(String picture) {
    EngineActivity.logCall("SaveImageAndroidJNI", picture);
    EngineActivity.showFile(picture);
    EngineActivity.runOnDrawingThread(Bridge::saveShareCallback);
  }

  private static native void ScaleMyView(String percent);

  private static native void isAdColonyAdAvailable();

  private static native void AdColonyVideoShown();

  private static native void saveShareCallback();
}
