// Both hosts go by the same names, and so share one store.
#pragma once

namespace tandoloop {

inline constexpr char kMaker[] = "Zornik";
inline constexpr char kTitle[] = "Tandoloop";
// What messages on stderr begin with.
inline constexpr char kProgram[] = "tandoloop";

}  // namespace tandoloop
