/*
 * Loads a small scene with a start-up object and checks that its modules run once and in order,
 * and that what they make outlives later scene loads. A test fills the settings with modules,
 * calls LoadScene, and then looks at the scene, the captured log or a journal. The settings object
 * remembers that it has been initialised, which is how a later start-up is turned away until
 * Destroy clears that state. The captured log and the current platform are shared by the whole
 * process, so SetUp sets them afresh for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/Prefs.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/ads/dummy/AdsDummyCanvas.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/startup/DataAssetInitModule.h"
#include "framework/startup/Initialiser.h"
#include "framework/startup/ProjectInitSettings.h"
#include "framework/startup/TemplateInitModule.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenInitModule.h"

using engine::Log;
using Zandrel::Initialiser;
using Zandrel::ProjectInitSettings;

namespace {

// Writes its name into a journal when it runs.
class RecordingModule : public Zandrel::InitModule {
public:
    // Holds a plain pointer to a journal it does not own, so the vector must live for as long as
    // the module may still be run.
    RecordingModule(std::vector<std::string>* journal, std::string name) : InitModule(std::move(name)), j(journal) {}
    void CreateComponent(Initialiser& initialiser) override {
        j->push_back(moduleName + " on " + initialiser.object().Name());
    }
    std::vector<std::string>* j;
};

// Has both the asset base and the interface, so the data asset module can accept it; the counter
// tells one Init call from several.
class Counted : public Zandrel::DataAsset, public Zandrel::IInitialized {
public:
    using DataAsset::DataAsset;
    void Init() override { ++inits; }
    int inits = 0;
};

class InitialiserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink(nullptr);
        Log::ClearCaptured();
        engine::Platform::SetCurrent(std::make_shared<engine::HeadlessPlatform>());
        engine::Prefs::Open({});
        // The ads module refers to its canvas by template name, so the template is registered
        // before a test can load the scene.
        Zandrel::RegisterAdsDummyCanvasTemplate();
    }
    void TearDown() override {
        engine::Platform::SetCurrent(nullptr);
        Log::ResetSink();
    }

    // A first scene with the start-up object and a game object, loaded and run one frame.
    void LoadScene() {
        // A requested reload runs this builder again, which makes a second Initialiser with the
        // same settings object. That is what brings the already initialised case about.
        scene.Load([this](engine::Scene& s) {
            s.CreateObject("Initialiser")->AddComponent<Initialiser>()->initSettings = settings;
            s.CreateObject("Game");
        });
        eng.Tick(0.02f);
    }
    template <class T>
    size_t Count() const {
        return scene.FindObjectsOfType<T>(true).size();
    }
    size_t Named(const std::string& name) const {
        size_t n = 0;
        // Objects already destroyed may still be listed, and counting them would make a removed
        // second Initialiser look alive.
        for (const auto& o : scene.Objects()) n += !o->IsDestroyed() && o->Name() == name;
        return n;
    }

    std::shared_ptr<ProjectInitSettings> settings = std::make_shared<ProjectInitSettings>();
    engine::Engine eng;
    engine::Scene& scene = eng.GetScene();
};

TEST_F(InitialiserTest, TheServicesAreMadeOnceAndASecondStartUpRemovesItself) {
    auto audio = std::make_shared<Zandrel::AudioControllerInitModule>();
    audio->audioSettings = std::make_shared<Zandrel::AudioSettings>();
    audio->playRandomMusik = false;
    auto ads = std::make_shared<Zandrel::AdsManagerInitModule>();
    ads->settings = std::make_shared<Zandrel::AdsData>();
    ads->dummyCanvasTemplate = Zandrel::ADS_DUMMY_CANVAS_TEMPLATE;
    settings->initModules = {std::make_shared<Zandrel::TweenInitModule>(), audio, ads};

    LoadScene();
    ASSERT_TRUE(settings->IsInititalized());
    engine::SceneObject* startup = Initialiser::InitialiserGameObject();
    // Stops the test here if there is no start-up object, since the pointer is used a few lines
    // below.
    ASSERT_TRUE(startup);
    EXPECT_EQ(Count<Initialiser>(), 0u);  // the behaviour went, its object stayed
    EXPECT_EQ(Zandrel::Tween::instance, startup->GetComponent<Zandrel::Tween>());
    EXPECT_EQ(Zandrel::AudioController::SourcesCount(), 4u);
    EXPECT_TRUE(ads->IsFirstAdsTaskRunning());

    for (int reload = 0; reload < 2; ++reload) {
        scene.RequestReload();
        eng.Tick(0.02f);  // the reload builds the scene again at the end of the frame
        eng.Tick(0.02f);  // the second initialiser's object goes at the end of this one
    }
    EXPECT_TRUE(Log::CapturedContains("[Initialiser]: Game is already initialized!"));
    EXPECT_EQ(Named("Initialiser"), 1u);
    // The same pointer as before the reloads: the first object was kept, and not replaced by a new
    // one of the same name.
    EXPECT_EQ(Initialiser::InitialiserGameObject(), startup);
    EXPECT_EQ(Count<Zandrel::Tween>(), 1u);
    EXPECT_EQ(Zandrel::AudioController::SourcesCount(), 4u);
    EXPECT_EQ(Named(Zandrel::ADS_DUMMY_CANVAS_TEMPLATE), 1u);
    // An ordinary object is not carried over. It is dropped and built again at each reload, so
    // there is one and not three.
    EXPECT_EQ(Named("Game"), 1u);
    EXPECT_TRUE(ads->IsFirstAdsTaskRunning());
    // The second start-up must be stopped before its modules run; if they ran again, their own
    // check for duplicates could log this.
    EXPECT_FALSE(Log::CapturedContains("Module already exists!"));
}

TEST_F(InitialiserTest, ModulesRunInTheirOrderOnceUntilTheSettingsAreDestroyed) {
    std::vector<std::string> j;
    // The null entry in the middle must be passed over without ending the run, so the second
    // module still gets its turn.
    settings->initModules = {std::make_shared<RecordingModule>(&j, "first"), nullptr,
                             std::make_shared<RecordingModule>(&j, "second")};
    LoadScene();
    EXPECT_EQ(j, (std::vector<std::string>{"first on Initialiser", "second on Initialiser"}));

    auto* again = scene.CreateObject("Again")->AddComponent<Initialiser>();
    settings->Init(*again);
    EXPECT_TRUE(Log::CapturedContains("[Initialiser]: Project is already initialized!"));
    settings->Destroy();
    settings->Init(*again);
    // Two entries come from loading the scene and two from the Init after Destroy. The refused
    // Init in between adds none; otherwise there would be six.
    EXPECT_EQ(j.size(), 4u);
}

TEST_F(InitialiserTest, WithNoModulesTheStartUpStillCountsAsDoneAndKeepsItsObject) {
    LoadScene();
    EXPECT_TRUE(settings->IsInititalized());
    // Loading an empty scene clears away Game, while the start-up object stays although no module
    // asked for it.
    scene.Load([](engine::Scene&) {});
    EXPECT_EQ(Named("Initialiser"), 1u);
    EXPECT_EQ(Named("Game"), 0u);
}

TEST_F(InitialiserTest, TheDataAssetModuleReportsTwoBadEntriesAndInitialisesTheGoodOne) {
    auto module = std::make_shared<Zandrel::DataAssetInitModule>();
    auto plain = std::make_shared<Zandrel::DataAsset>("Palette");
    auto counted = std::make_shared<Counted>("Catalogue");
    // One entry for each outcome: null, an asset without the interface, and an asset with it. The
    // good one stands last, so it is reached only if the two errors do not end the loop.
    module->initObjects = {nullptr, plain, counted};
    settings->initModules = {module};
    LoadScene();
    std::vector<std::string> errors;
    // Keeps errors only, as lines of other levels may be captured too. The comparison below then
    // fixes their number and order as well as their text.
    for (const auto& line : Log::Captured())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, (std::vector<std::string>{"[Initialiser]: Scriptable object can't be null!",
                                                "[Initialiser]: Object Palette should implement IInitialized interface!"}));
    EXPECT_EQ(counted->inits, 1);
}

TEST_F(InitialiserTest, TheTemplateModuleHangsItsObjectsOnTheStartUpObjectAndSkipsMissingOnes) {
    engine::Templates::Register("Overlay", [](engine::Scene& s, engine::SceneObject* parent) {
        return s.CreateObject("Overlay", parent);
    });
    auto module = std::make_shared<Zandrel::TemplateInitModule>();
    // An empty name, a registered template and a name nobody registered.
    module->templates = {"", "Overlay", "Nowhere"};
    settings->initModules = {module};
    LoadScene();
    // Counts captured lines of every level: one for each of the two bad names, so the rest of the
    // start-up must log nothing.
    EXPECT_EQ(Log::Captured().size(), 2u);
    EXPECT_TRUE(Log::CapturedContains("[Initialiser]: Custom prefab can't be null!"));
    engine::SceneObject* overlay = scene.Find("Overlay");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->Parent(), Initialiser::InitialiserGameObject());
    scene.Load([](engine::Scene&) {});
    EXPECT_TRUE(scene.Find("Overlay"));  // it lives with the start-up object
}

}  // namespace
