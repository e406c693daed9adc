#pragma once

#include <jni.h>

#include "app/java_side.h"

namespace tandoloop {

inline constexpr jint kJniVersion = JNI_VERSION_1_4;

// The Java side in a real virtual machine, for a thread that Java has called into. Each call looks its method
// up anew, and leaves no reference and no pending exception behind.
class Jvm : public JavaSide {
 public:
  explicit Jvm(JavaVM& vm) : vm_(vm) {}

  // A method that throws costs a warning.
  bool call(const JavaCall& call) override;
  // Asks the engine's activity. Empty when it doesn't answer.
  std::string device_language();

 private:
  // Nothing when the method can't be found; else the text that it returned, if it returned one.
  std::optional<std::string> invoke(const JavaCall& call);

  JavaVM& vm_;
};

// Null counts as empty.
std::string to_string(JNIEnv& env, jstring text);

}  // namespace tandoloop
