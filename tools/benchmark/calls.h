// Lists the calls to draw that reach SDL, as they are made: which texture, how it blends, and where.
#pragma once

#include <string>
#include <vector>

namespace bench {

// From now on, lists each call. Until then nothing is listed, which costs the calls nothing.
void list_calls();
// Says what was listed since the last time, a call a line, and starts a fresh list.
std::vector<std::string> take_calls();

}  // namespace bench
