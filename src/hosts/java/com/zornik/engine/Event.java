package com.zornik.engine;

/** Something that happened to the window. A touch has a finger and a place, a frame its seconds. */
record Event(Kind kind, long finger, float x, float y, double elapsed) {
  enum Kind {
    FRAME,
    TOUCH_BEGAN,
    TOUCH_MOVED,
    TOUCH_ENDED,
    FOCUS_LOST,
    BACK_KEY,
    BACKGROUND,
    FOREGROUND,
    CONTEXT_LOST,
    QUIT
  }

  /** What the native window calls. */
  Event(String kind, long finger, float x, float y, double elapsed) {
    this(Kind.valueOf(kind), finger, x, y, elapsed);
  }
}
