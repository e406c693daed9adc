#pragma once

#include <filesystem>

namespace tandoloop::test {

// The project's assets/.
std::filesystem::path assets_folder();

}  // namespace tandoloop::test
