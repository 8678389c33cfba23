#include "app/GameScene.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/StringsContent.h"
#include "app/scene/RunSkins.h"
#include "app/scene/SceneBuilders.h"
#include "app/screens/ScreenBuilders.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/locale/Strings.h"
#include "game/level/LevelFile.h"
#include "store/StoreCatalogueFile.h"
#include "store/StoreController.h"
#include "theme/SkinLibrary.h"
#include "ui/UIController.h"

namespace app {
namespace {

// A file of the content directory: --content-dir, else the content shipped with the build.
std::string ContentFile(const Options& options, const char* name) {
    return ContentDir(options) + "/" + name;
}

}  // namespace

std::shared_ptr<const RollerLevelDatabase> LoadLevelContent(const Options& options) {
    const std::string path = ContentFile(options, "levels.json");
    auto levels = std::make_shared<RollerLevelDatabase>(LoadLevelDatabase(path));
    if (levels->LevelsAmount() == 0) {
        engine::Log::Error("[Levels]: " + path + ": no valid level; the game cannot start");
        return nullptr;
    }
    return levels;
}


std::shared_ptr<const SkinLibrary> LoadSkinContent(const Options& options) {
    const std::string path = ContentFile(options, "skins.json");
    auto skins = std::make_shared<const SkinLibrary>(LoadSkinLibrary(path));
    if (skins->ballSkins.empty()) {
        engine::Log::Error("[Skins]: " + path + ": no usable ball skin; the game cannot start");
        return nullptr;
    }
    return skins;
}

std::shared_ptr<const Zandrel::UI::StoreDatabase> LoadStoreContent(const Options& options, const SkinLibrary& skins) {
    const std::string path = ContentFile(options, "store.json");
    Zandrel::UI::StoreCatalogue catalogue = Zandrel::UI::ReadStoreCatalogue(path, skins);
    if (catalogue.database->Products().empty()) {
        engine::Log::Error("[Store]: " + path + ": no product; the game cannot start");
        return nullptr;
    }
    return catalogue.database;
}

namespace {

// Read once per run: every scene built without skins of its own wears these.
std::shared_ptr<const SkinLibrary> ShippedSkins() {
    static const std::shared_ptr<const SkinLibrary> skins = [] {
        auto loaded = LoadSkinContent(Options{});
        return loaded ? loaded : std::make_shared<const SkinLibrary>();
    }();
    return skins;
}

// Likewise the store of every scene built without a catalogue of its own.
std::shared_ptr<const Zandrel::UI::StoreDatabase> ShippedCatalogue() {
    static const std::shared_ptr<const Zandrel::UI::StoreDatabase> catalogue = [] {
        auto loaded = LoadStoreContent(Options{}, *ShippedSkins());
        return loaded ? loaded : std::make_shared<const Zandrel::UI::StoreDatabase>();
    }();
    return catalogue;
}

// The store and the UI hub among the board's classes (app/scene/BoardScene.cpp):
// the store has its selection before the board asks for the ball skin, and
// the hub is awake before the board's first event.
void SetScreenExecutionOrder() {
    engine::ExecutionOrder::Set<Zandrel::UI::StoreController>(-400);
    engine::ExecutionOrder::Set<UIController>(-150);
}

}  // namespace

std::string UnknownSkinNames(const SkinLibrary& library, const SceneSkins& choice) {
    auto list = [](const auto& names) {
        std::string out;
        for (const auto& n : names) out += (out.empty() ? "" : ", ") + std::string(n);
        return out;
    };
    std::vector<std::string> balls;
    for (const auto& skin : library.ballSkins) balls.push_back(skin.name);
    std::string lines;
    auto line = [&](const std::string& text) { lines += (lines.empty() ? "" : "\n") + text; };
    if (!choice.ballSkin.empty() && !library.FindBallSkin(choice.ballSkin))
        line("[Skins]: no ball skin named \"" + choice.ballSkin + "\" (" + list(balls) + ")");
    if (!choice.environment.empty() && !library.HasEnvironment(choice.environment))
        line("[Skins]: no environment named \"" + choice.environment + "\" (" + list(library.environments) + ")");
    return lines;
}

void BuildGameScene(engine::Scene& scene, std::shared_ptr<const RollerLevelDatabase> levels, bool devPanel,
                    SceneSkins choice, std::shared_ptr<const Zandrel::UI::StoreDatabase> catalogue) {
    std::shared_ptr<const SkinLibrary> skins = choice.library;
    if (!catalogue) catalogue = skins ? LoadStoreContent(Options{}, *skins) : ShippedCatalogue();
    if (!skins) skins = ShippedSkins();
    EnsureStrings();
    SetScreenExecutionOrder();
    scene::BuildBoardScene(scene, *skins);
    screens::BuildStore(scene, std::move(catalogue));
    scene::WearRunSkins(scene, *skins, choice.ballSkin, choice.environment);
    screens::BuildUI(scene, devPanel);
    scene::BuildGameFlow(scene, std::move(levels));
}

namespace {

// `work` on a thread of its own, or at once where no thread can be started
// (a browser build without threads). Not std::async: where its thread cannot
// start, the shared state it leaves waits for that thread in its clean-up.
template <class Work>
auto Aside(const Work& work) {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(work);
    auto result = task->get_future();
    try {
        std::thread([task] { (*task)(); }).detach();
    } catch (const std::system_error&) {
        (*task)();
    }
    return result;
}

}  // namespace

engine::Scene::Builder PlayerSceneBuilder(const Options& options, const std::function<void()>& alsoAside) {
    // The level file, then `alsoAside`, are read on a thread of their own
    // while the skins and the store are read here. Each side holds its log
    // lines, written after in the order the files were always read, so a run
    // prints what it did.
    struct AsideRead {
        std::shared_ptr<const RollerLevelDatabase> levels;
        std::vector<engine::LogLine> levelLines, alsoLines;
    };
    auto asideRead = Aside([options, &alsoAside] {
        engine::LogHold hold;
        AsideRead read;
        read.levels = LoadLevelContent(options);
        read.levelLines = hold.Take();
        if (read.levels && alsoAside) {
            alsoAside();
            read.alsoLines = hold.Take();
        }
        return read;
    });
    std::shared_ptr<const SkinLibrary> skins;
    std::shared_ptr<const Zandrel::UI::StoreDatabase> catalogue;
    std::vector<engine::LogLine> lines;
    {
        engine::LogHold hold;
        skins = LoadSkinContent(options);
        if (skins) catalogue = LoadStoreContent(options, *skins);
        engine::Strings::Install(LoadStringsContent(options));
        lines = hold.Take();
    }
    AsideRead read = asideRead.get();
    engine::Log::WriteAll(read.levelLines);
    if (!read.levels) return nullptr;  // the rest would not have been read
    engine::Log::WriteAll(lines);
    if (!skins || !catalogue) return nullptr;
    const SceneSkins choice{skins, options.ballSkin, options.environment};
    if (const std::string unknown = UnknownSkinNames(*skins, choice); !unknown.empty()) {
        engine::Log::Error(unknown);
        return nullptr;
    }
    engine::Log::WriteAll(read.alsoLines);
    return [levels = read.levels, choice, catalogue, dev = options.dev](engine::Scene& scene) {
        BuildGameScene(scene, levels, dev, choice, catalogue);
    };
}

}  // namespace app
