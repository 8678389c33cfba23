// A change of the settings and a save record made in one transaction: cut
// off anywhere, refused by the disk, or left half-done in the journal, the
// next start finds both files as before the change or both as after it.
#include "engine/storage/SaveTransaction.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BinarySerializer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveJournal.h"
#include "tests/engine/storage/FileFault.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
using enginetest::FileFault;
using enginetest::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr const char* kCoins = "settings_coins_count";
const std::string kSave = "StoreData.dat";

Record Owned(int id) {
    Record r("StoreSaveData");
    r.SetInt("owned", id);
    return r;
}

class SaveTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink(nullptr);
        Log::ClearCaptured();
    }
    void TearDown() override {
        SetFileFaultHook({});
        PersistentData::Close();
        Log::ResetSink();
    }
    std::string SavePath() const { return dir.File(kSave); }
    // Before the change: 100 coins, product 0.
    void Before() {
        PersistentData::Open(dir.Path());
        Prefs::SetInt(kCoins, 100);
        ASSERT_TRUE(Prefs::Save());
        ASSERT_TRUE(BinarySerializer::Save(SavePath(), Owned(0)));
    }
    // The purchase: 30 coins for product 5.
    static bool Purchase() {
        SaveTransaction purchase;
        Prefs::SetInt(kCoins, 70);
        BinarySerializer::Save(PersistentData::PathOf(kSave), Owned(5));
        return purchase.Commit();
    }
    // What a fresh start of the game finds: coins and product.
    std::pair<int, int> Restart() {
        PersistentData::Open(dir.Path());
        const LoadResult save = BinarySerializer::Load(SavePath(), "StoreSaveData");
        return {Prefs::GetInt(kCoins, -1), save.status == LoadStatus::Ok ? *save.record.GetInt("owned") : -1};
    }
    TempDir dir;
};

const std::pair<int, int> kOld{100, 0}, kNew{70, 5};

std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST_F(SaveTransactionTest, ACutAtAnyFileCallLeavesBothFilesOldOrBothNew) {
    int cuts = 0;
    for (int cutAt = 1;; ++cutAt) {
        SCOPED_TRACE("cut before file call " + std::to_string(cutAt));
        fs::remove_all(dir.Path());
        Before();
        int calls = 0;
        SetFileFaultHook([&](FileCall, const std::string&) { return ++calls >= cutAt ? EIO : 0; });
        Purchase();
        PersistentData::Close();  // the process is gone: nothing after the cut reaches the disk
        SetFileFaultHook({});
        const bool finished = calls < cutAt;
        const auto found = Restart();
        EXPECT_TRUE(found == kOld || found == kNew) << found.first << " coins, product " << found.second;
        EXPECT_FALSE(fs::exists(dir.File("saves.journal"))) << "finished or dropped at the start";
        if (finished) {
            EXPECT_EQ(found, kNew);
            break;
        }
        cuts += found == kNew;
    }
    EXPECT_GT(cuts, 0) << "some cuts came after the journal was whole and the start finished it";
}

// Any prefix of the journal, as a write cut short would leave it, and any
// one changed byte: only the whole journal is ever applied.
TEST_F(SaveTransactionTest, OnlyAWholeJournalIsEverFinished) {
    KeyValueStore newSettings;
    newSettings.SetInt(kCoins, 70);
    const auto record = BinarySerializer::Encode(Owned(5));
    const std::string journal = SaveJournal::Encode(
        {{"settings.txt", newSettings.ToText()}, {kSave, std::string(record.begin(), record.end())}});
    auto attempt = [&](const std::string& bytes) {
        fs::remove_all(dir.Path());
        Before();
        PersistentData::Close();
        TempDir::Write(dir.File("saves.journal"), bytes);
        const auto found = Restart();
        EXPECT_FALSE(fs::exists(dir.File("saves.journal")));
        PersistentData::Close();
        return found;
    };
    for (size_t n = 0; n < journal.size(); ++n) EXPECT_EQ(attempt(journal.substr(0, n)), kOld) << n << " bytes";
    for (size_t at = 0; at < journal.size(); ++at) {
        std::string changed = journal;
        changed[at] = static_cast<char>(changed[at] ^ 0x10);
        EXPECT_EQ(attempt(changed), kOld) << "byte " << at;
    }
    EXPECT_EQ(attempt(journal), kNew);
    EXPECT_TRUE(Log::CapturedContains("from the save journal of an earlier run"));
}

TEST_F(SaveTransactionTest, WhatTheDiskRefusesIsHeldAndLandsWithTheNextWrite) {
    Before();
    {
        FileFault full(FileCall::Write, ENOSPC, "saves.journal.tmp");
        EXPECT_FALSE(Purchase());
    }
    EXPECT_TRUE(Log::CapturedContains("StoreData.dat and settings.txt could not be saved"));
    EXPECT_TRUE(SaveTransaction::IsHolding());
    KeyValueStore::Entries onDisk;
    std::string error;
    ASSERT_TRUE(KeyValueStore::Parse(TempDir::Read(dir.File("settings.txt")), onDisk, error));
    EXPECT_EQ(onDisk.at(kCoins), KeyValueStore::Value(100)) << "the disk has neither change";
    EXPECT_EQ(BinarySerializer::Decode(Bytes(TempDir::Read(SavePath()))).record, Owned(0));
    EXPECT_EQ(BinarySerializer::Load(SavePath(), "StoreSaveData").record, Owned(5)) << "reads give what is held";

    // The next save of the settings alone takes the held record along.
    Prefs::SetInt("settings_current_level_id", 3);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(SaveTransaction::IsHolding());
    PersistentData::Close();
    EXPECT_EQ(Restart(), kNew);
    EXPECT_EQ(Prefs::GetInt("settings_current_level_id"), 3);
}

TEST_F(SaveTransactionTest, AJournalTheStartCannotFinishIsReadFromUntilItIs) {
    Before();
    {
        FileFault full(FileCall::Write, ENOSPC, kSave + ".tmp");
        EXPECT_FALSE(Purchase());  // the journal is whole, the settings replaced, the record not
    }
    PersistentData::Close();
    ASSERT_TRUE(fs::exists(dir.File("saves.journal")));
    {
        FileFault stillFull(FileCall::Write, ENOSPC, kSave + ".tmp");
        EXPECT_EQ(Restart(), kNew) << "read from the journal";
        EXPECT_TRUE(Log::CapturedContains("could not be finished"));
    }
    EXPECT_TRUE(BinarySerializer::Save(SavePath(), Owned(5)));  // the store saves what it read
    EXPECT_FALSE(fs::exists(dir.File("saves.journal")));
    PersistentData::Close();
    EXPECT_EQ(Restart(), kNew);
}

}  // namespace
