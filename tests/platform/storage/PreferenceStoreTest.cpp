/*
 * Runs a preference store against real temporary folders and checks what it holds in memory,
 * leaves on disk and logs. A typical test opens a store, sets values and flushes, then opens a
 * second store on the same folder to see what a restart would read. Faults come in through
 * subclasses of StorageFileSystem passed to the store, which fail a chosen step or write slowly
 * enough for a child process to be killed halfway. Log checks cover the lines since a LogCapture
 * was declared or last cleared, so its place among the statements matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StorageFileSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Step = StorageFileSystem::Step;

// The real file system, with one chosen step of the atomic write failing.
class FailingFileSystem : public StorageFileSystem {
public:
    // Empty lets every step through. Tests change it between two flushes of one store, so the
    // store has to keep using this very object and not a copy.
    std::optional<Step> failAt;
    bool everyNameTaken = false;

    // With everyNameTaken set, the disk is not touched and error is not filled: the answer is
    // Taken for whatever name is tried.
    MoveStatus MoveIfFree(const std::string& from, const std::string& to, std::string& error) override {
        return everyNameTaken ? MoveStatus::Taken : StorageFileSystem::MoveIfFree(from, to, error);
    }

    std::FILE* OpenForWrite(const std::string& path, std::string& error) override {
        if (Fails(Step::Open, error)) return nullptr;
        return StorageFileSystem::OpenForWrite(path, error);
    }
    bool Write(std::FILE* file, std::string_view data, std::string& error) override {
        // A short write: half the text reaches the temporary file.
        if (failAt == Step::Write) StorageFileSystem::Write(file, data.substr(0, data.size() / 2), error);
        // Fails runs after the half write, so its text replaces any error from that write, and the
        // && then keeps the full text out. A 10-byte text leaves 5 bytes in the file.
        return !Fails(Step::Write, error) && StorageFileSystem::Write(file, data, error);
    }
    bool Flush(std::FILE* file, std::string& error) override {
        return !Fails(Step::Flush, error) && StorageFileSystem::Flush(file, error);
    }
    bool Sync(std::FILE* file, std::string& error) override {
        return !Fails(Step::Sync, error) && StorageFileSystem::Sync(file, error);
    }
    bool Close(std::FILE* file, std::string& error) override {
        // fclose releases the stream even when it reports an error.
        const bool closed = StorageFileSystem::Close(file, error);
        // The real close has already run here, so an injected failure leaks no stream, and the
        // injected text is the last one put into error.
        return !Fails(Step::Close, error) && closed;
    }
    // The fault strikes before the real rename, so the previous store file is still in place when
    // this step fails.
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        return !Fails(Step::Rename, error) && StorageFileSystem::Rename(from, to, error);
    }
    bool SyncFolder(const std::string& path, std::string& error) override {
        return !Fails(Step::SyncFolder, error) && StorageFileSystem::SyncFolder(path, error);
    }

private:
    // An empty failAt is unequal to every step, so the result is false and error stays as it was.
    // Error is written only for the chosen step.
    bool Fails(Step step, std::string& error) {
        if (failAt != step) return false;
        error = "injected fault";
        return true;
    }
};

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs this writable string, which
        // afterwards holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "kelvaro-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(dir, ec);
    }

    std::string StorePath() const { return (dir / PreferenceStore::FILE_NAME).string(); }

    // Replaces whatever the file held. The stream closes when the function returns, so the text is
    // on disk before a store opens it.
    void WriteStoreFile(const std::string& text) const {
        std::ofstream out(StorePath(), std::ios::binary);
        out << text;
    }

    // A file that cannot be opened reads as empty text, so a test that cares about existence has
    // to check it separately.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string ReadStoreFile() const { return ReadFile(StorePath()); }
    // The n-th file an unreadable store was kept aside as.
    std::string AsidePath(int n) const { return StorePath() + ".unreadable-" + std::to_string(n); }

    // Folder iteration has no fixed order, so the names are sorted and expected lists must be in
    // sorted order too. Links and subfolders are listed as well as files.
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

TEST_F(PreferenceStoreTest, TextsSurviveFlushAndReopen) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"Kelvaro_user_state", R"({"formatVersion":1,"language":null,"collections":[{"id":"r1"}]})"},
        {"quotes", "say \"hi\" and 'bye' \\ back\\slash"},
        {"unicode", "Ünïcödé · Привет · 警察局 · ตำรวจ · 🚓"},
        {"controls", std::string("line\nbreak\ttab\r\x01", 15)},
        {"empty", ""},
        {"Rating_1.0", "true"},
        {"ключ 🔑", "value under a unicode key"},
    };
    {
        LogCapture log;
        PreferenceStore store;
        store.Open(dir.string());
        for (const auto& [key, value] : entries) store.Set(key, value);
        EXPECT_TRUE(log.lines().empty()) << "well-formed UTF-8 is not reported";
        // Set and deleted before the flush, so the key must not reach the file. The size check on
        // the parsed document would count it if it did.
        store.Set("deleted", "gone");
        store.Delete("deleted");
        ASSERT_TRUE(store.Flush());
    }
    // The file is a JSON object of strings that any reader can take.
    const auto document = nlohmann::json::parse(ReadStoreFile());
    ASSERT_TRUE(document.is_object());
    EXPECT_EQ(document.size(), entries.size());

    PreferenceStore reopened;
    reopened.Open(dir.string());
    EXPECT_EQ(reopened.size(), entries.size());
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(reopened.Has(key)) << key;
        // No entry holds the text "fallback", so a lost key cannot pass for a stored one, not even
        // for the entry whose value is empty.
        EXPECT_EQ(reopened.Get(key, "fallback"), value) << key;
    }
    EXPECT_FALSE(reopened.Has("deleted"));
    EXPECT_EQ(reopened.Get("deleted", "fallback"), "fallback");
    EXPECT_EQ(reopened.Get("deleted"), "");
}

// The first flush puts three entries on disk, so the second has to replace them. The file is
// expected to stay as an empty JSON object, not to vanish.
TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheFileToo) {
    PreferenceStore store;
    store.Open(dir.string());
    store.Set("Kelvaro_user_state", "{}");
    store.Set("Rating_1", "1");
    store.Set("BANNER", "x");
    ASSERT_TRUE(store.Flush());
    store.DeleteAll();
    EXPECT_EQ(store.size(), 0u);
    ASSERT_TRUE(store.Flush());

    PreferenceStore reopened;
    reopened.Open(dir.string());
    EXPECT_EQ(reopened.size(), 0u);
    EXPECT_EQ(nlohmann::json::parse(ReadStoreFile()), nlohmann::json::object());
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    struct Case {
        std::string name;
        std::string contents;
        std::string reason;  // part of the log line
    };
    // The too-deep case is balanced, valid JSON made of 600 nested arrays. Expecting the depth as
    // the reason, and not "array, not an object", means depth is judged before the kind of the top
    // value.
    const std::vector<Case> cases = {
        {"garbage", "\x89PNG\r\n\x1a\n binary", "not valid JSON"},
        {"truncated", R"({"a": "1", "b": "tw)", "not valid JSON"},
        {"empty", "", "empty"},
        {"array", R"(["a", "b"])", "array, not an object"},
        {"bare text", R"("just text")", "string, not an object"},
        {"too deep", std::string(600, '[') + std::string(600, ']'), "nested deeper than"},
        {"invalid utf-8", "{\"a\": \"\xff\xfe\"}", "not valid JSON"},
    };
    // The folder is shared by all cases and earlier set-aside files stay in it, so the number
    // rises with each case: the third one must end up as ".unreadable-3".
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        WriteStoreFile(c.contents);
        LogCapture log;
        PreferenceStore store;
        store.Open(dir.string());
        EXPECT_EQ(store.size(), 0u);

        const std::string aside = AsidePath(n);
        ASSERT_TRUE(fs::exists(aside));
        // The damaged file is moved, not copied, which leaves the store's own name free for the
        // next save.
        EXPECT_FALSE(fs::exists(StorePath()));
        EXPECT_EQ(ReadFile(aside), c.contents);

        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(StorePath()), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(aside), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;

        // The store goes on and saves afresh.
        store.Set("k", "v");
        EXPECT_TRUE(store.Flush());
        fs::remove(StorePath());
    }
}

TEST_F(PreferenceStoreTest, AnEntryOfAnotherKindIsSetAsideWithItsFileAndTheRestIsKept) {
    struct Case {
        std::string name;
        std::string contents;
        std::string reason;
        std::size_t kept;  // entries still in the store, and written back at once
    };
    // In the first case "a" is a string and stays, while "count" is a number and is dropped, so
    // one entry is kept. In the last case the only value is an object, so none is left.
    const std::vector<Case> cases = {
        {"number value", R"({"a": "1", "count": 3})", "\"count\" is a number", 1},
        {"null value", R"({"a": null, "b": "2"})", "\"a\" is a null", 1},
        {"nested value", R"({"a": {"b": "c"}})", "\"a\" is a object", 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        WriteStoreFile(c.contents);
        LogCapture log;
        PreferenceStore store;
        store.Open(dir.string());
        EXPECT_EQ(store.size(), c.kept);
        EXPECT_EQ(log.Count(c.reason), 1u);
        EXPECT_EQ(log.Count("kept every other entry"), 1u);
        // Nothing is lost: the whole file is kept aside, and the usable entries are saved again.
        EXPECT_EQ(ReadFile(AsidePath(n)), c.contents);
        // No Flush has been called, so what the second store reads must have been written by Open
        // itself. With nothing kept, the test makes no claim about a store file.
        if (c.kept > 0) {
            PreferenceStore reopened;
            reopened.Open(dir.string());
            EXPECT_EQ(reopened.size(), c.kept);
        }
        fs::remove(StorePath());
    }
}

TEST_F(PreferenceStoreTest, FailedStepLeavesPreviousSaveWhole) {
    const std::vector<Step> steps = {Step::Open,  Step::Write,  Step::Flush,     Step::Sync,
                                     Step::Close, Step::Rename, Step::SyncFolder};
    for (const Step step : steps) {
        SCOPED_TRACE(EnumName(step));
        // Removes the folder itself, so each step starts without files from the one before. Open
        // creates the folder again.
        fs::remove_all(dir);
        FailingFileSystem files;
        PreferenceStore store(files);
        store.Open(dir.string());
        store.Set("progress", "first save");
        ASSERT_TRUE(store.Flush());
        const std::string previous = ReadStoreFile();

        // The fault is switched on only after a good first save, so there is a previous file that
        // the failing save could damage.
        files.failAt = step;
        store.Set("progress", "second save");
        LogCapture log;
        const bool saved = store.Flush();
        // With SyncFolder failing, the new text is already under the final name, so Flush reports
        // success and a reopened store reads "second save". With Rename failing, Flush returns
        // false and "first save" is still read.
        const bool renamed = step == Step::SyncFolder;  // the folder sync comes after the rename
        EXPECT_EQ(saved, renamed);
        EXPECT_EQ(FilesInDir(), std::vector<std::string>{PreferenceStore::FILE_NAME}) << "no temporary file is left";
        {
            PreferenceStore fresh;
            fresh.Open(dir.string());
            EXPECT_EQ(fresh.Get("progress"), renamed ? "second save" : "first save");
        }
        if (!renamed) {
            // Compares the bytes as well as the value: a failed save must not even rewrite the old
            // file.
            EXPECT_EQ(ReadStoreFile(), previous);
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(EnumName(step)), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find("injected fault"), std::string::npos);

        // That flush counted as done, so no unsaved value is left to retry.
        if (renamed) continue;
        // Repeated failures are not logged again; the values wait in memory for a working save.
        log.Clear();
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(log.lines().empty());
        files.failAt.reset();
        // Nothing is set between the failures and this flush, so the store must still regard the
        // value as unsaved after a failed attempt.
        EXPECT_TRUE(store.Flush());
        PreferenceStore fresh;
        fresh.Open(dir.string());
        EXPECT_EQ(fresh.Get("progress"), "second save");
    }
}

TEST_F(PreferenceStoreTest, LeftoverTemporaryFilesAreRemovedOnOpen) {
    WriteStoreFile(R"({"progress": "whole"})");
    // Two different suffixes show that cleanup goes by the common start of the name. The cut-off
    // text in them must not win over the whole store file, and other.txt must survive.
    for (const char* leftover : {"preferences.json.tmp-123", "preferences.json.tmp-9"}) {
        std::ofstream(dir / leftover) << R"({"progress": "half wri)";
    }
    std::ofstream(dir / "other.txt") << "not ours";
    PreferenceStore store;
    store.Open(dir.string());
    EXPECT_EQ(store.Get("progress"), "whole");
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"other.txt", PreferenceStore::FILE_NAME}));
}

TEST_F(PreferenceStoreTest, MissingFolderIsCreated) {
    const fs::path nested = dir / "a" / "b";
    PreferenceStore store;
    store.Open(nested.string());
    EXPECT_TRUE(store.isPersistent());
    store.Set("k", "v");
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(fs::exists(nested / PreferenceStore::FILE_NAME));
}

TEST_F(PreferenceStoreTest, UnusableFolderKeepsValuesInMemoryAndLogsOnce) {
    std::ofstream(dir / "plain-file") << "x";
    fs::create_directories(dir / "locked" / "inner");
    struct Case {
        const char* name;
        fs::path folder;
        bool needsPermissions;  // the super-user searches any folder
    };
    // A name of 300 characters exceeds the 255 bytes that common file systems allow for one name,
    // and 5000 exceeds the 4096 bytes Linux allows for a whole path.
    const Case cases[] = {
        {"under a plain file", dir / "plain-file" / "prefs", false},
        {"a name too long", dir / std::string(300, 'n'), false},
        {"a path too long", dir / fs::path(std::string(5000, 'n')) / "prefs", false},
        {"under a folder that cannot be searched", dir / "locked" / "inner" / "prefs", true},
    };
    // Done only after the inner folder exists, since nothing can be created below "locked" once
    // its permissions are gone.
    fs::permissions(dir / "locked", fs::perms::none);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && geteuid() == 0) continue;
        LogCapture log;
        PreferenceStore store;
        store.Open(c.folder.string());
        EXPECT_FALSE(store.isPersistent());
        store.Set("k", "v");
        EXPECT_FALSE(store.Flush());
        // The second failing flush is there for the log check below: opening and both flushes
        // together may produce one line.
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.Get("k"), "v");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find("preferences stay in memory"), std::string::npos) << log.lines()[0].text;
    }
    // Without this, TearDown could not look into the folder to delete it.
    fs::permissions(dir / "locked", fs::perms::owner_all);

    // A store never given a folder says so once, too.
    LogCapture log;
    PreferenceStore memoryOnly;
    memoryOnly.Set("k", "v");
    EXPECT_FALSE(memoryOnly.Flush());
    EXPECT_FALSE(memoryOnly.Flush());
    EXPECT_EQ(memoryOnly.Get("k"), "v");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PreferenceStoreTest, AStoreThatIsNoRegularFileIsRefusedWithoutBeingRead) {
    // Lies outside the store's path so that a link can point to it. The last check of the test
    // then shows that setting the link aside did not move or replace its target.
    const fs::path fifo = dir / "a-pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        // Called inside the loop, so each file is made just before its store opens. An ASSERT in
        // such a function leaves only that function, not the test.
        std::function<void()> make;  // makes the store file
        std::string reason;
    };
    // The too-large file is stretched to one byte over MAX_READ_BYTES, the smallest size that must
    // be refused, without writing all that data out.
    const Case cases[] = {
        // Opening a pipe for reading waits for a writer: the game would hang at start.
        {"a pipe", [&] { ASSERT_EQ(mkfifo(StorePath().c_str(), 0600), 0); }, "a pipe"},
        {"a link to a pipe", [&] { fs::create_symlink(fifo, StorePath()); }, "a pipe"},
        // Reading never ends.
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", StorePath()); }, "a device"},
        {"a folder", [&] { fs::create_directory(StorePath()); }, "a folder"},
        {"too large", [&] {
             WriteStoreFile("{}");
             fs::resize_file(StorePath(), StorageFileSystem::MAX_READ_BYTES + 1);
         }, "larger than"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        ++n;
        LogCapture log;
        PreferenceStore store;
        store.Open(dir.string());
        EXPECT_EQ(store.size(), 0u);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
        const fs::path aside = StorePath() + ".unreadable-" + std::to_string(n);
        // symlink_status looks at the entry itself and does not follow a link, so for the link
        // cases this checks the link that was set aside.
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << log.lines()[0].text;

        // The store saves a regular file of its own in its place.
        store.Set("k", "v");
        ASSERT_TRUE(store.Flush());
        // Asked without following links as well: a link to a regular file would not pass, so the
        // odd entry must really have been replaced.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(StorePath())));
        // The next case creates an entry under the same name, and mkfifo or create_symlink would
        // fail if one were still there.
        fs::remove(StorePath());
    }
    EXPECT_TRUE(fs::is_fifo(fifo)) << "what a link points to is left alone";
}

TEST_F(PreferenceStoreTest, AStoreThatLinksToAFileIsSavedThroughTheLink) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "real.json";
    std::ofstream(target) << R"({"progress": "before"})";
    fs::create_symlink(target, StorePath());
    // A leftover beside the target, not beside the link. It is gone at the end only if cleanup
    // works in the folder the link leads to.
    std::ofstream(elsewhere / "real.json.tmp-77") << "cut off";

    PreferenceStore store;
    store.Open(dir.string());
    EXPECT_EQ(store.Get("progress"), "before");
    store.Set("progress", "after");
    ASSERT_TRUE(store.Flush());

    // A rename onto the link's own path would have replaced the link with a regular file. It
    // survives only if the save goes to the resolved target.
    EXPECT_TRUE(fs::is_symlink(StorePath()));
    std::ifstream in(target);
    EXPECT_EQ(nlohmann::json::parse(in)["progress"], "after");
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"elsewhere", PreferenceStore::FILE_NAME}));
    std::vector<std::string> there;
    for (const auto& e : fs::directory_iterator(elsewhere)) there.push_back(e.path().filename().string());
    EXPECT_EQ(there, std::vector<std::string>{"real.json"}) << "no temporary file is left beside the target";
}

TEST_F(PreferenceStoreTest, SetAsideFilesAreNeverOverwritten) {
    const std::string stem = StorePath() + ".unreadable-";
    // Names 1 and 2 are occupied, the second by a link whose target does not exist. A check that
    // follows links would take number 2 for free, so number 3 is the expected choice.
    std::ofstream(stem + "1") << "first damaged store";
    // A dangling link is something too, although it points nowhere.
    fs::create_symlink(dir / "gone", stem + "2");
    WriteStoreFile("not json");
    {
        LogCapture log;
        PreferenceStore store;
        store.Open(dir.string());
        EXPECT_TRUE(log.Contains("kept it as " + stem + "3"));
    }
    std::ifstream first(stem + "1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first damaged store");
    EXPECT_TRUE(fs::is_symlink(stem + "2"));

    // Every name taken: the damaged store stays where it is and nothing is saved over it.
    FailingFileSystem files;
    // From here no set-aside name can be had. The store then has to refuse saving, because a flush
    // would destroy the only copy of the damaged file.
    files.everyNameTaken = true;
    WriteStoreFile("not json either");
    LogCapture log;
    PreferenceStore store(files);
    store.Open(dir.string());
    store.Set("k", "v");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadStoreFile(), "not json either");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("could not keep it aside"), std::string::npos) << log.lines()[0].text;
}

TEST_F(PreferenceStoreTest, InvalidUtf8IsLoggedAndSavedReadably) {
    LogCapture log;
    PreferenceStore store;
    store.Open(dir.string());
    // The literal is split because "e" is a hex digit and would otherwise be read as part of the
    // \xfe escape.
    store.Set("broken", "ok\xff\xfe" "end");
    EXPECT_EQ(log.Count("\"broken\" is not valid UTF-8"), 1u);
    ASSERT_TRUE(store.Flush());
    PreferenceStore reopened;
    reopened.Open(dir.string());
    // Each bad byte becomes one U+FFFD, which takes three bytes in UTF-8, so the 7 bytes set come
    // back as 11.
    EXPECT_EQ(reopened.Get("broken"), "ok\xEF\xBF\xBD\xEF\xBF\xBD" "end");
}

// The text a crash test child saves with counter i.
std::string Payload(long long i) {
    std::string text;
    // The counter is in every piece, so text mixed from two saves cannot match. For i = 7 a piece
    // has 6 bytes, and 5462 of them give 32772 bytes, just past the 32 KiB limit of the loop.
    const std::string piece = "🚓" + std::to_string(i) + "\"";
    while (text.size() < 32 * 1024) text += piece;
    return text;
}

// A slow disk: the text reaches the system in small pieces, so that a kill often leaves a partial
// temporary file behind.
class SlowDiskFileSystem : public StorageFileSystem {
public:
    // Each piece is flushed, so it leaves the process before the pause. A payload of 32 KiB needs
    // more than 30 pieces and so takes at least about 3 ms, which gives a kill time to land inside
    // a write.
    bool Write(std::FILE* file, std::string_view data, std::string& error) override {
        for (std::size_t at = 0; at < data.size(); at += 1024) {
            if (!StorageFileSystem::Write(file, data.substr(at, 1024), error) ||
                !StorageFileSystem::Flush(file, error)) {
                return false;
            }
            usleep(100);
        }
        return true;
    }
};

// Runs in the forked child and never returns, so the child cannot go on into the parent's test
// code.
[[noreturn]] void SaveForever(const std::string& folder, int readyPipe) {
    Log::SetOutputEnabled(false);
    SlowDiskFileSystem files;
    PreferenceStore store(files);
    store.Open(folder);
    // Carries on from the last whole save, which makes the counter rise from one round to the
    // next.
    long long i = std::atoll(store.Get("counter", "0").c_str());
    for (bool told = false;; told = true) {
        ++i;
        store.Set("counter", std::to_string(i));
        store.Set("payload", Payload(i));
        store.Flush();
        // Sent once, after the first flush, so the parent does not start its delay before a save
        // has been attempted.
        if (!told) {
            const char byte = 1;
            // _exit skips exit handlers and leaves the stream buffers inherited from the parent
            // unwritten.
            if (write(readyPipe, &byte, 1) != 1) _exit(2);
        }
    }
}

TEST_F(PreferenceStoreTest, KilledWhileSavingLeavesAWholeSave) {
    {
        PreferenceStore seed;
        seed.Open(dir.string());
        seed.Set("counter", "0");
        seed.Set("payload", Payload(0));
        ASSERT_TRUE(seed.Flush());
    }
    // The fixed seed gives the same delays on every run, though where a kill lands still depends
    // on the machine.
    std::mt19937 random(20240607u);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    long long last = 0;
    int cutOff = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(dir.string(), ready[1]);
        // Kill at a random moment after the child's first save, somewhere in the saves that follow.
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Makes sure the child was ended by the signal and did not leave through its own _exit(2).
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture log;
        PreferenceStore fresh;
        fresh.Open(dir.string());
        EXPECT_FALSE(log.Contains("Cannot use")) << "the save was readable";
        cutOff += log.Contains("left by an interrupted save") ? 1 : 0;
        const long long counter = std::atoll(fresh.Get("counter", "-1").c_str());
        // The child saves a higher counter before it sends its byte, so each round must move
        // forward. A missing counter reads as -1 and fails here too.
        EXPECT_GT(counter, last);
        // Counter and payload are set separately but saved by one flush, so they must agree. A
        // mismatch would mean a file put together from two saves.
        EXPECT_EQ(fresh.Get("payload"), Payload(counter));
        last = counter;
        for (const std::string& name : FilesInDir()) EXPECT_EQ(name, PreferenceStore::FILE_NAME);
    }
    // Without kills during writes the test would prove little.
    EXPECT_GT(cutOff, 0);
}

}  // namespace
