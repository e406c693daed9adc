package com.zornik.tandoloop;

import com.zornik.engine.EngineActivity;

/** The app: {@code java -jar build/tandoloop.jar [--verbose]}. The game calls its static methods by name. */
public final class Tandoloop extends EngineActivity {
  private static final int CANNOT_RUN = 1;
  private static final int BAD_USAGE = 2;

  private static Tandoloop instance;

  public Tandoloop(boolean verbose) {
    super("tandoloop_jni", verbose);
    instance = this;
  }

  public static void main(String[] options) {
    for (String option : options) {
      if (!option.equals("--verbose")) fail(BAD_USAGE, "unknown option '" + option + "' (try --verbose)");
    }
    try {
      new Tandoloop(options.length > 0).run();
    } catch (IllegalStateException | UnsatisfiedLinkError error) {
      fail(CANNOT_RUN, error.getMessage());
    }
  }

  /** The title screen hands over its back key. */
  static Tandoloop getInstance() {
    instance.finish();
    return logged("getInstance");
  }

  // There is no more-games button and no home-screen popup here: these only reach the log.

  static Tandoloop showMore() {
    return logged("showMore");
  }

  static Tandoloop hideMore() {
    return logged("hideMore");
  }

  static Tandoloop mainScreenTrue() {
    return logged("mainScreenTrue");
  }

  static Tandoloop mainScreenFalse() {
    return logged("mainScreenFalse");
  }

  static void call_multilang(String language) {
    logCall("call_multilang", language);
  }

  private static Tandoloop logged(String method) {
    logCall(method);
    return instance;
  }

  private static void fail(int status, String reason) {
    System.err.println("tandoloop: " + reason);
    System.exit(status);
  }
}
