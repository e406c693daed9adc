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

TEST(Store, KeepsTheWholeValuesOfADamagedFileAndSaysOnceWhatWasLost) {
  struct Case {
    const char* text;
    int key;
    int other;
    bool damaged;
  };
  const Case cases[] = {
      {"key=5\nother=6\nend\n", 5, 6, false},
      {"key=5\nother=6\n", 5, 6, true},
      {"key=5\nother=6", 5, 0, true},
      {"key=5\nother=x\nend\n", 5, 0, true},
      {"key=5\n\xff\xfe\nother=6\nend\n", 5, 6, true},
      {"=5\nother=6\nend\n", 0, 6, true},
      {"", 0, 0, true},
  };
  const ScratchFolder folder;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    std::ofstream(folder.path() / "store") << each.text;
    Names warnings;
    set_log_sink([&](const LogLine& line) { warnings.push_back(line.text); });
    const Store store(folder.path() / "store");
    set_log_sink({});
    EXPECT_EQ(store.get_int("key"), each.key);
    EXPECT_EQ(store.get_int("other"), each.other);
    EXPECT_THAT(warnings, testing::SizeIs(each.damaged ? 1 : 0));
  }
}

TEST(Store, AMissingFileReadsAsEmptyWithoutAWord) {
  const ScratchFolder folder;
  Names warnings;
  set_log_sink([&](const LogLine& line) { warnings.push_back(line.text); });
  EXPECT_EQ(Store(folder.path() / "store").get_int("key", 3), 3);
  set_log_sink({});
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST(Store, ANumberThatIsNoIntReadsAsTheValueGivenInstead) {
  const ScratchFolder folder;
  std::ofstream(folder.path() / "store") << "large=99999999999\nsmall=-99999999999\nhalf=0.5\nend\n";
  const Store store(folder.path() / "store");
  for (const char* key : {"large", "small", "half", "absent"}) EXPECT_EQ(store.get_int(key, 7), 7) << key;
  EXPECT_EQ(store.get_float("half"), 0.5f);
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
