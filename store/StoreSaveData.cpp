/*
 * Keeps the list of owned products and converts the store's record to and from its saved form.
 * ToRecord writes the members and seals them with a checksum; FromRecord checks that seal before
 * it copies anything, so a caller gets either a whole record or none with a reason. Both compute
 * the sum through the same helper.
 */
#include "store/StoreSaveData.h"

#include <algorithm>
#include <unordered_set>

#include "engine/storage/Crc32.h"

namespace Zandrel::UI {

bool StoreSaveData::IsProductUnlocked(int id) const {
    return std::find(unlockedProductsIds.begin(), unlockedProductsIds.end(), id) != unlockedProductsIds.end();
}

void StoreSaveData::UnlockProduct(int id) {
    if (!IsProductUnlocked(id)) unlockedProductsIds.push_back(id);
}

namespace {

constexpr const char* kVersion = "recordVersion";
constexpr const char* kChecksum = "checksum";

// The record passed must not hold the checksum member: a sum that covered itself could not be
// matched on reading.
int32_t Checksum(const engine::Record& withoutIt) {
    const std::vector<uint8_t> bytes = engine::BinarySerializer::Encode(withoutIt);
    return static_cast<int32_t>(
        engine::Crc32(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

}  // namespace

engine::Record StoreSaveData::ToRecord() const {
    engine::Record record(TYPE_NAME);
    record.SetIntList("unlockedProductsIds", unlockedProductsIds);
    record.SetInt("selectedCharacterSkinId", selectedCharacterSkinId);
    record.SetInt("selectedEnvironmentSkinId", selectedEnvironmentSkinId);
    record.SetInt(kVersion, RECORD_VERSION);
    // Set last, so that the sum covers the version and the three members before it.
    record.SetInt(kChecksum, Checksum(record));
    return record;
}

std::optional<StoreSaveData> StoreSaveData::FromRecord(const engine::Record& record, std::string& why) {
    const auto ids = record.GetIntList("unlockedProductsIds");
    const auto character = record.GetInt("selectedCharacterSkinId");
    const auto environment = record.GetInt("selectedEnvironmentSkinId");
    if (!ids || !character || !environment) {
        why = std::string("member ") +
              (!ids ? "unlockedProductsIds" : !character ? "selectedCharacterSkinId" : "selectedEnvironmentSkinId") +
              " is missing or not of its type";
        return std::nullopt;
    }
    // From version 2 on the checksum must be there and match (a byte changed
    // in either new member's name leaves one of them, which asks for it).
    const engine::RecordValue* checksum = record.Find(kChecksum);
    if (checksum || record.Find(kVersion)) {
        // A checksum stored as another type gives null here and is refused like an absent one.
        const int32_t* stored = checksum ? std::get_if<int32_t>(checksum) : nullptr;
        if (!stored) {
            why = "its checksum is missing";
            return std::nullopt;
        }
        if (*stored != Checksum(record.Without(kChecksum))) {
            why = "its checksum does not match";
            return std::nullopt;
        }
    }
    StoreSaveData data;
    // A set, not UnlockProduct: a hostile file may list a million ids.
    std::unordered_set<int32_t> seen;
    // insert reports true only for a first sighting, so the ids 3, 5, 3 become 3, 5 and the unlock
    // order stays.
    for (int32_t id : *ids)
        if (seen.insert(id).second) data.unlockedProductsIds.push_back(id);
    data.selectedCharacterSkinId = *character;
    data.selectedEnvironmentSkinId = *environment;
    return data;
}

}  // namespace Zandrel::UI
