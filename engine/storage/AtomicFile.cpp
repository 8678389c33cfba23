#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Errno() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

FileBytes ReadWholeFile(const std::string& path, size_t maxBytes) {
    FileBytes out;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        out.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        out.error = "cannot open " + path + ": " + Errno();
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.error = path + " is not a readable file";
        ::close(fd);
        return out;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        out.error = path + " is too large (" + std::to_string(st.st_size) + " bytes)";
        ::close(fd);
        return out;
    }
    out.bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.bytes.size()) {
        ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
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
    if (::read(fd, &extra, 1) > 0) {
        out.error = path + " changed while being read";
        out.bytes.clear();
        ::close(fd);
        return out;
    }
    ::close(fd);
    out.status = ReadStatus::Ok;
    return out;
}

bool WriteTempFile(const std::string& path, std::string_view bytes) {
    const std::string tmp = TempPathFor(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("[Storage]: cannot write " + tmp + ": " + Errno());
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : Errno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Errno();
    }
    if (!ok) {
        Log::Error("[Storage]: cannot write " + tmp + ": " + why);
        ::unlink(tmp.c_str());
    }
    return ok;
}

bool CommitTempFile(const std::string& path) {
    const std::string tmp = TempPathFor(path);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("[Storage]: cannot replace " + path + ": " + Errno());
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself lives in the directory; flush it too.
    int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return WriteTempFile(path, bytes) && CommitTempFile(path);
}

std::string MoveAside(const std::string& path) {
    for (int n = 1; n <= 1000; ++n) {
        std::string aside = path + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (Exists(aside)) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        Log::Error("[Storage]: cannot move " + path + " aside: " + Errno());
        return {};
    }
    Log::Error("[Storage]: too many damaged copies of " + path + "; it is left in place");
    return {};
}

}  // namespace engine
