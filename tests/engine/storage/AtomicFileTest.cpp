/*
 * Checks when an atomic write may be skipped and when it must go to disk in full. A fault hook
 * sees the file calls made by WriteFileAtomically; it counts flushes and renames, and can make a
 * chosen call fail. The hook is global, so it is cleared after each use, before other file work
 * goes on. The inode serves as a second witness, because a renamed file brings its own.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
using enginetest::TempDir;

namespace {

// Gives 0 when the file does not exist. In the "no file" case that differs from the inode of the
// file written next, so the comparison still reports a write.
ino_t Inode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A write of the bytes a file holds already costs no flush and no rename;
// anything else that could leave the disk different is written in full.
TEST(AtomicFileTest, OnlyAWriteThatWouldChangeNothingIsLeftOut) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> before;  // after "coins 10" is written
        bool written;
    };
    const Case cases[] = {
        {"the same bytes", [](const std::string&) {}, false},
        {"other bytes of the same length", [](const std::string& p) { TempDir::Write(p, "coins 11"); }, true},
        {"a longer file", [](const std::string& p) { TempDir::Write(p, "coins 10\n"); }, true},
        {"a shorter file", [](const std::string& p) { TempDir::Write(p, "coins"); }, true},
        {"no file", [](const std::string& p) { std::filesystem::remove(p); }, true},
        {"a commit whose directory flush failed",
         [](const std::string& p) {
             std::filesystem::remove(p);
             // The hook returns an error number to make a call fail and 0 to let it through. After
             // this failure the file may already hold the right bytes, yet the rename might not
             // survive a power cut, so equal contents alone must not let the next write be
             // skipped.
             SetFileFaultHook([](FileCall call, const std::string&) { return call == FileCall::SyncDirectory ? EIO : 0; });
             EXPECT_FALSE(WriteFileAtomically(p, "coins 10"));
             SetFileFaultHook({});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("StoreData.dat");
        ASSERT_TRUE(WriteFileAtomically(path, "coins 10"));
        c.before(path);
        // Taken after the case has changed the file, so that only the write measured below can
        // alter it.
        const ino_t inode = Inode(path);
        int syncs = 0, renames = 0;
        SetFileFaultHook([&](FileCall call, const std::string&) {
            syncs += call == FileCall::Sync || call == FileCall::SyncDirectory;
            renames += call == FileCall::Rename;
            return 0;
        });
        EXPECT_TRUE(WriteFileAtomically(path, "coins 10"));
        SetFileFaultHook({});
        EXPECT_EQ(TempDir::Read(path), "coins 10");
        EXPECT_EQ(renames, c.written ? 1 : 0);
        // A full write flushes twice: the new file, and the directory that holds its name.
        EXPECT_EQ(syncs, c.written ? 2 : 0);
        EXPECT_EQ(Inode(path) == inode, !c.written) << "a write renames a new file into place";
        // Once committed, the same bytes again are left alone.
        renames = 0;
        SetFileFaultHook([&](FileCall call, const std::string&) {
            renames += call == FileCall::Rename;
            return 0;
        });
        EXPECT_TRUE(WriteFileAtomically(path, "coins 10"));
        SetFileFaultHook({});
        EXPECT_EQ(renames, 0);
    }
}

// A file that cannot be read for the comparison is written as before.
TEST(AtomicFileTest, AFileThatCannotBeComparedIsWritten) {
    TempDir dir;
    const std::string path = dir.File("settings.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "a"));
    Log::ClearCaptured();
    int renames = 0;
    SetFileFaultHook([&](FileCall call, const std::string& p) {
        renames += call == FileCall::Rename;
        // Only reads of this one path fail; the calls that do the writing go through.
        return call == FileCall::Read && p == path ? EIO : 0;
    });
    EXPECT_TRUE(WriteFileAtomically(path, "a"));
    SetFileFaultHook({});
    // The bytes are the same, but that could not be confirmed, so the file is written again.
    EXPECT_EQ(renames, 1);
    EXPECT_FALSE(Log::CapturedContains("[Storage]")) << "the comparison is not the write: nothing to report";
}

}  // namespace
