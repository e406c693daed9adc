package com.zornik.engine;

import java.net.URISyntaxException;
import java.nio.file.Path;
import java.util.Locale;
import java.util.Queue;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.TimeUnit;

/** Loads a game's native library, and runs the game in a window. A process has one activity. */
public class EngineActivity {
  private static final Queue<Runnable> tasks = new ConcurrentLinkedQueue<>();
  private static boolean verbose;

  private final CompletableFuture<Void> closed = new CompletableFuture<>();
  private boolean finished;

  /** The library lies beside the jar. With {@code verbose}, the debug log goes to stderr. */
  protected EngineActivity(String library, boolean verbose) {
    EngineActivity.verbose = verbose;
    System.load(jar().resolveSibling(System.mapLibraryName(library)).toString());
  }

  /** Plays until it is finished or its window is closed. The caller becomes the drawing thread. */
  public void run() {
    EngineWindow.open(verbose);
    Runtime.getRuntime().addShutdownHook(new Thread(this::finishBeforeExit));
    try {
      startRenderer();
      while (!finished) handle(EngineWindow.nextEvent());
    } finally {
      EngineWindow.close();
      closed.complete(null);
    }
  }

  /** For the drawing thread. */
  public void finish() {
    finished = true;
  }

  /** Has a task run after the next frame. Any thread may call this. */
  public static void runOnDrawingThread(Runnable task) {
    tasks.add(task);
  }

  /** Opens a file of the writable folder in the system's viewer. For the drawing thread. */
  public static void showFile(String name) {
    EngineWindow.showFile(name);
  }

  /** Notes a call from the game in the debug log: the method's name, then its argument. */
  public static void logCall(String... call) {
    if (verbose) System.err.println("host: " + String.join(" ", call));
  }

  /** Called by the game: the device's two-letter language code. */
  static String getDeviceLanguage() {
    return Locale.getDefault().getLanguage();
  }

  /** Called by the game. There are no ads here. */
  static void showInterstitialAd() {
    logCall("showInterstitialAd");
  }

  void handle(Event event) {
    switch (event.kind()) {
      case FRAME -> drawFrame(event.elapsed());
      case TOUCH_BEGAN -> EngineRenderer.touchBegan(event.finger(), event.x(), event.y());
      case TOUCH_MOVED -> EngineRenderer.touchMoved(event.finger(), event.x(), event.y());
      case TOUCH_ENDED -> EngineRenderer.touchEnded(event.finger(), event.x(), event.y());
      case FOCUS_LOST -> EngineRenderer.cancelTouches();
      case BACK_KEY -> EngineRenderer.backKey();
      case BACKGROUND -> EngineRenderer.enterBackground();
      case FOREGROUND -> EngineRenderer.enterForeground();
      case CONTEXT_LOST -> startRenderer();
      case QUIT -> finish();
    }
  }

  // A signal would otherwise take the libraries down in the middle of a frame. A minimised game sleeps,
  // and is not waited for long.
  private void finishBeforeExit() {
    runOnDrawingThread(this::finish);
    closed.completeOnTimeout(null, 2, TimeUnit.SECONDS).join();
  }

  private static void startRenderer() {
    EngineRenderer.start(EngineWindow.width(), EngineWindow.height());
  }

  private static void drawFrame(double elapsed) {
    EngineRenderer.drawFrame(elapsed);
    for (Runnable task; (task = tasks.poll()) != null; ) task.run();
  }

  private static Path jar() {
    try {
      return Path.of(EngineActivity.class.getProtectionDomain().getCodeSource().getLocation().toURI());
    } catch (URISyntaxException error) {
      throw new IllegalStateException("cannot tell where the game is", error);
    }
  }
}
