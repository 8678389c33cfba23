// "StoreData.dat" on disk: what a damaged, unreadable or unwritable file
// does to a run, and that nothing the player owns is lost on the way.
#include <filesystem>
#include <functional>

#include <cerrno>

#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/FileFault.h"
#include "tests/store/StoreFixture.h"

namespace storetest {
namespace {

namespace fs = std::filesystem;
using engine::Log;

// Gives the save file tests one small catalogue and a way to turn a record into file bytes.
// Launching, quitting and reading back the file come from the base fixture, so a test can plant a
// file, run the game's store over it and compare what is left on disk.
class StoreSaveFileTest : public StoreFixture {
protected:
    // The products flagged true, ball skin 1 and environment 9, are what a first launch owns, so
    // the expected lists for a fresh run start as {1, 9}. Product 9 is the one environment, which
    // lets a test leave that type with nothing owned.
    static std::shared_ptr<StoreDatabase> Shop() {
        return Catalogue({{1, kBall, true}, {2, kBall}, {3, kBall}, {7, kBall}, {9, kEnvironment, true}});
    }
    // Encodes in memory without touching the disk, so a test can cut the bytes short or write them
    // somewhere other than the save path.
    std::string Bytes(const StoreSaveData& data) const {
        auto bytes = engine::BinarySerializer::Encode(data.ToRecord());
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(StoreSaveFileTest, ADamagedFileIsKeptAsideBeforeTheDefaultsAreWritten) {
    engine::Record otherType("SettingsData");
    otherType.SetInt("volume", 1);
    // The right type name but no selectedEnvironmentSkinId. The decoder can read this one; it is
    // the step from record to save data that has to turn it down.
    engine::Record missingMember(StoreSaveData::TYPE_NAME);
    missingMember.SetIntList("unlockedProductsIds", {2, 3});
    missingMember.SetInt("selectedCharacterSkinId", 2);
    StoreSaveData owned;
    owned.unlockedProductsIds = {2, 3};
    const std::string good = Bytes(owned);
    auto encode = [](const engine::Record& r) {
        auto b = engine::BinarySerializer::Encode(r);
        return std::string(b.begin(), b.end());
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // An empty file counts as damage, not as a first launch: it is kept aside like the others. The
    // cut drops the last three bytes of an otherwise good record.
    const Case cases[] = {
        {"not a record", "hello, store"},
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 3)},
        {"another record type", encode(otherType)},
        {"a member missing", encode(missingMember)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its own file under this name. If it stayed, the new one would be
        // kept under a numbered name and the comparison below would read the old bytes.
        fs::remove(SavePath() + ".damaged");
        enginetest::TempDir::Write(SavePath(), c.bytes);
        // Captured messages pile up across cases, so without this an earlier case's warning would
        // satisfy the checks below.
        Log::ClearCaptured();
        Launch(Shop());
        EXPECT_EQ(enginetest::TempDir::Read(SavePath() + ".damaged"), c.bytes) << "kept byte for byte";
        EXPECT_TRUE(Log::CapturedContains("StoreData.dat is damaged"));
        EXPECT_TRUE(Log::CapturedContains("kept as " + SavePath() + ".damaged"));
        EXPECT_EQ(Owned(), (std::vector<int>{1, 9})) << "then the first launch";
        // The launch itself has written the defaults by now, which is why the damaged bytes had to
        // be moved away first.
        EXPECT_EQ(OnDisk()->unlockedProductsIds, (std::vector<int>{1, 9}));
        Quit();
    }
}

// A changed byte anywhere in the file is found; a file of the version
// before the checksum still reads, and a reader that knows only the first
// three members (an earlier game) still reads the new one.
TEST_F(StoreSaveFileTest, EveryChangedByteIsFoundAndBothVersionsRead) {
    Launch(Shop());
    StoreController::TryToBuyProduct(2);
    Quit();
    const std::string file = enginetest::TempDir::Read(SavePath());
    // A file reads only if both stages accept it: the decoder for the layout and type name, then
    // FromRecord for the members and what they hold. A flipped byte may be caught by either one.
    auto reads = [](const std::string& bytes) {
        const auto decoded = engine::BinarySerializer::Decode(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), StoreSaveData::TYPE_NAME);
        std::string why;
        return decoded && StoreSaveData::FromRecord(*decoded.record, why).has_value();
    };
    ASSERT_TRUE(reads(file));
    // Each mask flips a single bit, a low, a middle or the top one, so the changed byte differs
    // from the old whatever its value. The loop also covers the bytes of type and member names,
    // not just the numbers.
    for (size_t at = 0; at < file.size(); ++at)
        for (uint8_t flip : {0x01, 0x20, 0x80}) {
            std::string changed = file;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            EXPECT_FALSE(reads(changed)) << "byte " << at << " ^ " << int(flip);
        }
    const auto earlier = engine::BinarySerializer::Decode(
        std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()), StoreSaveData::TYPE_NAME);
    // The purchase is appended behind the defaults, and the next line shows that buying a skin
    // also selects it.
    EXPECT_EQ(earlier.record->GetIntList("unlockedProductsIds"), (std::vector<int32_t>{1, 9, 2}));
    EXPECT_EQ(earlier.record->GetInt("selectedCharacterSkinId"), 2);

    // The same three members with no checksum. This must not be mistaken for damage, or players
    // coming from the earlier format would be reset to the defaults.
    engine::Record version1(StoreSaveData::TYPE_NAME);
    version1.SetIntList("unlockedProductsIds", {1, 9, 3});
    version1.SetInt("selectedCharacterSkinId", 3);
    version1.SetInt("selectedEnvironmentSkinId", 9);
    const auto bytes = engine::BinarySerializer::Encode(version1);
    enginetest::TempDir::Write(SavePath(), std::string(bytes.begin(), bytes.end()));
    Log::ClearCaptured();
    Launch(Shop());
    EXPECT_EQ(Owned(), (std::vector<int>{1, 9, 3}));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 3);
    EXPECT_FALSE(Log::CapturedContains("damaged"));
    StoreController::Save();
    EXPECT_TRUE(reads(enginetest::TempDir::Read(SavePath())));
    // Member names stand as plain text in the encoded bytes, so a text search is enough to show
    // that the new member was written.
    EXPECT_NE(enginetest::TempDir::Read(SavePath()).find("checksum"), std::string::npos) << "saved as version 2";
}

// A damaged file is what the player owns in a form we cannot read: when it
// cannot be moved aside it stays as it is, and nothing is bought meanwhile.
TEST_F(StoreSaveFileTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    for (const enginetest::AsideBlocker& c : enginetest::AsideBlockers(SavePath())) {
        SCOPED_TRACE(c.what);
        enginetest::TempDir::Write(SavePath(), "not a record");
        // The obstacle has to be in place before the launch, because that is when the file is read
        // and the move is tried.
        c.block();
        Log::ClearCaptured();
        Launch(Shop());
        EXPECT_TRUE(Log::CapturedContains("it is left in place, unwritten"));
        // With saving off, the purchase and the quit that follow are two chances to write over the
        // file; the last check of the loop shows that neither did.
        EXPECT_FALSE(StoreController::CanSave());
        StoreController::TryToBuyProduct(2);
        Quit();
        // Cleared only after Quit, so a save on the way out would still meet the obstacle. The
        // read below and the next case then run without a fault.
        engine::SetFileFaultHook({});
        EXPECT_EQ(enginetest::TempDir::Read(SavePath()), "not a record");
    }
}

// A hand-made or changed record may select what it does not own, or a
// product of the other type.
TEST_F(StoreSaveFileTest, ASelectionOfAProductNotOwnedFallsBackToTheDefault) {
    struct Case {
        std::vector<int> owned;
        int ball, environment;
        int ballAfter, environmentAfter;
    };
    // Each row holds one bad selection and one good one, and the good one must survive. In the
    // first row ball 7 is not owned and becomes 1, while environment 9 stays; in the third, ball 2
    // stays and the environment becomes 0, no selection.
    const Case cases[] = {
        {{1, 2, 9}, 7, 9, 1, 9},  // the type's default
        {{2, 3, 9}, 7, 9, 2, 9},  // no default owned: the first owned of the type
        {{1, 2}, 2, 9, 2, 0},     // nothing of the type owned
        {{1, 3, 9}, 3, 1, 3, 9},  // a ball skin in the environment's slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.owned));
        StoreSaveData saved;
        saved.unlockedProductsIds = c.owned;
        saved.selectedCharacterSkinId = c.ball;
        saved.selectedEnvironmentSkinId = c.environment;
        WriteSave(saved);
        Log::ClearCaptured();
        Launch(Shop());
        EXPECT_EQ(StoreController::SelectedCharacterSkinId(), c.ballAfter);
        EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), c.environmentAfter);
        EXPECT_TRUE(Log::CapturedContains("is selected instead"));
        // Defaults are not added to a record that loaded well: the second row still lacks product
        // 1 and the third still lacks 9.
        EXPECT_EQ(Owned(), c.owned) << "ownership is untouched";
        Quit();
    }
}

// A second damaged file must not replace the first one kept, since each may hold a different set
// of purchases. The first free name gets the suffix -2.
TEST_F(StoreSaveFileTest, ATakenAsideNameIsNumbered) {
    enginetest::TempDir::Write(SavePath() + ".damaged", "first");
    enginetest::TempDir::Write(SavePath(), "second");
    Launch(Shop());
    EXPECT_EQ(enginetest::TempDir::Read(SavePath() + ".damaged"), "first");
    EXPECT_EQ(enginetest::TempDir::Read(SavePath() + ".damaged-2"), "second");
}

TEST_F(StoreSaveFileTest, AFailedWriteKeepsThePurchaseAndTheNextSaveWritesIt) {
    Launch(Shop());
    // The data directory turns into a file: no write can succeed.
    const std::string moved = dir.Path() + "-away";
    // The launch has already written a record, and it moves away along with its directory. With a
    // plain file at the old path, nothing can be created beneath it.
    fs::rename(dir.Path(), moved);
    enginetest::TempDir::Write(dir.Path(), "not a directory");
    Log::ClearCaptured();
    // The result tells whether the product was bought, not whether it reached the disk; the failed
    // write shows up as a pending save instead.
    EXPECT_TRUE(StoreController::TryToBuyProduct(2)) << "the purchase itself succeeds";
    EXPECT_TRUE(StoreController::IsProductUnlocked(2));
    EXPECT_TRUE(StoreController::IsSavePending());
    EXPECT_TRUE(Log::CapturedContains("StoreData.dat could not be saved; the record stays in memory"));

    // The plain file goes first, because a directory cannot be renamed onto it.
    fs::remove(dir.Path());
    fs::rename(moved, dir.Path());
    // Losing focus is one of the moments a pending save is tried again, so no further purchase is
    // needed to get the record out.
    engine->SetApplicationFocus(false);
    EXPECT_FALSE(StoreController::IsSavePending());
    EXPECT_EQ(OnDisk()->unlockedProductsIds, (std::vector<int>{1, 9, 2}));
    EXPECT_EQ(OnDisk()->selectedCharacterSkinId, 2);
}

TEST_F(StoreSaveFileTest, AnUnreadableFileIsNeverWrittenOverAndIsTakenBackOnceItReads) {
    // A directory where the file should be: it exists, yet cannot be read.
    fs::create_directory(SavePath());
    Launch(Shop());
    // Held differs from damaged: the file may still be good, so it is not moved aside, and
    // purchases go on in memory until it can be read.
    EXPECT_TRUE(StoreController::IsSaveHeld());
    EXPECT_EQ(Owned(), (std::vector<int>{1, 9})) << "the run goes on with the defaults";
    EXPECT_TRUE(StoreController::TryToBuyProduct(3));
    EXPECT_TRUE(fs::is_directory(SavePath())) << "not written over";
    // The purchase tried to save, and that attempt looked at the file again before giving up.
    EXPECT_TRUE(Log::CapturedContains("StoreData.dat still cannot be read"));

    // It reads again: the player's record comes back with this run's purchase on top.
    fs::remove(SavePath());
    StoreSaveData earlier;
    earlier.unlockedProductsIds = {7, 1};
    earlier.selectedCharacterSkinId = 7;
    earlier.selectedEnvironmentSkinId = 0;
    WriteSave(earlier);
    engine->SetApplicationFocus(false);
    EXPECT_FALSE(StoreController::IsSaveHeld());
    // The file's ids come first, then those of this run it lacks: {7, 1} joined with {1, 9, 3}
    // gives {7, 1, 9, 3}, with the shared 1 kept once.
    EXPECT_EQ(OnDisk()->unlockedProductsIds, (std::vector<int>{7, 1, 9, 3}));
    EXPECT_EQ(OnDisk()->selectedCharacterSkinId, 3) << "chosen in this run";
    EXPECT_EQ(OnDisk()->selectedEnvironmentSkinId, 0) << "only the defaults chose it: the file's stands";
}

TEST_F(StoreSaveFileTest, ACrashBetweenTheTemporaryFileAndTheRenameLeavesTheOldRecord) {
    Launch(Shop());
    StoreController::TryToBuyProduct(2);
    Quit();
    StoreSaveData next = *OnDisk();
    next.UnlockProduct(3);
    // Product 3 exists only in the temporary file. A launch that picked that file up would own it,
    // which the next check rules out.
    ASSERT_TRUE(engine::WriteTempFile(SavePath(), Bytes(next)));  // the crash: never committed
    Launch(Shop());
    EXPECT_EQ(Owned(), (std::vector<int>{1, 9, 2}));
    StoreController::TryToBuyProduct(7);
    EXPECT_EQ(OnDisk()->unlockedProductsIds, (std::vector<int>{1, 9, 2, 7})) << "a left-over temporary file is harmless";
}

// Walks through the save in order: open, write, sync and rename the temporary file, then open and
// sync its directory. The rename is the dividing line, so a failure up to it leaves the old record
// and a later one leaves the new.
TEST_F(StoreSaveFileTest, EveryStepOfASaveThatFailsLeavesTheOldOrTheNewRecordAndIsRetried) {
    using engine::FileCall;
    struct Case {
        FileCall call;
        int error;
        const char* suffix;
        bool newRecordInPlace;  // the failure came after the rename
    };
    const Case cases[] = {
        {FileCall::Open, EACCES, ".tmp", false},      {FileCall::Write, ENOSPC, ".tmp", false},
        {FileCall::Sync, EIO, ".tmp", false},         {FileCall::Rename, EXDEV, ".tmp", false},
        {FileCall::OpenDirectory, EACCES, "", true}, {FileCall::SyncDirectory, EIO, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.call));
        // Without a file each case begins as a first launch owning {1, 9}, so a purchase kept by
        // the previous case cannot leak in.
        fs::remove(SavePath());
        Launch(Shop());
        const StoreSaveData old = *OnDisk();
        {
            enginetest::FileFault fault(c.call, c.error, c.suffix);
            EXPECT_TRUE(StoreController::TryToBuyProduct(2));
            // Still pending even when the new record is in place: until the directory is synced
            // the rename might not survive a power loss, so the save does not count as done.
            EXPECT_TRUE(StoreController::IsSavePending());
            EXPECT_EQ(OnDisk(), c.newRecordInPlace ? StoreController::SavedData() : old) << "never neither";
            // A failed save also clears away its temporary file, unlike the crash in the test
            // above, which had no chance to.
            EXPECT_FALSE(fs::exists(engine::TempPathFor(SavePath())));
            Quit();  // its last save fails too, as if the app died
        }
        // The next run finds a whole record.
        Launch(Shop());
        EXPECT_EQ(Owned(), c.newRecordInPlace ? (std::vector<int>{1, 9, 2}) : (std::vector<int>{1, 9}));
        Quit();
    }
    // Without the crash the next save writes what was kept.
    fs::remove(SavePath());
    Launch(Shop());
    {
        // The fault lasts until the end of this block, so the explicit Save after it runs against
        // a working disk.
        enginetest::FileFault fault(FileCall::Write, ENOSPC, ".tmp");
        StoreController::TryToBuyProduct(3);
    }
    StoreController::Save();
    EXPECT_FALSE(StoreController::IsSavePending());
    EXPECT_EQ(OnDisk()->unlockedProductsIds, (std::vector<int>{1, 9, 3}));
}

TEST_F(StoreSaveFileTest, AReadErrorAtLaunchKeepsTheFileUntilItReads) {
    StoreSaveData earlier;
    earlier.unlockedProductsIds = {1, 7};
    earlier.selectedCharacterSkinId = 7;
    WriteSave(earlier);
    {
        // The fault covers both the launch and the purchase. Once it is gone the untouched file
        // can be compared with what was written before the run.
        enginetest::FileFault fault(engine::FileCall::Read, EIO, StoreController::SAVE_FILE_NAME);
        Launch(Shop());
        EXPECT_TRUE(StoreController::IsSaveHeld());
        StoreController::TryToBuyProduct(2);
    }
    EXPECT_EQ(OnDisk(), earlier) << "not written over while it could not be read";
    StoreController::Save();
    // Save reads the file first and joins the two records: {1, 7} with this run's {1, 9, 2} gives
    // {1, 7, 9, 2}. The ball bought in this run wins over the file's selected 7.
    EXPECT_EQ(OnDisk()->unlockedProductsIds, (std::vector<int>{1, 7, 9, 2}));
    EXPECT_EQ(OnDisk()->selectedCharacterSkinId, 2);
}

}  // namespace
}  // namespace storetest
