/*
 * Sends the tracker's id and the names of screens to the Java analytics class, one text per call,
 * and logs a method that can't be found instead of stopping the game.
 */
#include "app/google_analytics.h"

#include "app/java_side.h"
#include "engine/log.h"

namespace tandoloop {
namespace {

constexpr char kLogTag[] = "GoogleAnalyticsJni";

void call_analytics(const char* method, const std::string& text) {
  // call() gives false only for a method that wasn't found, so the log line below is reached in
  // that case alone.
  if (JavaSide::current->call(JavaCall::with_text(kAnalyticsClass, method, text))) return;
  engine::log_tagged(kLogTag, std::string("Failed to find static method of ") + method);
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
  call_analytics("setTrackerWithTrackingId", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
  engine::log_tagged(kLogTag, "called");
  call_analytics("sendScreen", name);
}

}  // namespace tandoloop
