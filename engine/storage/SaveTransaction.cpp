#include "engine/storage/SaveTransaction.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveJournal.h"

namespace engine {
namespace {

using Files = std::map<std::string, std::string>;  // path -> the bytes it is to hold

struct State {
    std::string directory;     // the data directory; empty: none
    int depth = 0;             // transactions open
    Files staged;              // written while a transaction was open
    Files held;                // could not land; lands with the next write
    bool journalOnDisk = false;  // a journal may be in the directory still
};

State& S() {
    static State state;
    return state;
}

std::string JournalPath() { return S().directory + "/" + std::string(SaveJournal::FILE_NAME); }

// "<directory>/<plain name>" for a file of the data directory, else empty.
std::string NameInDirectory(const std::string& path) {
    const std::string& dir = S().directory;
    if (dir.empty() || path.size() <= dir.size() + 1 || path.compare(0, dir.size(), dir) != 0 ||
        path[dir.size()] != '/')
        return {};
    std::string name = path.substr(dir.size() + 1);
    if (!SaveJournal::IsPlainName(name) || name == SaveJournal::FILE_NAME) return {};
    return name;
}

std::string Names(const Files& files) {
    std::string out;
    for (const auto& [path, bytes] : files) out += (out.empty() ? "" : " and ") + NameInDirectory(path);
    return out;
}

bool WriteNow(const std::string& path, const std::string& bytes) {
    return WriteTempFile(path, bytes) && CommitTempFile(path);
}

// The journal on disk covers `all`: replaces each file still to change, then
// removes the journal. Whatever fails leaves `all` held.
bool Apply(const Files& toWrite, const Files& all) {
    State& s = S();
    for (const auto& [path, bytes] : toWrite)
        if (!WriteNow(path, bytes)) {
            s.held = all;
            return false;
        }
    if (s.journalOnDisk && !RemoveFile(JournalPath())) {
        // The files hold their new bytes; while the journal may still be
        // there, later writes go through a new one, so it is never stale.
        s.held = all;
        return true;
    }
    s.journalOnDisk = false;
    s.held.clear();
    return true;
}

// Lands `all` in one step; false, with `all` held, when the disk refused.
bool Land(const Files& all) {
    State& s = S();
    Files toWrite;
    for (const auto& [path, bytes] : all)
        if (!FileHolds(path, bytes)) toWrite.emplace(path, bytes);
    if (toWrite.empty()) return Apply(toWrite, all);
    if (toWrite.size() == 1 && !s.journalOnDisk) {
        const auto& [path, bytes] = *toWrite.begin();
        const bool ok = WriteNow(path, bytes);
        s.held = ok ? Files{} : all;
        return ok;
    }
    std::vector<JournalEntry> entries;
    for (const auto& [path, bytes] : toWrite) entries.push_back({NameInDirectory(path), bytes});
    if (!WriteNow(JournalPath(), SaveJournal::Encode(entries))) {
        s.held = all;
        return false;
    }
    s.journalOnDisk = true;
    return Apply(toWrite, all);
}

void ReportHeld() {
    Log::Error("[Storage]: " + Names(S().held) +
               " could not be saved; the changes are kept and saved together with the next save");
}

}  // namespace

SaveTransaction::SaveTransaction() { ++S().depth; }

SaveTransaction::~SaveTransaction() {
    if (!done_) Commit();
}

bool SaveTransaction::Commit() {
    if (done_) return true;
    done_ = true;
    State& s = S();
    if (s.depth > 1) {
        --s.depth;
        return true;
    }
    // What the settings changed in this frame belongs to the change too.
    Prefs::Store().SaveIfDirty();
    s.depth = 0;
    Files all = std::move(s.held);
    for (auto& [path, bytes] : s.staged) all[path] = std::move(bytes);
    s.staged.clear();
    if (all.empty()) return true;
    if (Land(all)) return true;
    ReportHeld();
    return false;
}

bool SaveTransaction::IsOpen() { return S().depth > 0; }
bool SaveTransaction::IsHolding() { return S().depth > 0 || !S().held.empty(); }

std::optional<bool> SaveTransaction::Take(const std::string& path, std::string_view bytes) {
    State& s = S();
    if (s.depth == 0 && s.held.empty()) return std::nullopt;
    if (NameInDirectory(path).empty()) return std::nullopt;
    if (s.depth > 0) {
        s.staged[path] = std::string(bytes);
        return true;
    }
    s.held[path] = std::string(bytes);
    Files all = s.held;
    if (Land(all)) return true;
    ReportHeld();
    return false;
}

const std::string* SaveTransaction::Held(const std::string& path) {
    State& s = S();
    if (auto it = s.staged.find(path); it != s.staged.end()) return &it->second;
    if (auto it = s.held.find(path); it != s.held.end()) return &it->second;
    return nullptr;
}

void SaveTransaction::Recover(const std::string& directory) {
    State& s = S();
    s.directory = directory;
    s.staged.clear();
    s.held.clear();
    s.journalOnDisk = false;
    if (directory.empty()) return;
    const std::string path = JournalPath();
    const FileBytes file = ReadSaveFile(path, SaveJournal::MAX_BYTES);
    if (file.status == ReadStatus::Missing) return;
    if (file.status == ReadStatus::Failed) {
        // Never applied later over newer files: it goes aside for good.
        const std::string aside = MoveAside(path);
        Log::Error("[Storage]: the save journal cannot be read (" + file.error + "); the change it holds is dropped" +
                   (aside.empty() ? std::string() : ", the journal kept as " + aside));
        return;
    }
    std::string why = file.error;
    std::optional<std::vector<JournalEntry>> entries;
    if (file.ok()) entries = SaveJournal::Decode(file.bytes, why);
    if (!entries) {
        // Cut off while it was written: the files were not touched yet.
        Log::Warning("[Storage]: the save journal " + path + " is not whole (" + why +
                     "); the change it began never happened and is dropped");
        RemoveFile(path);
        return;
    }
    Files all, toWrite;
    for (const JournalEntry& e : *entries) {
        const std::string file = directory + "/" + e.name;
        all.emplace(file, e.bytes);
        if (!FileHolds(file, e.bytes)) toWrite.emplace(file, e.bytes);
    }
    s.journalOnDisk = true;
    if (Apply(toWrite, all)) {
        Log::Info("[Storage]: finished saving " + Names(all) + " from the save journal of an earlier run");
        return;
    }
    Log::Error("[Storage]: the save journal of an earlier run could not be finished; " + Names(all) +
               " are read from it and saved together with the next save");
}

}  // namespace engine
