#pragma once

#include <string>

namespace tandoloop {

// Tells the Java side's analytics class which screens the player sees.
class GoogleAnalytics {
 public:
  static void setTrackerWithTrackingId(const std::string& id);
  static void sendScreen(const std::string& name);
};

}  // namespace tandoloop
