/*
 * Turns the TANDOLOOP_ASSETS macro into the path under which the tests find the assets.
 */
#include "support/assets_folder.h"

namespace tandoloop::test {

std::filesystem::path assets_folder() { return TANDOLOOP_ASSETS; }

}  // namespace tandoloop::test
