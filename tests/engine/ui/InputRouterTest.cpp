/*
 * Sends input events to a router and checks where each one arrives: pointer events and swipes at
 * the UI, keys at the platform, screenshot and quit in the return value for the host. The fixture
 * lays one Surface over a 500 x 1000 screen, and the Surface logs each event as text so that a
 * test can compare the whole sequence. Pressed keys are kept in Platform::Current(), which
 * outlives a test, so the tests that read them clear them before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// A swipe surface that records what reaches it.
class Surface : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(const PointerEventData& e) override { log.push_back("down " + At(e.position)); }
    void OnDrag(const PointerEventData& e) override { log.push_back("drag " + At(e.position)); }
    void OnPointerUp(const PointerEventData& e) override { log.push_back("up " + At(e.position)); }
    static std::string At(Vec2 p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }
};

class InputRouterTest : public ::testing::Test {
protected:
    InputRouterTest() {
        Screen::SetSize(500, 1000);
        canvas = scene().CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        surface = Element("play area", {0, 0, 500, 1000})->AddComponent<Surface>();
    }
    // The screen size is global, so it is set back for the tests that follow.
    ~InputRouterTest() override { Screen::SetSize(540, 960); }

    Scene& scene() { return engine_.GetScene(); }
    // With both anchors and the pivot at the canvas's lower-left corner, the rectangle passed in
    // is the one on screen, in pixels. The Image gives the element something for a pointer to hit.
    SceneObject* Element(const char* name, Rect r) {
        SceneObject* o = scene().CreateObject(name, canvas);
        RectTransform& rt = RectTransform::Of(*o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition(r.Min());
        rt.SetSizeDelta(r.Size());
        o->AddComponent<Image>();
        return o;
    }
    static InputEvent Pointer(InputAction a, float x, float y) { return {a, {x, y}, {}, {}}; }
    static InputEvent Swipe(float x, float y) { return {InputAction::Swipe, {}, {x, y}, {}}; }

    Engine engine_;
    SceneObject* canvas;
    Surface* surface;
    // Built from engine_, so it must stay declared below it.
    InputRouter router{engine_.GetScene()};
};

TEST_F(InputRouterTest, PointerEventsReachTheUiInPixels) {
    router.Handle(Pointer(InputAction::PointerDown, 10, 20));
    router.Handle(Pointer(InputAction::PointerDrag, 10, 90));
    router.Handle(Pointer(InputAction::PointerUp, 10, 95));
    EXPECT_EQ(surface->log, (std::vector<std::string>{"down 10,20", "drag 10,90", "up 10,95"}));
}

TEST_F(InputRouterTest, KeySwipesAreAGestureFromTheMiddleOnlyOverASwipeSurface) {
    // The gesture starts at the centre of the screen, 250,500, and moves 120 pixels in two drags
    // of 60, then lets go where it stopped.
    router.Handle(Swipe(0, 1));  // up the screen: y grows
    EXPECT_EQ(surface->log, (std::vector<std::string>{"down 250,500", "drag 250,560", "drag 250,620", "up 250,620"}));
    surface->log.clear();
    router.Handle(Swipe(-1, 0));
    // 120 pixels to the left of 250.
    EXPECT_EQ(surface->log.back(), "up 130,500");

    // Mid-gesture with the mouse, a key adds nothing.
    surface->log.clear();
    router.Handle(Pointer(InputAction::PointerDown, 5, 5));
    router.Handle(Swipe(1, 0));
    EXPECT_EQ(surface->log, (std::vector<std::string>{"down 5,5"}));
    // Ends the mouse gesture. Left open, it would make the router ignore the next swipe, and the
    // button check would pass for the wrong reason.
    router.Handle(Pointer(InputAction::PointerUp, 5, 5));

    // A button over the middle is neither swiped nor pressed.
    SceneObject* button = Element("continue", {100, 400, 300, 200});
    int clicks = 0;
    button->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    surface->log.clear();
    router.Handle(Swipe(1, 0));
    EXPECT_TRUE(surface->log.empty());
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputRouterTest, BackIsTheEscapeKeyForTheEngineAndScreenshotGoesToTheHost) {
    Platform::Current().ClearKeysDown();
    // None means the host has nothing to do: back has become an Escape press for the engine to
    // handle.
    EXPECT_EQ(router.Handle({InputAction::Back, {}, {}, {}}), InputRouter::HostAction::None);
    EXPECT_EQ(Platform::Current().KeysDown(), std::vector<Key>{Key::Escape});
    EXPECT_EQ(router.Handle({InputAction::Screenshot, {}, {}, {}}), InputRouter::HostAction::Screenshot);
    EXPECT_EQ(router.Handle({InputAction::Quit, {}, {}, {}}), InputRouter::HostAction::Quit);
    Platform::Current().ClearKeysDown();
}

TEST_F(InputRouterTest, KeyPressesReachThePlatform) {
    Platform::Current().ClearKeysDown();
    // F is sent twice but listed once, at the place of its first press.
    for (Key key : {Key::F, Key::Enter, Key::F, Key::Escape}) router.Handle({InputAction::KeyDown, {}, {}, key});
    EXPECT_EQ(Platform::Current().KeysDown(), (std::vector<Key>{Key::F, Key::Enter, Key::Escape}));
    Platform::Current().ClearKeysDown();
}

}  // namespace
