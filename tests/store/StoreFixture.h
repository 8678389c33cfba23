#pragma once
// A store controller over a hand-made catalogue in a scene of its own, run
// by the headless driver, with its save file in a fresh data directory.
// Products are a test kind that counts how often it was applied, so the
// rules are seen without a board.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/HeadlessRun.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentData.h"
#include "store/CommingSoonProduct.h"
#include "store/StoreController.h"
#include "store/StoreSaveData.h"
#include "tests/engine/storage/TempDir.h"

namespace storetest {

using namespace Zandrel::UI;

class TestSkin : public StoreProduct {
public:
    bool IsUnlocked() const override { return StoreController::IsProductUnlocked(id); }
    bool CanBeUnlocked() const override { return true; }
    void Unlock() override { ++applied; }
    int applied = 0;
};

struct ProductSpec {
    int id;
    StoreProductType type = StoreProductType::CharacterSkin;
    bool isDefault = false;
    StorePageName page = StorePageName::Page1;
    bool placeholder = false;
};

inline std::shared_ptr<StoreDatabase> Catalogue(const std::vector<ProductSpec>& entries) {
    auto database = std::make_shared<StoreDatabase>();
    for (const ProductSpec& s : entries) {
        std::shared_ptr<StoreProduct> p =
            s.placeholder ? std::shared_ptr<StoreProduct>(std::make_shared<CommingSoonProduct>())
                          : std::shared_ptr<StoreProduct>(std::make_shared<TestSkin>());
        p->id = s.id;
        p->type = s.type;
        p->isDefault = s.isDefault;
        p->page = s.page;
        database->products.push_back(p);
    }
    database->characterSkinPrice = 200;
    database->environmentSkinPrice = 400;
    database->coinsForAdsAmount = 50;
    return database;
}

inline constexpr auto kBall = StoreProductType::CharacterSkin;
inline constexpr auto kEnvironment = StoreProductType::EnvironmentSkin;

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink(nullptr);
        engine::Log::ClearCaptured();
        engine::PersistentData::Open(dir.Path());
        selections = StoreController::OnProductSelected.Add([this](StoreProduct* p) { selected.push_back(p->id); });
    }
    void TearDown() override {
        engine.reset();
        StoreController::OnProductSelected.Remove(selections);
        engine::PersistentData::Close();
        engine::Log::ResetSink();
    }

    // A new run: a fresh scene whose controller reads the save file.
    void Launch(std::shared_ptr<StoreDatabase> catalogue) {
        engine.reset();
        database = std::move(catalogue);
        engine = std::make_unique<engine::HeadlessRun>();
        engine->Scene().Load([db = database](engine::Scene& scene) {
            scene.CreateObject("Store")->AddComponent<StoreController>()->storeDatabase = db;
        });
    }
    void Quit() { engine.reset(); }

    std::string SavePath() const { return dir.File(StoreController::SAVE_FILE_NAME); }
    // The record on disk; none when the file is missing or unreadable.
    std::optional<StoreSaveData> OnDisk() const {
        auto bytes = enginetest::TempDir::Read(SavePath());
        auto decoded = engine::BinarySerializer::Decode(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), StoreSaveData::TYPE_NAME);
        if (!decoded) return std::nullopt;
        std::string why;
        return StoreSaveData::FromRecord(*decoded.record, why);
    }
    void WriteSave(const StoreSaveData& data) const {
        auto bytes = engine::BinarySerializer::Encode(data.ToRecord());
        enginetest::TempDir::Write(SavePath(), std::string(bytes.begin(), bytes.end()));
    }
    TestSkin& Skin(int id) const { return *StoreController::GetProduct<TestSkin>(id); }
    static std::vector<int> Owned() { return StoreController::SavedData().unlockedProductsIds; }

    enginetest::TempDir dir;
    std::shared_ptr<StoreDatabase> database;
    std::unique_ptr<engine::HeadlessRun> engine;
    std::vector<int> selected;  // ids the event announced, in order
    engine::Event<StoreProduct*>::Token selections = 0;
};

}  // namespace storetest
