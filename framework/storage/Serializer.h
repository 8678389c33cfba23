#pragma once
// Save records in the persistent data directory, through the engine's
// self-describing binary records (engine/storage/BinarySerializer.h).
//
//   auto loaded = Serializer::DeserializeFromPDP<StoreSaveData>("StoreData.dat");
//   if (loaded.status == Serializer::Status::Read) use(loaded.value);
//   Serializer::SerializeToPDP(data, "StoreData.dat");
//
// A record type T gives its type name and its conversion both ways:
//   static constexpr const char* TYPE_NAME;
//   engine::Record ToRecord() const;
//   static std::optional<T> FromRecord(const engine::Record&, std::string& why);
//
// Rules:
// - Writing is atomic (temporary file, flush, rename, directory flush):
//   a crash or a full disk leaves the old record or the new one.
// - A file that exists but cannot be decoded, or holds another type, is
//   damaged: it is moved aside ("<file>.damaged", numbered when taken) with
//   a warning, so nothing ever writes over it.
// - A file that cannot be read at all (an I/O error) may be fine: it is
//   left alone and reported as Unreadable; the caller must not write over it.

#include <optional>
#include <string>

#include "engine/storage/BinarySerializer.h"

namespace Zandrel {

class Serializer {
public:
    enum class Status {
        Read,            // `value` is the file's record
        Missing,         // no file: a fresh record
        Damaged,         // moved aside: a fresh record
        DamagedInPlace,  // could not be moved aside: a fresh record, and the file must stay untouched
        Unreadable,      // an I/O error: a fresh record, and the file must stay untouched
    };

    template <class T>
    struct Result {
        T value{};
        Status status = Status::Missing;
    };

    // The persistent data directory followed by "/"; empty when nothing persists.
    static std::string PersistentDataPath();

    template <class T>
    static Result<T> DeserializeFromPDP(const std::string& fileName, bool logIfFileNotExists = true) {
        Result<T> result;
        engine::Record record;
        result.status = ReadRecord(fileName, T::TYPE_NAME, logIfFileNotExists, record);
        if (result.status != Status::Read) return result;
        std::string why;
        if (std::optional<T> value = T::FromRecord(record, why)) {
            result.value = std::move(*value);
            return result;
        }
        result.status = SetAside(fileName, why);
        return result;
    }

    // False, logged, when the record could not be written (the old file, if
    // any, is then unchanged). Nothing is written without a data directory.
    template <class T>
    static bool SerializeToPDP(const T& value, const std::string& fileName) {
        return WriteRecord(fileName, value.ToRecord());
    }

private:
    static Status ReadRecord(const std::string& fileName, const char* typeName, bool logIfFileNotExists,
                             engine::Record& out);
    static Status SetAside(const std::string& fileName, const std::string& why);
    static bool WriteRecord(const std::string& fileName, const engine::Record& record);
};

}  // namespace Zandrel
