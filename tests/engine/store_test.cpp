#include "engine/store.h"

#include <fstream>

#include "support/headless_game.h"

namespace tandoloop::test {
namespace {

TEST(Store, KeepsWhatWasFlushed) {
  const ScratchFolder folder;
  Store store(folder.path() / "store");
  store.set_bool("bool", true);
  store.set_int("int", -7);
  store.set_float("float", 0.91f);
  store.flush();
  store.set_int("int", 8);

  const Store again(folder.path() / "store");
  EXPECT_TRUE(again.get_bool("bool"));
  EXPECT_EQ(again.get_int("int"), -7);
  EXPECT_EQ(again.get_float("float"), 0.91f);
  EXPECT_EQ(again.get_int("absent"), 0);
}

TEST(Store, DamagedFileReadsAsEmpty) {
  const ScratchFolder folder;
  for (const char* text : {"key=5\n", "key=5\nother=x\nend\n", "key=5\n\xff\xfe\nend\n", ""}) {
    std::ofstream(folder.path() / "store") << text;
    EXPECT_EQ(Store(folder.path() / "store").get_int("key"), 0) << text;
  }
}

TEST(Store, FullDiskWarnsOnceAndKeepsTheOldFile) {
  const ScratchFolder folder;
  Store store(folder.path() / "store");
  store.set_int("key", 1);
  store.flush();

  Names warnings;
  set_log_sink([&](const LogLine& line) { warnings.push_back(line.text); });
  for (const int value : {2, 3}) {
    std::filesystem::create_symlink("/dev/full", folder.path() / "store.draft");
    store.set_int("key", value);
    store.flush();
  }
  set_log_sink({});
  EXPECT_THAT(warnings, testing::ElementsAre(testing::StartsWith("cannot write")));
  EXPECT_EQ(Store(folder.path() / "store").get_int("key"), 1);
}

}  // namespace
}  // namespace tandoloop::test
