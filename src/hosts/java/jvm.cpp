/*
 * Carries a described call to a static Java method over JNI, on the thread that asks. Jvm::invoke
 * does the work behind both public methods: it fetches the thread's environment, opens a frame for
 * local references, finds class and method, and passes at most one string. An empty optional means
 * that the method was never reached. A method that threw still counts as reached and gives an
 * empty string, so call() returns true for it.
 */
#include "hosts/java/jvm.h"

#include "engine/log.h"

namespace tandoloop {
namespace {

// Releases every local reference that was made while it lived.
class LocalFrame {
 public:
  // A failed push leaves an exception pending, which invoke clears before it gives up; there is
  // then no frame to pop.
  explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kCapacity) == JNI_OK) {}
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() {
    if (pushed_) env_.PopLocalFrame(nullptr);
  }

 private:
  static constexpr jint kCapacity = 4;

  JNIEnv& env_;
  bool pushed_;
};

// Whether the last call threw. The exception is dropped.
bool threw(JNIEnv& env) {
  if (!env.ExceptionCheck()) return false;
  env.ExceptionClear();
  return true;
}

}  // namespace

bool Jvm::call(const JavaCall& call) { return invoke(call).has_value(); }

std::string Jvm::device_language() {
  return invoke({kEngineActivityClass, "getDeviceLanguage", "()Ljava/lang/String;"}).value_or("");
}

std::optional<std::string> Jvm::invoke(const JavaCall& call) {
  void* attached = nullptr;
  if (vm_.GetEnv(&attached, kJniVersion) != JNI_OK) return std::nullopt;
  JNIEnv& env = *static_cast<JNIEnv*>(attached);
  const LocalFrame frame(env);
  if (threw(env)) return std::nullopt;

  const jclass owner = env.FindClass(call.class_path.c_str());
  if (threw(env)) return std::nullopt;
  const jmethodID method = env.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
  if (threw(env)) return std::nullopt;
  const jvalue argument{.l = call.argument ? env.NewStringUTF(call.argument->c_str()) : nullptr};
  if (threw(env)) return std::nullopt;

  jobject result = nullptr;
  if (call.signature.ends_with(")V")) {
    env.CallStaticVoidMethodA(owner, method, &argument);
  } else {
    result = env.CallStaticObjectMethodA(owner, method, &argument);
  }
  if (threw(env)) {
    engine::warn("the Java method " + call.method + " threw an exception");
    return "";
  }
  return call.signature.ends_with(")Ljava/lang/String;") ? to_string(env, static_cast<jstring>(result)) : "";
}

std::string to_string(JNIEnv& env, jstring text) {
  if (!text) return {};
  std::string result(env.GetStringUTFLength(text), '\0');
  // The region is counted in UTF-16 units, the buffer in bytes of modified UTF-8: "é" is one unit
  // and two bytes.
  env.GetStringUTFRegion(text, 0, env.GetStringLength(text), result.data());
  return result;
}

}  // namespace tandoloop
