/*
 * Checks a key-value store that lives in a small text file of key=value lines closed by an "end"
 * line: what it reads back, what it warns of, and what a flush leaves on disk. Most tests put
 * something at a path in a scratch folder, open a Store on it, set a value, flush, and then
 * compare the file's bytes and the warnings heard. The warnings come through the process-wide log
 * sink, so a listener must exist before the step whose messages are counted. Failures are real
 * ones, made with links, pipes, locks and a file size limit.
 */
#include "engine/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <tuple>

#include "engine/files.h"
#include "support/file_size_limit.h"
#include "support/headless_game.h"

namespace tandoloop::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A file that can't be opened reads as an empty string, as the failed stream yields no characters.
// The test of failing writes relies on this where there is no file before or after.
std::string contents(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Directory iteration has no set order, so compare the result in order only where a single name is
// expected.
Names names_in(const Path& folder) {
  Names names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

// Hears the warnings for as long as it lives.
struct Warnings : Names {
  // The sink holds this object's address, so the object must stay where it was made. Its
  // destructor leaves an empty sink rather than the one before, so two of these must not overlap.
  Warnings() {
    set_log_sink([this](const LogLine& line) {
      if (line.level == LogLine::Level::kWarning) push_back(line.text);
    });
  }
  ~Warnings() { set_log_sink({}); }
};

TEST(Store, KeepsWhatWasFlushed) {
  const ScratchFolder folder;
  Store store(folder.path() / "store");
  store.set_bool("bool", true);
  store.set_int("int", -7);
  store.set_float("float", 0.91f);
  store.flush();
  // Set after the flush, so the second store must still read -7 although the first one is alive
  // and holds 8.
  store.set_int("int", 8);

  const Store again(folder.path() / "store");
  EXPECT_TRUE(again.get_bool("bool"));
  EXPECT_EQ(again.get_int("int"), -7);
  // Compared exactly: the text written for a float must have enough digits to give the same float
  // back.
  EXPECT_EQ(again.get_float("float"), 0.91f);
  EXPECT_EQ(again.get_int("absent"), 0);
  EXPECT_FALSE(again.has("absent"));
}

TEST(Store, KeepsTheWholeValuesOfADamagedOrOddFileSaysOnceWhatWasLostAndWritesBackOnlyThose) {
  // The two lengths sit on either side of the longest key that is kept: 64 characters pass, 65
  // make the line a lost one.
  const std::string long_key(64, 'k'), longer_key(65, 'k');
  std::string garbage;
  while (garbage.size() < (1 << 20)) garbage += "garbage\n";
  struct Case {
    std::string text;
    int key;
    int other;
    // What the one warning says, where the file is damaged.
    std::string lost;
    // What a flush writes, where it isn't the key and the other alone.
    std::string written;
  };
  // A last line without its newline is dropped even if it looks whole, since other=6 might be the
  // start of other=60. The 511 lost lines follow from the 4 KiB limit: the two good lines take 14
  // bytes, which leaves 4082, or 510 garbage lines of 8 bytes and a piece of 2 that counts as one
  // more.
  const Case cases[] = {
      {"key=5\nother=6\nend\n", 5, 6, ""},
      {"key=5\nother=6\n", 5, 6, "kept 2 values, lost its end"},
      {"key=5\nother=6", 5, 0, "kept 1 value, lost other, which was cut off, its end"},
      {"key=5\nother=x\nend\n", 5, 0, "kept 1 value, lost a line that holds no value"},
      {"key=5\n\xff\xfe\nother=6\nend\n", 5, 6, "kept 2 values, lost a line that holds no value"},
      {"=5\nother=6\nend\n", 0, 6, "kept 1 value, lost a line that holds no value"},
      {"", 0, 0, "kept 0 values, lost its end"},
      // Written on another system, or by hand.
      {"key=5\r\nother=6\r\nend\r\n", 5, 6, ""},
      {"key = 5\n  other\t=\t6 \nend\n", 5, 6, ""},
      // Keys that the game never gives are lost, and not written back.
      {"key=5\n\x01\x7f=7\na key=7\n\xc3\xa9=7\nother=6\nend\n", 5, 6,
       "kept 2 values, lost 3 lines that hold no value"},
      {"key=5\n" + long_key + "=7\n" + longer_key + "=7\nend\n", 5, 0,
       "kept 2 values, lost a line that holds no value", "key=5\n" + long_key + "=7\nend\n"},
      // Only the first few KiB are read, and what is lost there is counted.
      {"key=5\nother=6\n" + garbage, 5, 6,
       "kept 2 values, lost 511 lines that hold no value, all past its first 4 KiB"},
      {std::string(1 << 20, 'k') + "=5\nend\n", 0, 0,
       "kept 0 values, lost a line that holds no value, all past its first 4 KiB"},
  };
  const ScratchFolder folder;
  const Path file = folder.path() / "store";
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text.substr(0, 40));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens it. Opening it also empties what the previous case's flush wrote.
    std::ofstream(file) << each.text;
    {
      // Declared before the store, as the damage is reported when the store reads its file.
      const Warnings warnings;
      Store store(file);
      EXPECT_EQ(store.get_int("key"), each.key);
      EXPECT_EQ(store.get_int("other"), each.other);
      if (each.lost.empty()) {
        EXPECT_THAT(warnings, IsEmpty());
      } else {
        EXPECT_THAT(warnings, ElementsAre(file.string() + " is damaged; " + each.lost));
      }
      store.flush();
    }
    // A zero in the table stands for a key that is absent, so it gives no line here; with both
    // absent, the file is just its end line.
    std::string written = each.written;
    if (written.empty()) {
      if (each.key != 0) written += "key=" + std::to_string(each.key) + "\n";
      if (each.other != 0) written += "other=" + std::to_string(each.other) + "\n";
      written += "end\n";
    }
    EXPECT_EQ(contents(file), written);
  }
}

TEST(Store, AMissingFileReadsAsEmptyWithoutAWord) {
  const ScratchFolder folder;
  const Warnings warnings;
  EXPECT_EQ(Store(folder.path() / "store").get_int("key", 3), 3);
  EXPECT_THAT(warnings, IsEmpty());
}

TEST(Store, ANumberThatIsNoIntReadsAsTheValueGivenInstead) {
  const ScratchFolder folder;
  std::ofstream(folder.path() / "store") << "large=99999999999\nsmall=-99999999999\nhalf=0.5\nend\n";
  const Store store(folder.path() / "store");
  // The first two lie outside the range of a 32-bit int and the third has a fraction. None may be
  // clamped or cut: half reads as 7, not 0, and is still there as a float.
  for (const char* key : {"large", "small", "half", "absent"}) EXPECT_EQ(store.get_int(key, 7), 7) << key;
  EXPECT_EQ(store.get_float("half"), 0.5f);
}

// Writes a value into a pipe as soon as a reader opens it, so that a reader that waits for a writer doesn't
// wait for ever.
class PipeWriter {
 public:
  explicit PipeWriter(const Path& pipe)
      : thread_([this, pipe] {
          // A reader that opened without waiting may be gone again.
          sigset_t broken_pipe;
          // Writing to a pipe whose reader has gone raises SIGPIPE, which by default ends the
          // whole process. Blocked in this thread, it leaves the write to fail with an error,
          // which is ignored.
          sigemptyset(&broken_pipe);
          sigaddset(&broken_pipe, SIGPIPE);
          pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);
          while (!done_) {
            // Without O_NONBLOCK, this would wait for a reader and not see done_. With it, opening
            // a pipe that has no reader fails at once, and the loop tries again.
            const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (end < 0) continue;
            const std::string_view text = "key=5\nend\n";
            std::ignore = write(end, text.data(), text.size());
            close(end);
            return;
          }
        }) {}
  PipeWriter(const PipeWriter&) = delete;
  PipeWriter& operator=(const PipeWriter&) = delete;
  // The flag must be set before the join: if nobody opens the pipe, the thread ends only by seeing
  // it.
  ~PipeWriter() {
    done_ = true;
    thread_.join();
  }

 private:
  // Declared before the thread, so that it is initialised by the time the thread starts to read
  // it.
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

TEST(Store, ReadsOnlyARegularFileAndWritesOnlyItsOwn) {
  const auto link_to = [](const char* target) {
    return [=](const Path& file) { std::filesystem::create_symlink(target, file); };
  };
  struct Case {
    const char* name;
    std::function<void(const Path& file)> put;
    std::string refused;
    // Where the flush can't put the store in that place.
    std::string unwritable;
  };
  const std::string folder_in_the_way = std::generic_category().message(EISDIR);
  const Case cases[] = {
      {"an endless device", link_to("/dev/zero"), "a device, not a file"},
      {"a full device", link_to("/dev/full"), "a device, not a file"},
      {"a pipe", [](const Path& file) { mkfifo(file.c_str(), 0600); }, "a pipe, not a file"},
      {"a folder", [](const Path& file) { std::filesystem::create_directory(file); }, folder_in_the_way,
       folder_in_the_way},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const ScratchFolder folder;
    const Path file = folder.path() / "store.txt";
    each.put(file);
    const Warnings warnings;
    std::optional<Store> store;
    {
      // Made for every case, though it matters for the pipe alone. It is joined before the flush,
      // so it can't open what the store puts in that place.
      const PipeWriter writer(file);
      store.emplace(file);
    }
    // The writer offers key=5, so a store that read the pipe would have the key.
    EXPECT_FALSE(store->has("key"));
    store->set_int("key", 6);
    store->flush();
    Names expected{"cannot read " + file.string() + ": " + each.refused};
    if (!each.unwritable.empty()) {
      expected.push_back("cannot write " + file.string() + ": " + each.unwritable);
    } else {
      // The flush must have replaced the link or pipe with a regular file. Had it written through
      // a link to a device, this would read zeros without end.
      EXPECT_EQ(contents(file), "key=6\nend\n");
    }
    EXPECT_EQ(warnings, expected);
  }
}

TEST(Store, WarnsOnceOfAWriteThatFailsWithTheSystemsReasonAndKeepsTheOldFile) {
  const std::string no_such = std::generic_category().message(ENOENT),
                    no_folder = std::generic_category().message(ENOTDIR),
                    too_large = std::generic_category().message(EFBIG);
  struct Case {
    const char* name;
    // Gives the store's file.
    std::function<Path(const Path& folder)> put;
    std::string reason;
    bool limited = false;
  };
  const Case cases[] = {
      {"a folder gone", [](const Path& folder) { return folder / "gone/store.txt"; }, no_such},
      {"a file in the folder's place",
       [](const Path& folder) {
         std::ofstream(folder / "file") << "x";
         return folder / "file/store.txt";
       },
       no_folder},
      {"a disk that takes no more",
       [](const Path& folder) {
         std::ofstream(folder / "store.txt") << "key=1\nend\n";
         return folder / "store.txt";
       },
       too_large, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const ScratchFolder folder;
    const Path file = each.put(folder.path());
    const std::string before = contents(file);
    Store store(file);
    // Listening starts once the store is open, so that only what the flushes say is counted.
    const Warnings warnings;
    // Two different values give the second flush something new to write, and it must fail without
    // a second warning.
    for (const int value : {2, 3}) {
      std::optional<FileSizeLimit> limit;
      // Four bytes are fewer than the ten of "key=2\nend\n", so the write fails partway. The limit
      // ends with each round, before the files are checked.
      if (each.limited) limit.emplace(4);
      store.set_int("key", value);
      store.flush();
    }
    EXPECT_THAT(warnings, ElementsAre("cannot write " + file.string() + ": " + each.reason));
    EXPECT_EQ(contents(file), before);
    EXPECT_THAT(names_in(folder.path()), testing::Each(testing::Not(testing::EndsWith(".draft"))));
  }
}

TEST(Store, ClearsTheDraftsOfWritesThatWereCutShortAndWritesThroughNoLink) {
  struct Case {
    const char* name;
    std::string draft;
    bool is_written = false;
    bool is_link = false;
  };
  // Drafts left by any file's write are cleared, not just the store's own. Two stay: one that is
  // locked, which marks a write still going on, and a link.
  const Case cases[] = {
      {"a share that was killed", "Image_Save.png.4242.1.draft"},
      {"a store that was killed", "store.txt.4242.2.draft"},
      {"an older game's", "store.txt.draft"},
      {"another copy's, being written", "store.txt.4243.1.draft", true},
      {"a link where an older game's draft went", "store.txt.draft", false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const ScratchFolder folder;
    const Path draft = folder.path() / each.draft, elsewhere = folder.path() / "elsewhere";
    std::ofstream(elsewhere) << "mine";
    if (each.is_link) {
      std::filesystem::create_symlink(elsewhere, draft);
    } else {
      std::ofstream(draft) << "half";
    }
    const int writing = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock belongs to the open file, not to the process, so the store meets this lock as it
    // would another process's. It must be held until after the flush.
    if (each.is_written) flock(writing, LOCK_EX);
    Store store(folder.path() / "store.txt");
    store.set_int("key", 1);
    store.flush();
    close(writing);
    // Looks at the link itself rather than at what it points to.
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(draft)),
              each.is_written || each.is_link);
    EXPECT_EQ(contents(elsewhere), "mine");
    EXPECT_EQ(contents(folder.path() / "store.txt"), "key=1\nend\n");
  }
}

// As two copies of the game do that write one store at once.
TEST(Store, WritesThatOverlapEachPutAWholeFileInPlaceAndTheLastToEndStays) {
  const ScratchFolder folder;
  const Path file = folder.path() / "store.txt";
  Store mine(file);
  mine.set_int("key", 1);
  const Warnings warnings;
  // The store's whole flush runs inside the other write, after that one's draft is filled and
  // before it is put in place. The file therefore holds 1 within the callback and 2 after it. The
  // inner flush must also leave the outer draft alone, or the outer write would have nothing to
  // put in place.
  const std::error_code theirs = replace_file(file, [&](const Path& draft) {
    std::ofstream(draft) << "key=2\nend\n";
    mine.flush();
    EXPECT_EQ(Store(file).get_int("key"), 1);
    return true;
  });
  EXPECT_FALSE(theirs) << theirs.message();
  EXPECT_THAT(warnings, IsEmpty());
  EXPECT_EQ(Store(file).get_int("key"), 2);
  EXPECT_THAT(names_in(folder.path()), ElementsAre("store.txt"));
}

}  // namespace
}  // namespace tandoloop::test
