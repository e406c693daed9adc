#pragma once

#include <optional>
#include <string>

namespace tandoloop {

inline constexpr char kActivityClass[] = "com/zornik/tandoloop/Tandoloop";
inline constexpr char kBridgeClass[] = "com/zornik/tandoloop/Bridge";
inline constexpr char kAnalyticsClass[] = "com/zornik/tandoloop/Analytics";
inline constexpr char kEngineActivityClass[] = "com/zornik/engine/EngineActivity";

// A call of a static Java method that takes one text or nothing. What it returns is dropped.
struct JavaCall {
  std::string class_path;
  std::string method;
  std::string signature;
  std::optional<std::string> argument;

  static JavaCall with_text(const char* class_path, const char* method, const std::string& text) {
    return {class_path, method, "(Ljava/lang/String;)V", text};
  }
};

// The app around the game. Each host has its own.
class JavaSide {
 public:
  virtual ~JavaSide() = default;

  // Makes the call. When the method can't be found it does nothing, and gives false.
  virtual bool call(const JavaCall& call) = 0;

  // The one that the game talks to, set by the application object.
  static inline JavaSide* current = nullptr;
};

}  // namespace tandoloop
