#include "engine/storage/Prefs.h"

namespace engine {
namespace {

// Never destroyed: a flush at process exit could outlive the log it writes to.
// Hosts flush through Save() or PrefsAutoSave instead.
KeyValueStore*& Slot() {
    static KeyValueStore* store = new KeyValueStore();
    return store;
}

uint64_t g_generation = 0;
uint64_t g_reloadsSeen = 0;  // of the open store

}  // namespace

KeyValueStore& Prefs::Store() { return *Slot(); }
uint64_t Prefs::Generation() {
    // A store that read its file late has replaced its values wholesale too.
    if (Store().Reloads() != g_reloadsSeen) {
        g_reloadsSeen = Store().Reloads();
        ++g_generation;
    }
    return g_generation;
}

void Prefs::Open(const std::string& directory) {
    delete Slot();  // flushes what it holds
    Slot() = nullptr;
    Slot() = directory.empty() ? new KeyValueStore() : new KeyValueStore(directory + "/" + std::string(FILE_NAME));
    g_reloadsSeen = 0;
    ++g_generation;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
int Prefs::GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
    ++g_generation;
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
    ++g_generation;
}
bool Prefs::Save() { return Store().Save(); }

void PrefsAutoSave::EndOfFrame(Scene& /*scene*/, float /*unscaledDt*/) { Prefs::Store().SaveIfDirty(); }

}  // namespace engine
