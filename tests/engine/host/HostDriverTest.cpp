#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/HostDriver.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// A play area that moves with what reaches it: each press and drag shifts
// it by the pointer and a random step, each frame by the frame's time; it
// notes the clock whenever focus changes.
class Area : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    std::vector<std::string> seen;
    void OnPointerDown(const PointerEventData& e) override { Move("down", e.position); }
    void OnDrag(const PointerEventData& e) override { Move("move", e.position); }
    void OnPointerUp(const PointerEventData& e) override { Move("up", e.position); }
    void Update() override {
        Vec3 p = object().transform().LocalPosition();
        p.z += Time::DeltaTime();
        object().transform().SetLocalPosition(p);
    }
    void OnApplicationFocus(bool focus) override {
        seen.push_back((focus ? "focus at " : "blur at ") + std::to_string(Platform::Current().UnixTime()));
    }

private:
    void Move(const char* what, Vec2 at) {
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(at.x)));
        Vec3 p = object().transform().LocalPosition();
        p.x += at.x * 0.001f + Random::Range(0.0f, 1.0f);
        object().transform().SetLocalPosition(p);
    }
};

// One run: a fresh engine on the headless platform, the same seed.
struct Session {
    Session() {
        Platform::SetCurrent(std::make_shared<HeadlessPlatform>());
        Random::InitState(9);
        SceneObject* canvas = host.GetScene().CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* o = host.GetScene().CreateObject("area", canvas);
        RectTransform& rt = RectTransform::Of(*o);
        rt.SetAnchors({0, 0}, {1, 1});
        o->AddComponent<Image>();
        area = o->AddComponent<Area>();
        driver.onFed = [this](const HostEvent& e) { fed.push_back(e); };
    }
    ~Session() { Platform::SetCurrent(nullptr); }

    HostEngine host;
    HostDriver driver{host};
    Area* area = nullptr;
    std::vector<HostEvent> fed;
};

HostEvent Pointer(InputAction action, float x) { return HostEvent::Input({action, {x, 300}, {}, {}}); }
HostEvent Bare(InputAction action) { return HostEvent::Input({action, {}, {}, {}}); }

// What a live host feeds (with its wall clock) is what is told, less what
// found the game away, plus the time away; fed again through the text of a
// recording to a fresh engine, it leaves the same state frame by frame.
TEST(HostDriverTest, WhatWasFedReplaysThroughItsTextToTheSameFramesAndDropsInputWhileAway) {
    std::vector<std::string> live;
    std::vector<HostEvent> recording;
    {
        Session run;
        double wall = 50;
        std::vector<bool> pauses;
        run.driver.wallClock = [&wall] { return wall; };
        run.driver.onPause = [&pauses](bool paused) { pauses.push_back(paused); };
        run.driver.Apply(HostEvent::Frame(0.016667));
        run.driver.Apply(Pointer(InputAction::PointerDown, 100));
        run.driver.Apply(HostEvent::Frame(0.017012));
        run.driver.Apply(Bare(InputAction::FocusLost));
        EXPECT_TRUE(run.driver.Paused());
        run.driver.Apply(Pointer(InputAction::PointerDrag, 200));  // the game is away: dropped
        wall += 4.25;
        run.driver.Apply(Bare(InputAction::FocusGained));
        run.driver.Apply(Pointer(InputAction::PointerDrag, 300));
        run.driver.Apply(HostEvent::Screen(720, 1280, 240));
        run.driver.Apply(Pointer(InputAction::PointerUp, 310));
        run.driver.Apply(HostEvent::Frame(0.015998));
        EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
        EXPECT_EQ(Screen::Width(), 720);
        live = run.area->seen;
        recording = run.fed;
    }
    EXPECT_EQ(live, (std::vector<std::string>{"down 100", "blur at 1700000000.033679", "focus at 1700000000.033679",
                                              "move 300", "up 310"}));
    std::vector<std::string> kinds;
    HostEventText writer;
    for (const HostEvent& e : recording) kinds.push_back(writer.Write(e).substr(0, 5));
    EXPECT_EQ(kinds, (std::vector<std::string>{"16667", "down ", "17012", "focus", "focus", "away ", "move ",
                                               "scree", "up 31", "15998"}));

    Session replay;
    HostEventText out, in;
    for (const HostEvent& e : recording) {
        HostEvent read;
        std::string error;
        ASSERT_TRUE(in.Read(out.Write(e), read, error)) << error;
        replay.driver.Apply(read);
    }
    EXPECT_EQ(replay.area->seen, live);
    EXPECT_EQ(replay.fed, recording);  // frames with the same fingerprints
    EXPECT_DOUBLE_EQ(Platform::Current().UnixTime(), HeadlessPlatform::DEFAULT_UNIX_TIME + 0.049677 + 4.25);

    // A press somewhere else leaves another state from its frame on.
    Session other;
    for (HostEvent e : recording) {
        if (e.kind == HostEvent::Kind::Input && e.input.action == InputAction::PointerDown) e.input.position.x = 101;
        other.driver.Apply(e);
    }
    ASSERT_EQ(other.fed.size(), recording.size());
    EXPECT_EQ(other.fed[0], recording[0]);
    EXPECT_NE(other.fed[2].fingerprint, recording[2].fingerprint);
}

}  // namespace
