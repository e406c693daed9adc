package com.zornik.tandoloop;

import java.io.PrintStream;
import java.lang.ref.WeakReference;

/**
 * Takes the real class's place, with one method that throws and one that is missing.
 *
 * <p>The JVM frees leaked local references when a native method returns. So it looks for them at the
 * next line that the Java side logs, which comes while the start entry is still running.
 */
final class Analytics {
  static void setTrackerWithTrackingId(String id) {
    RuntimeException failure = new RuntimeException("out of order");
    watch(new WeakReference<>(id), new WeakReference<>(failure));
    throw failure;
  }

  private static void watch(WeakReference<?> argument, WeakReference<?> failure) {
    PrintStream log = System.err;
    System.setErr(new PrintStream(log) {
      @Override
      public void println(String line) {
        System.setErr(log);
        System.gc();
        boolean released = argument.get() == null && failure.get() == null;
        log.println(released ? "references released" : "references leaked");
        log.println(line);
      }
    });
  }
}
