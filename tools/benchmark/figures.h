// How the benchmark's programs measure, and report: one "name value" a line.
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace bench {

inline double milliseconds_for(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.at((values.size() - 1) * percent / 100);
}

// This process's memory in MiB: "VmRSS:" now, or "VmHWM:" at its peak.
inline double memory(const std::string& kind) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == kind) status >> kibibytes;
  }
  return kibibytes / 1024;
}

inline void report(const std::string& name, const auto& value) { std::cout << name << ' ' << value << '\n'; }

}  // namespace bench
