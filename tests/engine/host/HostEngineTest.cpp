#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/host/HostEngine.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;

namespace {

// What a frame shows the game: contacts, and whether Space is down.
class Watcher : public Component {
public:
    void OnTriggerEnter(SceneObject& other) override { contacts.push_back(other.Name()); }
    void Update() override { spaceDown.push_back(Platform::Current().GetKeyDown(Key::Space)); }
    std::vector<std::string> contacts;
    std::vector<bool> spaceDown;
};

// The frame every host runs: trigger contacts, the mixer and the settings
// flushed, and a key counts as down for the one frame it was pressed in.
TEST(HostEngineTest, AFrameRunsTheStandardSystemsAndAKeyIsDownForOneFrame) {
    enginetest::TempDir dir;
    Prefs::Open(dir.Path());
    {
        HostEngine host;
        Scene& scene = host.GetScene();
        SceneObject* a = scene.CreateObject("a");
        a->AddComponent<SphereTrigger>(0.5f);
        auto* watcher = a->AddComponent<Watcher>();
        scene.CreateObject("b")->AddComponent<SphereTrigger>(0.5f);
        auto* speaker = scene.CreateObject("speaker")->AddComponent<AudioSource>();
        speaker->SetClip(AudioClip::Silent("hum", 10, 1, 8000));
        speaker->Play();

        Platform::Current().PressKey(Key::Space);
        Prefs::SetInt("host_test", 7);
        host.Frame(0.25f);
        EXPECT_EQ(watcher->contacts, std::vector<std::string>{"b"});
        EXPECT_GT(speaker->PlaybackTime(), 0.0);
        EXPECT_NE(enginetest::TempDir::Read(dir.File(std::string(Prefs::FILE_NAME))).find("host_test"),
                  std::string::npos);
        EXPECT_TRUE(Platform::Current().KeysDown().empty());

        host.Frame(0.25f);
        EXPECT_EQ(watcher->spaceDown, (std::vector<bool>{true, false}));
    }
    Prefs::Open({});
}

// A drawn screen that closes on the back action and records what the
// frame it closed in saw: the screen is gone before the frame's Update.
class Window : public Component, public BackHandler {
public:
    bool OnBack() override {
        object().SetActive(false);
        return true;
    }
};

class SeesWindow : public Component {
public:
    SceneObject* window = nullptr;
    std::vector<bool> open;
    void Update() override { open.push_back(window->ActiveSelf()); }
};

TEST(HostEngineTest, EscapeIsTheBackActionClosingTheTopScreenThenAskingTheHostToLeave) {
    HostEngine host;
    Scene& scene = host.GetScene();
    SceneObject* window = scene.CreateObject("window");
    window->AddComponent<Canvas>();
    RectTransform::Of(*window);
    window->AddComponent<Image>();
    window->AddComponent<Window>();
    auto* watcher = scene.CreateObject("watcher")->AddComponent<SeesWindow>();
    watcher->window = window;

    host.Frame(0.1f);
    Platform::Current().PressKey(Key::Escape);
    host.Frame(0.1f);
    EXPECT_EQ(watcher->open, (std::vector<bool>{true, false}));
    EXPECT_FALSE(host.QuitRequested());
    Platform::Current().PressKey(Key::Escape);
    host.Frame(0.1f);
    EXPECT_TRUE(host.QuitRequested());
}

}  // namespace
