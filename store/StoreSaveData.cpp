/*
 * Holds the owned and selected ids and converts them to and from a storage record. ToRecord and
 * FromRecord must use the same member names, or a saved file no longer loads.
 */
#include "store/StoreSaveData.h"

#include <algorithm>
#include <unordered_set>

namespace Zandrel::UI {

bool StoreSaveData::IsProductUnlocked(int id) const {
    return std::find(unlockedProductsIds.begin(), unlockedProductsIds.end(), id) != unlockedProductsIds.end();
}

// The check keeps the list free of duplicates, which merging two records relies on.
void StoreSaveData::UnlockProduct(int id) {
    if (!IsProductUnlocked(id)) unlockedProductsIds.push_back(id);
}

engine::Record StoreSaveData::ToRecord() const {
    engine::Record record(TYPE_NAME);
    record.SetIntList("unlockedProductsIds", unlockedProductsIds);
    record.SetInt("selectedCharacterSkinId", selectedCharacterSkinId);
    record.SetInt("selectedEnvironmentSkinId", selectedEnvironmentSkinId);
    return record;
}

std::optional<StoreSaveData> StoreSaveData::FromRecord(const engine::Record& record, std::string& why) {
    const auto ids = record.GetIntList("unlockedProductsIds");
    const auto character = record.GetInt("selectedCharacterSkinId");
    const auto environment = record.GetInt("selectedEnvironmentSkinId");
    // Nothing is built until all three members are present, so the caller never gets a half-filled
    // record. `why` names the first one that failed.
    if (!ids || !character || !environment) {
        why = std::string("member ") +
              (!ids ? "unlockedProductsIds" : !character ? "selectedCharacterSkinId" : "selectedEnvironmentSkinId") +
              " is missing or not of its type";
        return std::nullopt;
    }
    StoreSaveData data;
    // A set, not UnlockProduct: a hostile file may list a million ids.
    std::unordered_set<int32_t> seen;
    // insert reports whether the id is new, so the first place is kept: [3, 1, 3] becomes [3, 1].
    for (int32_t id : *ids)
        if (seen.insert(id).second) data.unlockedProductsIds.push_back(id);
    data.selectedCharacterSkinId = *character;
    data.selectedEnvironmentSkinId = *environment;
    return data;
}

}  // namespace Zandrel::UI
