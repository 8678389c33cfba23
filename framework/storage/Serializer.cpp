/*
 * Loads and stores typed save records by file name under the persistent data directory. A load
 * reads the bytes, decodes them against the expected type name, and passes whatever cannot be
 * decoded to SetAside, whose status tells the caller whether the name is free again. Without a
 * data directory, loads report Missing and writes report success.
 */
#include "framework/storage/Serializer.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PersistentData.h"

namespace Zandrel {

std::string Serializer::PersistentDataPath() {
    const std::string& directory = engine::PersistentData::Directory();
    return directory.empty() ? std::string() : directory + "/";
}

Serializer::Status Serializer::ReadRecord(const std::string& fileName, const char* typeName,
                                          bool logIfFileNotExists, engine::Record& out) {
    const std::string base = PersistentDataPath();
    if (base.empty()) return Status::Missing;
    const std::string path = base + fileName;
    engine::FileBytes file = engine::ReadSaveFile(path, engine::BinarySerializer::MAX_FILE_BYTES);
    switch (file.status) {
        case engine::ReadStatus::Ok: break;
        case engine::ReadStatus::Missing:
            if (logIfFileNotExists) engine::Log::Info("[Serializer]: " + path + " does not exist yet");
            return Status::Missing;
        case engine::ReadStatus::Failed:
            engine::Log::Error("[Serializer]: " + file.error + "; the file is left untouched");
            return Status::Unreadable;
        // Every other read status is treated like a failed decode.
        default: return SetAside(fileName, file.error);
    }
    engine::DecodeResult decoded = engine::BinarySerializer::Decode(file.bytes, typeName);
    if (!decoded) return SetAside(fileName, decoded.error);
    // `out` changes only here, so with any other status the caller's record stays as it was passed
    // in.
    out = std::move(*decoded.record);
    return Status::Read;
}

Serializer::Status Serializer::SetAside(const std::string& fileName, const std::string& why) {
    const std::string path = PersistentDataPath() + fileName;
    const std::string aside = engine::MoveAside(path);
    // An empty name means the move failed: the damaged file still holds this name, so a save must
    // not go there.
    if (aside.empty()) {
        engine::Log::Warning("[Serializer]: " + path + " is damaged (" + why + "); it is left in place, unwritten");
        return Status::DamagedInPlace;
    }
    engine::Log::Warning("[Serializer]: " + path + " is damaged (" + why + "); kept as " + aside);
    return Status::Damaged;
}

bool Serializer::WriteRecord(const std::string& fileName, const engine::Record& record) {
    const std::string base = PersistentDataPath();
    if (base.empty()) return true;
    return engine::BinarySerializer::Save(base + fileName, record);
}

}  // namespace Zandrel
