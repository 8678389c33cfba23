/*
 * Takes one sample record through the binary format in both directions. What Encode writes has to
 * come back equal from Decode, and input that is cut short, hand-made or random has to come back
 * as an error, not a crash. SaveData supplies the sample for the round trip, the truncations, the
 * byte flips and the file test, while Bytes builds malformed input field by field. The last test
 * carries the same record through Save and Load on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/BinarySerializer.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;

namespace {

// Holds ints, floats, a bool, strings and int lists, with limits and empty values among them.
// Infinity equals itself, so two such records can still be compared with ==.
Record SaveData() {
    Record r("StoreSaveData");
    r.SetIntList("unlockedProductsIds", {0, 3, -7, std::numeric_limits<int32_t>::max()});
    r.SetInt("selectedCharacterSkinId", 3);
    r.SetInt("selectedEnvironmentSkinId", std::numeric_limits<int32_t>::min());
    r.SetFloat("volume", -0.125f);
    r.SetFloat("huge", std::numeric_limits<float>::infinity());
    r.SetBool("vibration", false);
    // The length 7 is given because the text contains a zero byte: three letters, two bytes for
    // the accented one, the zero and the z. Built from the bare literal, the string would stop at
    // the zero.
    r.SetString("name", std::string("caf\xc3\xa9\0z", 7));
    r.SetString("empty", "");
    r.SetIntList("none", {});
    return r;
}

// Hand-built byte strings for the bad-input table.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& Raw(std::string_view s) { b.insert(b.end(), s.begin(), s.end()); return *this; }
    Bytes& U8(uint8_t v) { b.push_back(v); return *this; }
    Bytes& U32(uint32_t v) {
        // Lowest byte first, whatever the machine's own order: 0x10000 becomes 00 00 01 00.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    Bytes& Str(std::string_view s) { return U32(static_cast<uint32_t>(s.size())).Raw(s); }
    // The valid start of a record, so that a row fails in the member part. Head(1) is 25 bytes: 4
    // of magic, 4 of name length, 13 of name and 4 of member count.
    Bytes& Head(uint32_t members) { return Raw("RBR1").Str("StoreSaveData").U32(members); }
};

TEST(BinarySerializerTest, RoundTripKeepsEveryTypeAndTheMemberOrder) {
    const Record r = SaveData();
    DecodeResult back = BinarySerializer::Decode(BinarySerializer::Encode(r), "StoreSaveData");
    // Fatal, because the lines below dereference the record.
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.record, r);
    EXPECT_EQ(back.record->Fields()[0].name, "unlockedProductsIds");
    EXPECT_EQ(back.record->GetIntList("unlockedProductsIds")->size(), 4u);
    EXPECT_EQ(back.record->GetBool("vibration"), false);
    // A member read as another type is absent, not reinterpreted.
    EXPECT_FALSE(back.record->GetInt("volume"));
    EXPECT_FALSE(back.record->GetInt("missing"));
    // Any type name is accepted when none is expected.
    EXPECT_TRUE(BinarySerializer::Decode(BinarySerializer::Encode(r)));
}

TEST(BinarySerializerTest, EveryTruncationIsAnError) {
    const std::vector<uint8_t> full = BinarySerializer::Encode(SaveData());
    // Stops one short of the full size, since the whole buffer is valid. The span covers the first
    // n bytes without copying them.
    for (size_t n = 0; n < full.size(); ++n) {
        DecodeResult r = BinarySerializer::Decode(std::span(full.data(), n));
        EXPECT_FALSE(r) << "cut at " << n;
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(BinarySerializerTest, BadInputsAreRefusedWithAReason) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* errorFragment;
    };
    // Each row is meant to trip the check named by its fragment, so the fields before the bad one
    // are well formed. In "more members than bytes", five members are announced but 10 bytes
    // follow: 4 of name length, 1 of name, 1 of tag and 4 of value.
    const Case cases[] = {
        {"empty", Bytes(), "magic"},
        {"other magic", Bytes().Raw("XXXX").Str("StoreSaveData").U32(0), "magic"},
        {"wrong type name", Bytes().Raw("RBR1").Str("OtherRecord").U32(0), "expected 'StoreSaveData'"},
        {"empty type name", Bytes().Raw("RBR1").Str("").U32(0), "empty type name"},
        {"type name length 4 GiB", Bytes().Raw("RBR1").U32(0xFFFFFFFF).Raw("Store"), "too long"},
        {"type name past the end", Bytes().Raw("RBR1").U32(200).Raw("Store"), "past the end"},
        {"member count 4 billion", Bytes().Head(0xFFFFFFFF).Str("a").U8(1).U32(1), "cannot fit"},
        {"more members than bytes", Bytes().Head(5).Str("a").U8(1).U32(1), "cannot fit"},
        {"string length 2 GiB", Bytes().Head(1).Str("s").U8(4).U32(0x7FFFFFFF).Raw("abc"), "too long"},
        {"string past the end", Bytes().Head(1).Str("s").U8(4).U32(1000).Raw("abc"), "past the end"},
        {"list count a billion", Bytes().Head(1).Str("l").U8(5).U32(0x40000000).U32(1), "too long"},
        {"list past the end", Bytes().Head(1).Str("l").U8(5).U32(1000).U32(1).U32(2), "past the end"},
        {"member name length huge", Bytes().Head(1).U32(0x10000).Raw("abcdefg"), "too long"},
        {"empty member name", Bytes().Head(1).Str("").U8(1).U32(1).U32(0), "empty member name"},
        {"unknown tag", Bytes().Head(1).Str("a").U8(9).U32(1), "unknown type tag 9"},
        {"bool of 2", Bytes().Head(1).Str("b").U8(3).U8(2).Raw("pad!!!"), "bool of value 2"},
        {"duplicate member", Bytes().Head(2).Str("a").U8(1).U32(1).Str("a").U8(1).U32(2), "twice"},
        {"stray bytes", Bytes().Head(1).Str("a").U8(1).U32(1).Raw("zz"), "stray bytes"},
    };
    for (const Case& c : cases) {
        DecodeResult r = BinarySerializer::Decode(c.bytes.b, "StoreSaveData");
        EXPECT_FALSE(r) << c.what;
        // Matching the reason as well as the failure shows that the intended check refused the
        // row, not an earlier one.
        EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(BinarySerializerTest, GarbageAndFlippedBytesNeverCrash) {
    // A fixed seed makes a failing round repeatable.
    Random::InitState(7);
    const std::vector<uint8_t> valid = BinarySerializer::Encode(SaveData());
    for (int i = 0; i < 2000; ++i) {
        std::vector<uint8_t> bytes = valid;
        if (i % 2 == 0) {
            bytes.resize(static_cast<size_t>(Random::Range(0, 200)));
            for (auto& b : bytes) b = static_cast<uint8_t>(Random::NextU32());
            // Half of the random buffers get the right magic, if they have room for it. Without
            // that nearly all of them would be refused at the first four bytes and the later
            // parsing would see little garbage.
            if (i % 4 == 0 && bytes.size() >= 4) std::copy_n("RBR1", 4, bytes.begin());
        } else {
            // One to three flips per round. The mask runs from 1 to 255 and so is never zero,
            // though two flips on the same byte can still cancel out.
            for (int k = Random::Range(1, 4); k > 0; --k)
                bytes[static_cast<size_t>(Random::Range(0, static_cast<int>(bytes.size())))] ^=
                    static_cast<uint8_t>(Random::Range(1, 256));
        }
        DecodeResult r = BinarySerializer::Decode(bytes);
        // A flip inside a value can still decode; then it must re-encode to the same bytes.
        if (r) {
            // This holds only if a record has a single encoding, so Decode must not accept a
            // second spelling of the same content.
            EXPECT_EQ(BinarySerializer::Encode(*r.record), bytes);
        }
    }
}

TEST(BinarySerializerTest, FilesSaveAtomicallyAndLoadWithAStatus) {
    enginetest::TempDir dir;
    const std::string path = dir.File("StoreData.dat");
    EXPECT_EQ(BinarySerializer::Load(path, "StoreSaveData").status, LoadStatus::Missing);

    ASSERT_TRUE(BinarySerializer::Save(path, SaveData()));
    LoadResult loaded = BinarySerializer::Load(path, "StoreSaveData");
    ASSERT_EQ(loaded.status, LoadStatus::Ok) << loaded.error;
    EXPECT_EQ(loaded.record, SaveData());

    LoadResult other = BinarySerializer::Load(path, "SomethingElse");
    EXPECT_EQ(other.status, LoadStatus::Failed);
    EXPECT_NE(other.error.find("StoreData.dat"), std::string::npos);

    // A record that could not be read back is not written at all.
    Log::ClearCaptured();
    // Decode refuses an empty type name, so Save has to refuse it too. The check below then finds
    // the earlier record still in the file.
    Record bad("");
    EXPECT_FALSE(BinarySerializer::Save(path, bad));
    EXPECT_TRUE(Log::CapturedContains("type name"));
    EXPECT_EQ(BinarySerializer::Load(path, "StoreSaveData").record, SaveData());
}

}  // namespace
