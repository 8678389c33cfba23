#pragma once
// The data directory of a page: a folder of the in-memory file system that
// the browser keeps in its IndexedDB. Load reads in what an earlier visit
// stored before the game starts; from then on every file committed into the
// directory (settings saves, store saves) is written back once the frame's
// saves are done. One write-back runs at a time; files committed meanwhile
// are written once it ends; a failed one is tried once more before it is
// reported.

#include <functional>
#include <string>

namespace engine::web {

class BrowserStore {
public:
    // Mounts `directory`, reads it in and opens it as the data directory;
    // then `ready` runs. A browser that refuses its store (a private window
    // may) still gets a directory for this visit, and a log line says so.
    static void Load(const std::string& directory, std::function<void()> ready);
    // Writes the directory back to the browser's store.
    static void Flush();
};

}  // namespace engine::web
