#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveTransaction.h"

namespace engine {
namespace {

FileFaultHook& Hook() {
    static FileFaultHook hook;
    return hook;
}

// True, with errno set, when the hook makes this call fail.
bool Faulted(FileCall call, const std::string& path) {
    if (!Hook()) return false;
    const int error = Hook()(call, path);
    if (error == 0) return false;
    errno = error;
    return true;
}

// The system calls, each behind the fault hook.
int Open(FileCall call, const std::string& path, int flags, mode_t mode = 0) {
    return Faulted(call, path) ? -1 : ::open(path.c_str(), flags, mode);
}
ssize_t Read(int fd, void* buffer, size_t size, const std::string& path) {
    return Faulted(FileCall::Read, path) ? -1 : ::read(fd, buffer, size);
}
ssize_t Write(int fd, const void* buffer, size_t size, const std::string& path) {
    return Faulted(FileCall::Write, path) ? -1 : ::write(fd, buffer, size);
}
int Sync(FileCall call, int fd, const std::string& path) {
    return Faulted(call, path) ? -1 : ::fsync(fd);
}
int Rename(const std::string& from, const std::string& to) {
    return Faulted(FileCall::Rename, from) ? -1 : ::rename(from.c_str(), to.c_str());
}
// unlink removes a link itself, never what it points to.
int Unlink(const std::string& path) {
    return Faulted(FileCall::Remove, path) ? -1 : ::unlink(path.c_str());
}

std::string Errno() { return std::strerror(errno); }

// write() may take fewer bytes than offered, so the view shrinks by what was taken: 10 bytes with
// 4 accepted leaves 6 for the next round. A signal (EINTR) just repeats the call; after another
// error errno is left for the caller to report.
bool WriteAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        ssize_t n = Write(fd, bytes.data(), bytes.size(), path);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Gives SyncDirectory something it can open: "/saves/a.bin" yields "/saves", "/a.bin" yields "/",
// and a bare "a.bin" yields ".".
std::string DirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool Exists(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself, so a dangling symlink counts as taken; MoveAside's rename
    // would otherwise replace it.
    return ::lstat(path.c_str(), &st) == 0;
}

// What stands in a file's place when it is not a regular file.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

// Makes the renames and removals in `directory` durable. Empty when done, else why not.
std::string SyncDirectory(const std::string& directory) {
    int dir = Open(FileCall::OpenDirectory, directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Errno();
    std::string why;
    // EINVAL: a file system that cannot flush directories has nothing to flush.
    if (Sync(FileCall::SyncDirectory, dir, directory) != 0 && errno != EINVAL) why = Errno();
    ::close(dir);
    return why;
}

// Paths whose bytes are in place but whose rename may not have reached the
// disk: the next write of the same bytes must not be skipped.
class UnsureCommits {
public:
    void Set(const std::string& path, bool unsure) {
        std::lock_guard lock(mutex_);
        if (unsure)
            paths_.insert(path);
        else
            paths_.erase(path);
    }
    bool Has(const std::string& path) {
        std::lock_guard lock(mutex_);
        return paths_.count(path) != 0;
    }

private:
    std::mutex mutex_;
    std::set<std::string> paths_;
};

UnsureCommits& Unsure() {
    static UnsureCommits unsure;
    return unsure;
}

// The read itself, of what is on disk. The open never waits (a FIFO would
// block it until a writer came) and only a regular file is read.
FileBytes ReadFromDisk(const std::string& path, size_t maxBytes, bool followLinks) {
    FileBytes out;
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    int fd = Open(FileCall::Open, path, flags);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (error == ENOENT) {
            out.status = ReadStatus::Missing;
            out.error = "cannot open " + path + ": " + std::strerror(error);
        } else if (error == ELOOP && !followLinks && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            out.error = path + " is a symbolic link, not a regular file; it is not followed";
        } else {
            out.error = "cannot open " + path + ": " + std::strerror(error);
        }
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = "cannot read " + path + ": " + Errno();
        ::close(fd);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.error = path + " is " + KindOf(st.st_mode) + ", not a regular file";
        ::close(fd);
        return out;
    }
    out.size = static_cast<uint64_t>(st.st_size);
    if (out.size > maxBytes) {
        out.status = ReadStatus::TooLarge;
        out.error = path + " is too large (" + std::to_string(st.st_size) + " bytes, at most " +
                    std::to_string(maxBytes) + ")";
        ::close(fd);
        return out;
    }
    out.bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.bytes.size()) {
        ssize_t n = Read(fd, out.bytes.data() + got, out.bytes.size() - got, path);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.error = "cannot read " + path + ": " + Errno();
            out.bytes.clear();
            ::close(fd);
            return out;
        }
        if (n == 0) break;  // shrank while we read
        got += static_cast<size_t>(n);
    }
    out.bytes.resize(got);
    // Grown while we read: the size check above must still hold.
    uint8_t extra;
    if (ssize_t more = Read(fd, &extra, 1, path); more != 0) {
        out.error = more < 0 ? "cannot read " + path + ": " + Errno() : path + " changed while being read";
        out.bytes.clear();
        ::close(fd);
        return out;
    }
    ::close(fd);
    out.status = ReadStatus::Ok;
    return out;
}

// What a save transaction holds for the file, if anything, as a read of it.
std::optional<FileBytes> HeldBytes(const std::string& path, size_t maxBytes) {
    const std::string* held = SaveTransaction::Held(path);
    if (!held) return std::nullopt;
    FileBytes out;
    out.size = held->size();
    if (held->size() > maxBytes) {
        out.status = ReadStatus::TooLarge;
        out.error = path + " is too large (" + std::to_string(held->size()) + " bytes)";
        return out;
    }
    out.status = ReadStatus::Ok;
    out.bytes.assign(held->begin(), held->end());
    return out;
}

}  // namespace

void SetFileFaultHook(FileFaultHook hook) { Hook() = std::move(hook); }

std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

FileBytes ReadWholeFile(const std::string& path, size_t maxBytes) { return ReadFromDisk(path, maxBytes, true); }

FileBytes ReadSaveFile(const std::string& path, size_t maxBytes) {
    if (auto held = HeldBytes(path, maxBytes)) return std::move(*held);
    return ReadFromDisk(path, maxBytes, false);
}

bool FileHolds(const std::string& path, std::string_view bytes) {
    if (Unsure().Has(path)) return false;
    const FileBytes file = ReadFromDisk(path, bytes.size(), false);
    return file.ok() && std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()) == bytes;
}

bool WriteTempFile(const std::string& path, std::string_view bytes) {
    const std::string tmp = TempPathFor(path);
    // Whatever an earlier run left there (a cut-short file, a link) goes first:
    // the temporary file is always one this write creates.
    if (Unlink(tmp) != 0 && errno != ENOENT) {
        Log::Error("[Storage]: cannot remove the stale " + tmp + ": " + Errno());
        return false;
    }
    int fd = Open(FileCall::Open, tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("[Storage]: cannot write " + tmp + ": " + Errno());
        return false;
    }
    bool ok = WriteAll(fd, bytes, tmp) && Sync(FileCall::Sync, fd, tmp) == 0;
    std::string why = ok ? std::string() : Errno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Errno();
    }
    if (!ok) {
        Log::Error("[Storage]: cannot write " + tmp + ": " + why);
        Unlink(tmp);
    }
    return ok;
}

bool CommitTempFile(const std::string& path) {
    const std::string tmp = TempPathFor(path);
    if (Rename(tmp, path) != 0) {
        Log::Error("[Storage]: cannot replace " + path + ": " + Errno());
        Unlink(tmp);
        return false;
    }
    // The rename itself lives in the directory; until that is flushed a power
    // cut may bring the old file back.
    if (std::string why = SyncDirectory(DirectoryOf(path)); !why.empty()) {
        Log::Error("[Storage]: cannot flush the directory of " + path + ": " + why);
        Unsure().Set(path, true);
        return false;
    }
    Unsure().Set(path, false);
    PersistentData::FileCommitted(path);
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    if (FileHolds(path, bytes)) {
        // As after a write: where files last only once the host is told, it still is.
        PersistentData::FileCommitted(path);
        return true;
    }
    return WriteTempFile(path, bytes) && CommitTempFile(path);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (std::optional<bool> taken = SaveTransaction::Take(path, bytes)) return *taken;
    return ReplaceFile(path, bytes);
}

bool RemoveFile(const std::string& path) {
    if (Unlink(path) != 0) {
        if (errno == ENOENT) return true;
        Log::Error("[Storage]: cannot remove " + path + ": " + Errno());
        return false;
    }
    if (std::string why = SyncDirectory(DirectoryOf(path)); !why.empty()) {
        Log::Error("[Storage]: cannot flush the directory of " + path + ": " + why);
        return false;
    }
    PersistentData::FileCommitted(path);
    return true;
}

std::string MoveAside(const std::string& path) {
    for (int n = 1; n <= 1000; ++n) {
        std::string aside = path + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        // rename would silently replace an existing file, so taken names are skipped: with
        // ".damaged" present, n = 2 tries ".damaged-2".
        if (Exists(aside)) continue;
        if (Rename(path, aside) == 0) return aside;
        Log::Error("[Storage]: cannot move " + path + " aside: " + Errno());
        return {};
    }
    Log::Error("[Storage]: too many damaged copies of " + path + "; it is left in place");
    return {};
}

}  // namespace engine
