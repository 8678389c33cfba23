#pragma once
// A change that spans files of the data directory (coins spent in the
// settings and the product they bought in the store's save) lands in one
// step: a crash at any moment leaves every file as before the change or
// every file as after it.
//
//   {
//       engine::SaveTransaction purchase;  // from here the saves of the data directory wait...
//       SetCoinsCount(coins - price);      // (the settings are saved at the end of the frame)
//       StoreController::Save();
//   }                                      // ...and land together here, or at Commit()
//
// Rules:
// - While a transaction is open, every write of a file of the data
//   directory is held in memory instead (reads of it give the held bytes).
//   Transactions nest; the outermost one lands what they held.
// - Landing one file is its atomic write. Landing several first writes them
//   all, whole, into the save journal (SaveJournal.h), then replaces each
//   file, then removes the journal. A start that finds a whole journal
//   finishes it before anything reads the files; a torn one is dropped.
// - What could not land stays held, and every later write in the data
//   directory lands with it, so the files still change together; reads
//   give the held bytes meanwhile. A run that ends before the disk takes
//   them leaves the files as they were, all of them.
// Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveTransaction {
public:
    SaveTransaction();
    // Commits when not done yet.
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Flushes the settings, then lands what the transactions held. False when
    // it could not land and is held for the next write; true for a nested one.
    bool Commit();

    static bool IsOpen();
    // Writes wait to land together (a transaction is open, or the disk refused them).
    static bool IsHolding();

    // The file layer's side. A write of `path` that a transaction takes, with
    // its outcome; none when it is not taken and is written as usual.
    static std::optional<bool> Take(const std::string& path, std::string_view bytes);
    // The bytes held for `path`, which reads of it give; nullptr when none.
    static const std::string* Held(const std::string& path);
    // A data directory opens: a whole journal left in it is finished, a torn
    // one dropped. Empty: no directory (nothing is held any longer).
    static void Recover(const std::string& directory);

private:
    bool done_ = false;
};

}  // namespace engine
