#pragma once
// The store's save record ("StoreData.dat"): the owned product ids in the
// order they were unlocked, and the selected id of each type.
//
// Version 2 adds two members after those three: "recordVersion" (2) and
// "checksum", the CRC-32 (as an int32) of the record's encoding without the
// checksum member, so a changed byte is found. A reader that knows only the
// first three members reads a version 2 record as before; a record without
// either new member is version 1 and reads unchecked.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/BinarySerializer.h"

namespace Zandrel::UI {

class StoreSaveData {
public:
    static constexpr const char* TYPE_NAME = "StoreSaveData";
    static constexpr int32_t RECORD_VERSION = 2;

    std::vector<int32_t> unlockedProductsIds;  // no id twice
    int32_t selectedCharacterSkinId = 0;
    int32_t selectedEnvironmentSkinId = 0;

    bool IsProductUnlocked(int id) const;
    // Appends the id unless it is listed already.
    void UnlockProduct(int id);

    // Members in this order: unlockedProductsIds, selectedCharacterSkinId,
    // selectedEnvironmentSkinId, recordVersion, checksum.
    engine::Record ToRecord() const;
    // None, with `why`, when a member is missing or of another type, or the
    // checksum of a version 2 record is missing or does not match. Members
    // it does not know are ignored; an id listed twice is kept once.
    static std::optional<StoreSaveData> FromRecord(const engine::Record& record, std::string& why);

    bool operator==(const StoreSaveData&) const = default;
};

}  // namespace Zandrel::UI
