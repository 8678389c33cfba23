/*
 * Exercises the settings file from its text format up to the Prefs and PersistentData layers that
 * sit on it. Most tests follow one pattern: a store writes or meets a file in a temporary
 * directory, something goes wrong through bad bytes or a failing system call, and a second store
 * opened on the same path shows what the disk really holds. Captured log lines are part of the
 * expected result, silence included. Prefs, PersistentData, the log and the file fault hook are
 * shared by the whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "engine/platform/HeadlessPlatform.h"
#include "tests/engine/storage/FileFault.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
using enginetest::FileFault;
using enginetest::TempDir;

namespace {

// GoogleTest builds a new fixture for each test, so each gets its own empty directory.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // The captured log outlives a test, and several tests here expect it to be empty or to hold
    // exactly one line.
    void SetUp() override { Log::ClearCaptured(); }
    TempDir dir;
    // Must stay below dir: members are initialised in order of declaration, and this one uses it.
    std::string file = dir.File("settings.txt");
};

TEST_F(KeyValueStoreTest, ValuesSurviveAReopenIncludingAwkwardText) {
    // Holds what the line format itself uses, tab, newline and backslash, along with control bytes
    // and UTF-8. The space after \x7f is needed, since the e of "end" would otherwise be read as
    // another hex digit.
    const std::string awkward = "tab\there\nnew line\\ back\\slash \x01\x7f end=\"quoted\" ünï";
    {
        KeyValueStore store(file);
        store.SetInt("settings_coins_count", 25);
        // The smallest int. It is written as a subtraction because 2147483648 doesn't fit an int
        // before the minus sign applies.
        store.SetInt("negative", -2147483647 - 1);
        store.SetString("settings_vibration", "False");
        store.SetString("key with\ttab", awkward);
        store.SetString("empty", "");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
    }
    KeyValueStore again(file);
    EXPECT_EQ(again.GetInt("settings_coins_count"), 25);
    EXPECT_EQ(again.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("settings_vibration"), "False");
    EXPECT_EQ(again.GetString("key with\ttab"), awkward);
    // An empty string is a value: the key must come back, unlike the deleted one.
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("missing", 7), 7);
    // A value of the other kind reads as the fallback.
    EXPECT_EQ(again.GetInt("settings_vibration", -1), -1);
    EXPECT_EQ(again.GetString("settings_coins_count", "x"), "x");
    // Asking for a missing key or for the wrong kind is ordinary use and logs nothing.
    EXPECT_TRUE(Log::Captured().empty());

    again.DeleteAll();
    again.Save();
    EXPECT_TRUE(KeyValueStore(file).Keys().empty());
}

TEST_F(KeyValueStoreTest, SaveReplacesTheFileRatherThanRewritingIt) {
    KeyValueStore store(file);
    store.SetInt("a", 1);
    store.Save();
    const std::string before = TempDir::Read(file);
    // A second name for the old file: an in-place rewrite would change it too.
    ASSERT_EQ(::link(file.c_str(), dir.File("old").c_str()), 0);
    store.SetInt("a", 2);
    store.SetString("b", std::string(100000, 'x'));
    ASSERT_TRUE(store.Save());
    // A rename gives the name to a new file, while the hard link still leads to the old one.
    // Writing in place would have changed the text seen through both names.
    EXPECT_EQ(TempDir::Read(dir.File("old")), before);
    EXPECT_EQ(KeyValueStore(file).GetInt("a"), 2);
    EXPECT_FALSE(std::filesystem::exists(TempPathFor(file)));
}

TEST_F(KeyValueStoreTest, CrashBeforeTheRenameLeavesTheOldContent) {
    KeyValueStore store(file);
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 99);
    // The first half of a save, as if the process died before renaming; a
    // second temp file cut short in the middle of writing does no harm either.
    ASSERT_TRUE(WriteTempFile(file, store.ToText()));
    // A second store is needed here, since the first already holds 99 in memory. Opening the file
    // ignores the temporary one beside it, even though that one is complete.
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 10);
    TempDir::Write(TempPathFor(file), store.ToText().substr(0, 20));
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 10);
    EXPECT_TRUE(Log::Captured().empty());
    // The next save goes through over the stale temp file.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 99);
}

std::string WithByteChanged(std::string text, size_t at, char to) {
    // at() throws on a bad position, so a case built from a search that found nothing fails loudly
    // instead of testing unchanged text.
    text.at(at) = to;
    return text;
}

std::string ValidText() {
    // A store made without a path lives in memory, yet ToText still gives the full file text, with
    // both kinds of value and the end line.
    KeyValueStore store;
    store.SetInt("settings_coins_count", 1234);
    store.SetString("settings_vibration", "True");
    return store.ToText();
}

TEST_F(KeyValueStoreTest, EverySingleByteChangeIsDetected) {
    const std::string text = ValidText();
    KeyValueStore::Entries entries;
    std::string error;
    for (size_t at = 0; at < text.size(); ++at)
        for (uint8_t flip : {0x01, 0x20, 0x80}) {
            // XOR with a nonzero value changes the byte in every case. Many results are still well
            // formed: 0x01 turns 1234 into 0234, a perfectly good number, so only the checksum can
            // tell.
            const std::string changed = WithByteChanged(text, at, static_cast<char>(text[at] ^ flip));
            EXPECT_FALSE(KeyValueStore::Parse(changed, entries, error)) << "byte " << at << " ^ " << int(flip);
        }
}

TEST_F(KeyValueStoreTest, AFileWrittenWithoutAChecksumStillReads) {
    // The end line carries the entry count and nothing after it. The coins are stored as a string
    // here, which is why they are read with GetString.
    TempDir::Write(file, "roller-settings\t1\ns\tsettings_coins_count\t25\ni\tGDPR_STATE\t1\nend\t2\n");
    KeyValueStore store(file);
    EXPECT_EQ(store.GetString("settings_coins_count"), "25");
    EXPECT_EQ(store.GetInt("GDPR_STATE"), 1);
    EXPECT_TRUE(Log::Captured().empty());
    // The next save writes the checksum.
    store.SetInt("GDPR_STATE", 0);
    ASSERT_TRUE(store.Save());
    const std::string saved = TempDir::Read(file);
    // The tab after the count shows that a further field, the checksum, now follows it.
    EXPECT_NE(saved.find("\nend\t2\t"), std::string::npos) << saved;
}

TEST_F(KeyValueStoreTest, EveryCutShortFileIsDetected) {
    const std::string text = ValidText();
    KeyValueStore::Entries entries;
    std::string error;
    // The whole text has to parse first, or the loop below would pass for a reason unrelated to
    // the cuts.
    ASSERT_TRUE(KeyValueStore::Parse(text, entries, error)) << error;
    // The shortest cut is the empty file and the longest lacks just the last byte. A cut right
    // after the count resembles the accepted form without a checksum, except that no newline ends
    // the line.
    for (size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(KeyValueStore::Parse(text.substr(0, n), entries, error)) << "prefix of " << n << " bytes";
}

TEST_F(KeyValueStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string valid = ValidText();
    // The handwritten cases with an end line have no checksum on it, so they are refused for the
    // reason beside them and not for a mismatch. The ones made from valid stay well formed and
    // depend on the checksum: 1234 becomes 5234, for example. The first case passes its length
    // because the zero bytes would otherwise end the string.
    const std::string cases[] = {
        std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16),
        "",
        "roller-settings\t2\nend\t0\n",                                 // unknown version
        valid.substr(0, valid.size() - 8),                              // cut short
        "roller-settings\t1\ni\tcoins\t12x\nend\t1\n",                  // not a number
        "roller-settings\t1\ni\tcoins\t99999999999\nend\t1\n",          // out of range
        "roller-settings\t1\ni\tcoins\t1\ni\tcoins\t2\nend\t2\n",       // twice
        "roller-settings\t1\ns\tname\tbad\\qescape\nend\t1\n",          // unknown escape
        "roller-settings\t1\ns\tname\tcut\\x4\nend\t1\n",               // short hex escape
        "roller-settings\t1\nf\tvolume\t1.0\nend\t1\n",                 // unknown kind
        "roller-settings\t1\ni\tcoins\t1\nend\t2\n",                    // count mismatch
        valid + "i\tlate\t1\n",                                         // after the end
        WithByteChanged(valid, valid.find("coins"), 'k'),               // a key renamed
        WithByteChanged(valid, valid.find("1234"), '5'),                // a value changed
        WithByteChanged(valid, valid.size() - 2, valid[valid.size() - 2] == '0' ? '1' : '0'),  // its checksum
        std::string(KeyValueStore::MAX_FILE_BYTES + 1, 'x'),            // larger than any settings file
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(::testing::PrintToString(damaged));
        TempDir::Write(file, damaged);
        Log::ClearCaptured();
        {
            KeyValueStore store(file);
            EXPECT_TRUE(store.Keys().empty());
            EXPECT_TRUE(Log::CapturedContains("settings file")) << "no warning";
            // Stops the test here if it fails, since the next line indexes the first entry. One
            // damaged file must give one warning, not a line for each problem in it.
            ASSERT_EQ(Log::Captured().size(), 1u);
            EXPECT_EQ(Log::Captured()[0].level, LogLevel::Warning);
            store.SetInt("fresh", 1);
            ASSERT_TRUE(store.Save());
        }
        // The old file is moved aside byte for byte, so nothing in it is lost when the new
        // settings take its name.
        EXPECT_EQ(TempDir::Read(file + ".damaged"), damaged);
        EXPECT_EQ(KeyValueStore(file).GetInt("fresh"), 1);
        // Frees the name for the next case, whose file would otherwise be put aside as .damaged-2.
        std::filesystem::remove(file + ".damaged");
    }
}

TEST_F(KeyValueStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    TempDir::Write(file, "first damage");
    // Opening the store is what moves the damaged file aside. The second time .damaged is taken,
    // so the next free number is used.
    KeyValueStore(file).Save();
    TempDir::Write(file, "second damage");
    KeyValueStore(file).Save();
    EXPECT_EQ(TempDir::Read(file + ".damaged"), "first damage");
    EXPECT_EQ(TempDir::Read(file + ".damaged-2"), "second damage");
}

// A kill in the middle of a save leaves its temporary file, perhaps longer
// than the next save's bytes: the next save must not write into it and
// leave its tail behind the new end line.
TEST_F(KeyValueStoreTest, ALongerStaleTemporaryFileLeavesNothingBehind) {
    KeyValueStore store(file);
    store.SetInt("settings_coins_count", 500);
    TempDir::Write(TempPathFor(file), std::string(4096, 'x'));
    ASSERT_TRUE(store.Save());
    // Leftover x bytes behind the end line would make the file unreadable, because text after the
    // end is refused; this would then give 0 instead of 500.
    EXPECT_EQ(KeyValueStore(file).GetInt("settings_coins_count"), 500);
    EXPECT_TRUE(Log::Captured().empty()) << "the next start found the file whole";
}

// A damaged file is the player's progress in a form we cannot read: when it
// cannot be moved aside it must stay as it is, not give way to the defaults.
TEST_F(KeyValueStoreTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    for (const enginetest::AsideBlocker& c : enginetest::AsideBlockers(file)) {
        SCOPED_TRACE(c.what);
        // 4x0 is not a number, so the file counts as damaged although the rest of it is well
        // formed.
        const std::string damaged = "roller-settings\t1\ni\tsettings_coins_count\t4x0\nend\t1\n";
        TempDir::Write(file, damaged);
        c.block();
        Log::ClearCaptured();
        {
            KeyValueStore store(file);
            EXPECT_TRUE(Log::CapturedContains("leaving the file untouched"));
            EXPECT_FALSE(store.Writable());
            // The change is held in memory, but Save must refuse: writing would replace the one
            // copy of the damaged file.
            store.SetInt("settings_coins_count", 0);
            EXPECT_FALSE(store.Save());
        }
        // A blocker has no destructor to clear the hook, and left in place it would make renames
        // fail in later tests. It is cleared after the store is gone, so the store's own end is
        // covered too.
        SetFileFaultHook({});
        // Read after the store was destroyed with an unsaved change, so a write on destruction
        // would show here as well.
        EXPECT_EQ(TempDir::Read(file), damaged);
    }
}

TEST_F(KeyValueStoreTest, FailedSaveReportsAndKeepsTheValues) {
    // The parent directory doesn't exist, so the save fails at its first step, creating the
    // temporary file.
    KeyValueStore store(dir.File("no-such-dir/settings.txt"));
    store.SetInt("coins", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_TRUE(Log::CapturedContains("cannot write"));
    // Not retried every frame until something changes.
    Log::ClearCaptured();
    store.SaveIfDirty();
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(KeyValueStoreTest, EveryRefusedStepOfASaveIsReportedAndTheFileHoldsOldOrNew) {
    struct Case {
        FileCall call;
        int error;
        const char* suffix;
        const char* message;
        bool newBytesInPlace;  // the rename was done before the failure
    };
    // The rows follow the order of a save: open, write and sync the temporary file, rename it,
    // then open and sync the directory. An empty suffix matches any path, which the directory rows
    // need, and those are the two failures that come after the new bytes are in place.
    const Case cases[] = {
        {FileCall::Open, EACCES, ".tmp", "cannot write", false},
        {FileCall::Write, ENOSPC, ".tmp", "No space left on device", false},
        {FileCall::Sync, EIO, ".tmp", "Input/output error", false},
        {FileCall::Rename, EXDEV, ".tmp", "cannot replace", false},
        {FileCall::OpenDirectory, EACCES, "", "cannot flush the directory", true},
        {FileCall::SyncDirectory, EIO, "", "cannot flush the directory", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Removes what the last case saved, so each starts from a file holding 10.
        std::filesystem::remove(file);
        KeyValueStore store(file);
        store.SetInt("coins", 10);
        ASSERT_TRUE(store.Save());
        store.SetInt("coins", 99);
        Log::ClearCaptured();
        {
            FileFault fault(c.call, c.error, c.suffix);
            EXPECT_FALSE(store.Save());
        }
        EXPECT_TRUE(Log::CapturedContains(c.message));
        EXPECT_EQ(Log::Captured().at(0).level, LogLevel::Error);
        // Holds for the directory failures as well: the new bytes have the file's name, but the
        // rename may not survive a power cut, so the values still count as unsaved.
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(KeyValueStore(file).GetInt("coins"), c.newBytesInPlace ? 99 : 10);
        // A failed save cleans up its own temporary file, also when it was complete and only the
        // rename was refused.
        EXPECT_FALSE(std::filesystem::exists(TempPathFor(file)));
        // A direct Save tries again after a failure even though no value has changed, unlike
        // SaveIfDirty.
        EXPECT_TRUE(store.Save());  // the disk is back
    }
}

TEST_F(KeyValueStoreTest, AReadErrorLeavesTheFileAloneUntilAReadSucceeds) {
    {
        // There is no call to Save: the store writes its changes when it is destroyed, and the
        // rest of the test relies on that file.
        KeyValueStore earlier(file);
        earlier.SetInt("settings_coins_count", 500);
        earlier.SetInt("GDPR_STATE", 1);
    }
    const std::string intact = TempDir::Read(file);
    for (FileCall call : {FileCall::Read, FileCall::Open}) {
        SCOPED_TRACE(static_cast<int>(call));
        Log::ClearCaptured();
        // Optional, so that the store can be opened while the fault is active and still be there
        // after it ends.
        std::optional<KeyValueStore> store;
        {
            FileFault fault(call, EIO, "settings.txt");
            store.emplace(file);
            EXPECT_TRUE(Log::CapturedContains("cannot be read"));
            // An error, where damage is a warning. The content may be perfectly good, so the file
            // is neither moved aside nor replaced.
            EXPECT_EQ(Log::Captured().at(0).level, LogLevel::Error);
            // The run goes on with what it has in memory, and writes nothing.
            EXPECT_FALSE(store->HasKey("settings_coins_count"));
            store->SetInt("settings_coins_count", 3);
            EXPECT_FALSE(store->Save());
            // A refused save doesn't drop the value: the game can go on using it for this run.
            EXPECT_EQ(store->GetInt("settings_coins_count"), 3);
        }
        EXPECT_EQ(TempDir::Read(file), intact);
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));

        // Readable again: the next save reads the file first, and its values win.
        EXPECT_EQ(store->Reloads(), 0u);
        store->SetInt("settings_coins_count", 4);
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->Reloads(), 1u);
        // Both 3 and 4 were set without knowledge of the file, so the stored 500 replaces them.
        // Save still returns true, though the value just set is gone.
        EXPECT_EQ(store->GetInt("settings_coins_count"), 500);
        EXPECT_EQ(store->GetInt("GDPR_STATE"), 1);
        EXPECT_TRUE(Log::CapturedContains("can be read again"));
        // Destroyed first, so the check below also covers anything the store writes on its way
        // out.
        store.reset();
        EXPECT_EQ(KeyValueStore(file).GetInt("settings_coins_count"), 500);
    }

    // Caches above the store hear that its values were replaced.
    {
        // The fault covers just the opening, so Prefs starts without the file's values and the
        // Save below is the first chance to read them.
        FileFault fault(FileCall::Read, EIO, "settings.txt");
        Prefs::Open(dir.Path());
    }
    // Taken before the save that rereads the file, so that a cache comparing the two numbers knows
    // to fetch its values again.
    const uint64_t generation = Prefs::Generation();
    Prefs::SetInt("GDPR_STATE", 0);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_NE(Prefs::Generation(), generation);
    EXPECT_EQ(Prefs::GetInt("GDPR_STATE"), 1);
    // Prefs outlives the test, so it goes back to memory before the temporary directory is
    // removed.
    Prefs::Open({});
}

TEST_F(KeyValueStoreTest, PrefsFollowTheOpenedDirectoryAndFlushOnSwitch) {
    Prefs::Open(dir.Path());
    Prefs::SetInt("settings_coins_count", 25);
    Prefs::SetString("GDPR_STATE", "1");
    Prefs::Open({});  // flushes, then memory only
    EXPECT_FALSE(Prefs::HasKey("settings_coins_count"));
    Prefs::SetInt("scratch", 1);
    // With no directory there is nothing to write, and that counts as success.
    EXPECT_TRUE(Prefs::Save());
    Prefs::Open(dir.Path());
    EXPECT_EQ(Prefs::GetInt("settings_coins_count"), 25);
    EXPECT_EQ(Prefs::GetString("GDPR_STATE"), "1");
    // A value set while in memory must not leak into the directory opened next.
    EXPECT_FALSE(Prefs::HasKey("scratch"));
    Prefs::Open({});
}

TEST_F(KeyValueStoreTest, DataDirectoryOptionWinsOverThePlatformDirectory) {
    HeadlessPlatform platform;
    platform.SetUserDataDirectory("/home/player/.local/share/roller");
    EXPECT_EQ(PersistentData::ResolveDirectory("/tmp/run1", platform), "/tmp/run1");
    EXPECT_EQ(PersistentData::ResolveDirectory("", platform), "/home/player/.local/share/roller");

    const std::string nested = dir.File("a/b");
    // Neither a nor a/b exists yet, so Open has to create both. The slash at the end must not show
    // up twice in PathOf.
    EXPECT_TRUE(PersistentData::Open(nested + "/"));
    EXPECT_EQ(PersistentData::PathOf("StoreData.dat"), nested + "/StoreData.dat");
    Prefs::SetInt("k", 3);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(std::filesystem::exists(nested + "/settings.txt"));

    TempDir::Write(dir.File("plain-file"), "x");
    EXPECT_FALSE(PersistentData::Open(dir.File("plain-file")));
    EXPECT_TRUE(Log::CapturedContains("cannot use data directory"));
    // After a failed Open the path is empty and no longer points into the directory used before,
    // so a save can't land there by mistake.
    EXPECT_EQ(PersistentData::PathOf("StoreData.dat"), "");
    PersistentData::Open({});
}

}  // namespace

namespace {

// A browser keeps files only once told: the host hears of every settings and
// store save in the data directory, and of nothing written elsewhere.
TEST_F(KeyValueStoreTest, EveryFileCommittedInTheDataDirectoryIsReportedToTheHost) {
    int flushes = 0;
    // The callback holds a reference to a local variable, so it must be taken out again before the
    // test returns.
    PersistentData::SetOnFileCommitted([&] { ++flushes; });
    // The path is deliberately untidy: files must be recognised as inside the directory in spite
    // of the extra "/./" and the slash at the end.
    ASSERT_TRUE(PersistentData::Open(dir.Path() + "/./data/"));
    Prefs::SetInt("settings_coins_count", 3);
    EXPECT_TRUE(Prefs::Save());
    // One report for a whole save; the temporary file isn't counted separately.
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(WriteFileAtomically(PersistentData::PathOf("StoreData.dat"), "bytes"));
    EXPECT_EQ(flushes, 2);

    EXPECT_TRUE(WriteFileAtomically(dir.File("elsewhere.txt"), "bytes"));
    EXPECT_TRUE(WriteFileAtomically(dir.File("data-not.txt"), "bytes"));  // shares the name's start only
    // A write that fails commits nothing, so it must not be reported either.
    EXPECT_FALSE(WriteFileAtomically(dir.File("missing/file.txt"), "bytes"));
    EXPECT_EQ(flushes, 2);

    PersistentData::SetOnFileCommitted(nullptr);
    Prefs::SetInt("settings_coins_count", 4);
    EXPECT_TRUE(Prefs::Save());
    // With the callback taken out, saving works as before and the count stays at 2.
    EXPECT_EQ(flushes, 2);
    PersistentData::Open({});
}

}  // namespace
