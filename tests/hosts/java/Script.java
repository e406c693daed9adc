package com.zornik.engine;

import com.zornik.tandoloop.Bridge;
import com.zornik.tandoloop.Tandoloop;
import java.util.concurrent.CompletableFuture;

/** Plays the steps on its command line on a stepped clock, and prints each as "> step". */
final class Script {
  private static final double FRAME = 4 / 60.0;

  private final EngineActivity activity = new Tandoloop(true);

  public static void main(String[] steps) {
    Script script = new Script();
    EngineActivity.runOnDrawingThread(() -> {
      for (String step : steps) {
        System.err.println("> " + step);
        script.play(step.split(" "));
      }
    });
    script.activity.run();
  }

  private void play(String[] step) {
    switch (step[0]) {
      case "wait" -> letPass(Double.parseDouble(step[1]));
      case "tap" -> tap(Float.parseFloat(step[1]), Float.parseFloat(step[2]));
      case "banner" -> elsewhere(() -> Bridge.reportBanner(step.length > 1 ? step[1] : null));
      case "video-available" -> elsewhere(Bridge::reportVideoAvailable);
      case "video-shown" -> elsewhere(Bridge::reportVideoShown);
      case "trespass" -> elsewhere(EngineRenderer::backKey);
      default -> activity.handle(new Event(step[0], 0, 0, 0, 0));
    }
  }

  private void letPass(double seconds) {
    for (; seconds > 0; seconds -= FRAME) activity.handle(new Event(Event.Kind.FRAME, 0, 0, 0, FRAME));
  }

  /** In design units. */
  private void tap(float x, float y) {
    float across = x / 768 * EngineWindow.width();
    float down = (1 - y / 1024) * EngineWindow.height();
    for (String kind : new String[] {"TOUCH_BEGAN", "TOUCH_MOVED", "TOUCH_ENDED"}) {
      activity.handle(new Event(kind, 1, across, down, 0));
    }
  }

  /** On another thread than the drawing thread. */
  private void elsewhere(Runnable call) {
    CompletableFuture.runAsync(call).exceptionally(error -> {
      System.err.println("refused: " + error.getMessage());
      return null;
    }).join();
    letPass(FRAME);
  }
}
