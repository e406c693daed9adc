// All that the native library exports. javac declares these functions, from the classes' native methods.
#include "app/demo_class.h"
#include "com_zornik_engine_EngineRenderer.h"
#include "com_zornik_engine_EngineWindow.h"
#include "com_zornik_tandoloop_Bridge.h"
#include "hosts/identity.h"
#include "hosts/java/java_host.h"

using namespace tandoloop;

namespace {

// Set when the JVM loads the library, which comes before any native method can run, and needed by
// open() to build its JavaHost.
JavaVM* virtual_machine = nullptr;
// Each thread has its own, so only the one that opened the window can reach the game.
thread_local std::unique_ptr<JavaHost> open_host;

// A C++ exception must not unwind through the JVM, so it carries on as a Java one.
template <class Work>
auto guarded(JNIEnv* env, Work work) try {
  return work();
} catch (const std::exception& error) {
  // ThrowNew() only leaves the exception pending. Java sees it when the native function has
  // returned.
  env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
  // Java ignores this value while the exception is pending. It is 0 for a jint, null for a jobject
  // and nothing for work that returns void.
  return std::invoke_result_t<Work>();
}

// Call it inside guarded(), which turns the exception for a missing window into a Java one.
JavaHost& host() {
  if (!open_host) throw std::logic_error("this thread has no window open");
  return *open_host;
}

// `work` is a lambda that takes the app or a pointer to one of its methods, since std::invoke
// accepts both. The app is looked up inside the guard, so a failure there reaches Java too.
void with_app(JNIEnv* env, auto work) {
  guarded(env, [&] { std::invoke(work, host().app()); });
}

// Capturing by reference works here because guarded() runs the work before it returns.
void with_input(JNIEnv* env, auto method, auto... arguments) {
  with_app(env, [&](GameApplication& app) { std::invoke(method, app.engine().input, arguments...); });
}

// The app itself goes unused. Looking it up makes a report that comes without a window, or before
// the renderer has started, end in a Java exception instead of reaching `entry`.
void report(JNIEnv* env, auto entry, auto... arguments) {
  with_app(env, [&](GameApplication&) { entry(arguments...); });
}

}  // namespace

jint JNI_OnLoad(JavaVM* vm, void*) {
  virtual_machine = vm;
  return kJniVersion;
}

// EngineWindow

void Java_com_zornik_engine_EngineWindow_open(JNIEnv* env, jclass, jboolean verbose) {
  guarded(env, [&] {
    engine::sdl::log_to_stderr(kProgram, verbose);
    // The new host is complete before it replaces one that this thread still had open. If building
    // it throws, the earlier one stays.
    open_host = std::make_unique<JavaHost>(*virtual_machine);
  });
}

// Does nothing on a thread that has no window open, so a second close has no effect.
void Java_com_zornik_engine_EngineWindow_close(JNIEnv*, jclass) { open_host.reset(); }

jint Java_com_zornik_engine_EngineWindow_width(JNIEnv* env, jclass) {
  // Asks the machine and not the app, so it works before the renderer has started.
  return guarded(env, [] { return static_cast<jint>(host().machine().events().surface().width); });
}

jint Java_com_zornik_engine_EngineWindow_height(JNIEnv* env, jclass) {
  return guarded(env, [] { return static_cast<jint>(host().machine().events().surface().height); });
}

jobject Java_com_zornik_engine_EngineWindow_nextEvent(JNIEnv* env, jclass) {
  return guarded(env, [&] { return host().next_event(*env); });
}

void Java_com_zornik_engine_EngineWindow_showFile(JNIEnv* env, jclass, jstring name) {
  guarded(env, [&] { host().machine().show_file(to_string(*env, name)); });
}

// EngineRenderer

void Java_com_zornik_engine_EngineRenderer_start(JNIEnv* env, jclass, jint width, jint height) {
  // The first call also makes the app. Frames, input and reports that come earlier end in an
  // exception.
  guarded(env, [&] { host().start_renderer({static_cast<float>(width), static_cast<float>(height)}); });
}

void Java_com_zornik_engine_EngineRenderer_drawFrame(JNIEnv* env, jclass, jdouble elapsed) {
  with_app(env, [&](GameApplication& app) {
    // Time moves on first, so that the frame shows the state after `elapsed`.
    app.engine().director.advance(elapsed);
    app.engine().director.draw();
  });
}

void Java_com_zornik_engine_EngineRenderer_touchBegan(JNIEnv* env, jclass, jlong finger, jfloat x, jfloat y) {
  with_input(env, &engine::Input::touch_began, finger, engine::Point{x, y});
}

void Java_com_zornik_engine_EngineRenderer_touchMoved(JNIEnv* env, jclass, jlong finger, jfloat x, jfloat y) {
  with_input(env, &engine::Input::touch_moved, finger, engine::Point{x, y});
}

void Java_com_zornik_engine_EngineRenderer_touchEnded(JNIEnv* env, jclass, jlong finger, jfloat x, jfloat y) {
  with_input(env, &engine::Input::touch_ended, finger, engine::Point{x, y});
}

void Java_com_zornik_engine_EngineRenderer_cancelTouches(JNIEnv* env, jclass) {
  with_input(env, &engine::Input::cancel_all_touches);
}

void Java_com_zornik_engine_EngineRenderer_backKey(JNIEnv* env, jclass) {
  with_input(env, &engine::Input::back_key_pressed);
}

void Java_com_zornik_engine_EngineRenderer_enterBackground(JNIEnv* env, jclass) {
  with_app(env, &GameApplication::enter_background);
}

void Java_com_zornik_engine_EngineRenderer_enterForeground(JNIEnv* env, jclass) {
  with_app(env, &GameApplication::enter_foreground);
}

// Bridge

void Java_com_zornik_tandoloop_Bridge_ScaleMyView(JNIEnv* env, jclass, jstring percent) {
  // The percentage travels as text, as it does in the desktop host, which makes a string of its
  // number first.
  report(env, demoClass::ScaleMyView, to_string(*env, percent));
}

void Java_com_zornik_tandoloop_Bridge_isAdColonyAdAvailable(JNIEnv* env, jclass) {
  report(env, demoClass::isAdColonyAdAvailable);
}

void Java_com_zornik_tandoloop_Bridge_AdColonyVideoShown(JNIEnv* env, jclass) {
  report(env, demoClass::AdColonyVideoShown);
}

void Java_com_zornik_tandoloop_Bridge_saveShareCallback(JNIEnv* env, jclass) {
  // The answer to a save. The desktop host calls the same function itself, right after it shows
  // the file.
  report(env, demoClass::saveShareCallback);
}
