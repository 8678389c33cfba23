// Whatever stands where a save file or its temporary file belongs, a run
// never hangs on it, never writes through it to somewhere else, and says
// what it found.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/BinarySerializer.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveJournal.h"
#include "engine/storage/SaveTransaction.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
using enginetest::TempDir;
namespace fs = std::filesystem;

namespace {

const std::string kSave = "StoreData.dat";

// The type name has to match the one passed to Load. The coin count tells one save from another
// when records are compared.
Record Owned(int coins) {
    Record r("StoreSaveData");
    r.SetInt("owned", coins);
    return r;
}

// One run as the game makes it: the settings read, a save of each file, and
// a change of both that lands in one step.
void PlayARun(const std::string& directory) {
    // Opening comes first, because both Prefs and PathOf work in the directory opened here.
    PersistentData::Open(directory);
    Prefs::SetInt("settings_coins_count", 5);
    Prefs::Save();
    if (const LoadResult read = BinarySerializer::Load(PersistentData::PathOf(kSave), "StoreSaveData");
        read.status == LoadStatus::Failed)
        Log::Warning(read.error);  // as the store reports it
    BinarySerializer::Save(PersistentData::PathOf(kSave), Owned(1));
    {
        // Nothing commits by name: leaving the block ends the transaction, and that has to happen
        // before Close. Both changes are made inside it, with no Prefs::Save of their own.
        SaveTransaction purchase;
        Prefs::SetInt("settings_coins_count", 2);
        BinarySerializer::Save(PersistentData::PathOf(kSave), Owned(2));
    }
    PersistentData::Close();
}

// Each case puts one entry in the way in a fresh data directory, plays a run over it, and then
// looks at the log and at a file outside that directory. A run that hangs shows as a test that
// doesn't return.
TEST(HostileDataDirectoryTest, NoEntryInTheWayHangsTheRunOrIsWrittenThrough) {
    // The victim lives in a directory of its own, so a write that follows a link lands where it
    // can be told from the run's own files.
    TempDir outside;
    const std::string victim = outside.File("victim.txt");
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // here does.
    auto fifo = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); };
    auto directory = [](const std::string& p) { fs::create_directory(p); };
    auto linkToVictim = [&](const std::string& p) { fs::create_symlink(victim, p); };
    // Reading /dev/zero never reaches an end, so code that followed this link and read the whole
    // file would not finish.
    auto linkToDevice = [](const std::string& p) { fs::create_symlink("/dev/zero", p); };
    struct Case {
        std::string entry;  // in the data directory
        std::function<void(const std::string&)> make;
        std::string line;  // what the run says about it
    };
    // The lines are matched as parts of the log. A leftover temporary file gets the same message
    // whether it is a plain file, a FIFO or a link; a directory under that name is reported as one
    // that can't be removed.
    const Case cases[] = {
        {"settings.txt", fifo, "settings.txt is a FIFO, not a regular file"},
        {"settings.txt", directory, "settings.txt is a directory, not a regular file"},
        {"settings.txt", linkToVictim, "settings.txt is a symbolic link, not a regular file; it is not followed"},
        {"settings.txt", linkToDevice, "settings.txt is a symbolic link, not a regular file"},
        {kSave, fifo, kSave + " is a FIFO, not a regular file"},
        {kSave, directory, kSave + " is a directory, not a regular file"},
        {kSave, linkToVictim, kSave + " is a symbolic link, not a regular file"},
        {kSave, linkToDevice, kSave + " is a symbolic link, not a regular file"},
        {"saves.journal", fifo, "the save journal cannot be read"},
        {"saves.journal", linkToVictim, "the save journal cannot be read"},
        {"saves.journal", directory, "the save journal cannot be read"},
        {"settings.txt.tmp", [](const std::string& p) { TempDir::Write(p, "roller-settings\t1\ni\tsett"); },
         "settings.txt.tmp, left by a save that was cut off"},
        {"settings.txt.tmp", fifo, "settings.txt.tmp, left by a save that was cut off"},
        {"settings.txt.tmp", linkToVictim, "settings.txt.tmp, left by a save that was cut off"},
        {"settings.txt.tmp", directory, "cannot remove the stale"},
        {kSave + ".tmp", linkToDevice, kSave + ".tmp, left by a save that was cut off"},
        {"saves.journal.tmp", linkToVictim, "saves.journal.tmp, left by a save that was cut off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " / " + c.line);
        TempDir dir;
        // Written again for every case, so that damage done by one case isn't blamed on the next.
        TempDir::Write(victim, "precious");
        c.make(dir.File(c.entry));
        // Cleared after the setup, so a matching line can only come from this run.
        Log::ClearCaptured();
        PlayARun(dir.Path());
        EXPECT_TRUE(Log::CapturedContains(c.line));
        EXPECT_EQ(TempDir::Read(victim), "precious") << "written through";
        // The victim must still be the only entry out there. A save that worked beside the link's
        // target, rather than beside the link, could leave its temporary file here with the
        // victim's text unchanged.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), fs::directory_iterator{}), 1);
    }
}

// A link planted at the temporary file while the game runs goes the same way.
TEST(HostileDataDirectoryTest, ALinkPlantedAtATemporaryFileDuringARunIsNotFollowed) {
    TempDir dir, outside;
    const std::string victim = outside.File("victim.txt");
    TempDir::Write(victim, "precious");
    PersistentData::Open(dir.Path());
    int coins = 0;
    for (const std::string& name : {std::string("settings.txt"), kSave}) {
        // Planted after Open, so a clean-up at the start of the run can't have removed it: the
        // save itself has to deal with the link.
        fs::create_symlink(victim, dir.File(name + ".tmp"));
        Prefs::SetInt("settings_coins_count", ++coins);
        EXPECT_TRUE(Prefs::Save());
        EXPECT_TRUE(BinarySerializer::Save(PersistentData::PathOf(kSave), Owned(coins)));
        EXPECT_EQ(TempDir::Read(victim), "precious");
        // symlink_status looks at the name itself and not at its target, so even a dangling link
        // left behind would be found.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir.File(name + ".tmp"))));
    }
    PersistentData::Close();
    // The path comes from dir because the data directory is closed by now. Two rounds have run, so
    // the record holds 2 coins.
    EXPECT_EQ(BinarySerializer::Load(dir.File(kSave), "StoreSaveData").record, Owned(coins));
}

TEST(HostileDataDirectoryTest, ADirectoryOthersMayChangeIsReported) {
    TempDir top;
    const std::string real = top.File("real");
    fs::create_directory(real);
    struct Case {
        const char* what;
        std::string open;
        std::function<void()> make;
        const char* line;
    };
    // Each make runs just before its own Open, not when the table is built, so the link is tried
    // while the directory still has its ordinary mode. chmod sets 0777 whatever the umask is,
    // which creating the directory would not.
    const Case cases[] = {
        {"a link", top.File("link"), [&] { fs::create_symlink(real, top.File("link")); }, "is a symbolic link (to "},
        {"writable by all", real, [&] { ::chmod(real.c_str(), 0777); }, "is writable by other users"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        Log::ClearCaptured();
        // Both conditions are warnings and no more: Open succeeds and the save below has to work.
        EXPECT_TRUE(PersistentData::Open(c.open));
        EXPECT_TRUE(Log::CapturedContains(c.line));
        Prefs::SetInt("settings_coins_count", 1);
        EXPECT_TRUE(Prefs::Save()) << "used all the same";
        PersistentData::Close();
        ::chmod(real.c_str(), 0755);
    }
}

}  // namespace
