package com.zornik.tandoloop;

import com.zornik.engine.EngineActivity;

/** Where the game's screen views end. They reach the log, and nothing leaves the machine. */
final class Analytics {
  private Analytics() {}

  static void setTrackerWithTrackingId(String id) {
    EngineActivity.logCall("setTrackerWithTrackingId", id);
  }

  static void sendScreen(String name) {
    EngineActivity.logCall("sendScreen", name);
  }
}
