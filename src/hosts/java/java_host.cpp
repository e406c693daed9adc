/*
 * Joins the game to a Java program that runs the loop. The machine is there from the constructor
 * on, so events can be fetched early, while the app is made when the renderer first starts.
 */
#include "hosts/java/java_host.h"

#include <dlfcn.h>

#include "app/design.h"
#include "hosts/identity.h"

namespace tandoloop {
namespace {

// The running program is the JVM, which is nowhere near the assets. This library is.
Path library_folder() {
  Dl_info library{};
  // dladdr() finds the library that holds an address, here this function's own, and gives 0 if
  // there is none.
  if (!dladdr(reinterpret_cast<void*>(&library_folder), &library)) return ".";
  return std::filesystem::canonical(library.dli_fname).parent_path();
}

const char* java_name(sdl::Event::Kind kind) {
  switch (kind) {
    using enum sdl::Event::Kind;
    case kFrame: return "FRAME";
    case kTouchBegan: return "TOUCH_BEGAN";
    case kTouchMoved: return "TOUCH_MOVED";
    case kTouchEnded: return "TOUCH_ENDED";
    case kFocusLost: return "FOCUS_LOST";
    case kBackKey: return "BACK_KEY";
    case kBackground: return "BACKGROUND";
    case kForeground: return "FOREGROUND";
    case kContextLost: return "CONTEXT_LOST";
    case kQuit: break;
  }
  return "QUIT";
}

}  // namespace

JavaHost::JavaHost(JavaVM& vm)
    : jvm_(vm), machine_({kMaker, kTitle, kDesignSize, std::nullopt, library_folder()}) {}

void JavaHost::start_renderer(Size surface) {
  // A later start keeps the app and its state, and starts just its renderer again.
  if (!app_) app_.emplace(machine_.platform([this] { return jvm_.device_language(); }), jvm_);
  app_->start_renderer(surface);
}

GameApplication& JavaHost::app() {
  if (!app_) throw std::logic_error("the renderer has not been started");
  return *app_;
}

jobject JavaHost::next_event(JNIEnv& env) {
  const sdl::Event event = machine_.events().next();
  const jclass type = env.FindClass("com/zornik/engine/Event");
  // Each step needs the one before, as JNI forbids such calls while an exception is pending. After
  // a failure the null result leaves that exception to Java.
  const jmethodID constructor = type ? env.GetMethodID(type, "<init>", "(Ljava/lang/String;JFFD)V") : nullptr;
  const jstring kind = constructor ? env.NewStringUTF(java_name(event.kind)) : nullptr;
  if (!kind) return nullptr;
  // Variable arguments aren't checked against the signature, so their order and types must match
  // it, and `finger` has to be a jlong.
  return env.NewObject(type, constructor, kind, jlong{event.finger}, event.at.x, event.at.y, event.elapsed);
}

}  // namespace tandoloop
