// The store: opening the store screen on a large catalogue with warm pools
// (goal: at most 1 ms), and one save of "StoreData.dat" with its flushes to
// disk (reported), and one that finds the file holding the record already.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "game/level/RollerLevelDatabase.h"
#include "store/CharacterSkinProduct.h"
#include "store/StoreController.h"
#include "store/StorePage.h"
#include "store/StoreUIController.h"
#include "theme/SkinLibrary.h"

namespace {

using namespace Zandrel::UI;

// 40 products: 30 ball skins over the two pages (the shipped skins again and
// again under new ids), 10 placeholders; the player owns every other one.
std::shared_ptr<const StoreDatabase> FortyProducts(const SkinLibrary& skins) {
    auto db = std::make_shared<StoreDatabase>();
    for (int i = 0; i < 40; ++i) {
        std::shared_ptr<StoreProduct> p;
        if (i < 30) {
            auto ball = std::make_shared<CharacterSkinProduct>();
            ball->skinData = skins.ballSkins[static_cast<size_t>(i) % skins.ballSkins.size()].value;
            p = ball;
        } else {
            p = std::make_shared<StoreProduct>();
            p->behaviourType = BehaviourType::Dummy;
        }
        p->id = i + 1;
        p->page = i % 2 ? StorePageName::Page2 : StorePageName::Page1;
        p->isDefault = i == 0;
        db->products.push_back(p);
    }
    db->characterSkinPrice = 30;
    return db;
}

std::unique_ptr<app::GameSession> Session(const std::string& dataDir, std::shared_ptr<const StoreDatabase> catalogue) {
    auto levels = std::make_shared<RollerLevelDatabase>();
    RollerLevel level;
    level.size = {3, 1};
    level.levelField = {RollerRow{{RollerLevelCell::Empty, RollerLevelCell::Empty, RollerLevelCell::Empty}}};
    levels->levels = {level, level};
    app::SessionConfig config;
    config.dataDir = dataDir;
    config.build = [levels, catalogue](engine::Scene& scene) {
        app::BuildGameScene(scene, levels, false, {}, catalogue);
    };
    return std::make_unique<app::GameSession>(config);
}

void BM_InitStoreUI(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    const auto skins = app::LoadSkinContent(app::Options{});
    auto session = Session("", FortyProducts(*skins));
    for (int id = 2; id <= 40; id += 2) StoreController::instance->savedData.UnlockProduct(id);
    StoreUIController::OpenStore();  // the pools grow to what the pages need
    session->Frames(2);
    for (auto _ : state) {
        StoreUIController::InitStoreUI(StoreProductType::CharacterSkin);
        // A frame between openings, as a player's would be: the delayed calls run.
        state.PauseTiming();
        session->Frame();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(StoreUIController::CurrentPage()->StoreItemsList().size());
}
BENCHMARK(BM_InitStoreUI)->Unit(benchmark::kMicrosecond);

// Each save changes the record (the selected ball), so each writes; a save
// of the record the file holds already is the second figure (range 1).
void BM_SaveStoreData(benchmark::State& state) {
    engine::Log::SetSink(nullptr);
    const std::string dir = std::filesystem::temp_directory_path() / ("roller-bench-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        auto session = Session(dir, FortyProducts(*app::LoadSkinContent(app::Options{})));
        for (int id = 1; id <= 40; ++id) StoreController::instance->savedData.UnlockProduct(id);
        const bool unchanged = state.range(0) == 1;
        int selected = 1;
        for (auto _ : state) {
            if (!unchanged) StoreController::instance->savedData.selectedCharacterSkinId = selected = 3 - selected;
            StoreController::Save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveStoreData)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
