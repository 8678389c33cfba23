#include <gtest/gtest.h>

#include "engine/ui/ScreenLayer.h"
#include "engine/ui/UIInput.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class Hud : public Component, public BackHandler {
public:
    int asked = 0;
    bool OnBack() override {
        ++asked;
        return true;
    }
};

// A screen that closes on back unless it waits for an answer.
class Window : public Component, public ScreenLayer {
public:
    bool open = false, modal = true, waits = false;
    int asked = 0;
    void Open() {
        open = true;
        RaiseScreen();
    }
    bool IsScreenOpen() const override { return open; }
    const SceneObject* ScreenRoot() const override { return &object(); }
    bool IsModal() const override { return modal; }
    bool OnBack() override {
        ++asked;
        if (!waits) open = false;
        return true;
    }
};

class ScreenLayerTest : public engine::test::UIFixture {
protected:
    // A canvas with a panel in its lower-left corner.
    template <class T>
    T* MakeScreen(const char* name, int sortingOrder) {
        SceneObject* canvas = MakeCanvas(name, sortingOrder);
        MakeImage("panel", canvas, {0, 0, 100, 100});
        return canvas->AddComponent<T>();
    }
};

// The top is the latest raised of the open screens; of those open from the
// start (never raised), the last made. Each step also against the whole stack.
TEST_F(ScreenLayerTest, TheTopScreenIsTheStacksLast) {
    Window* first = MakeScreen<Window>("first", 0);
    Window* second = MakeScreen<Window>("second", 1);
    Window* raised = MakeScreen<Window>("raised", 2);
    first->open = second->open = true;
    auto top = [&] {
        const std::vector<ScreenLayer*> open = OpenScreens(scene());
        EXPECT_EQ(TopScreen(scene()), open.empty() ? nullptr : open.back());
        return TopScreen(scene());
    };
    EXPECT_EQ(top(), second);
    raised->Open();
    EXPECT_EQ(top(), raised);
    first->Open();
    EXPECT_EQ(top(), first);
    first->object().SetActive(false);
    EXPECT_EQ(top(), raised);
    raised->open = false;
    EXPECT_EQ(top(), second);
    second->SetEnabled(false);
    EXPECT_EQ(top(), nullptr);
}

TEST_F(ScreenLayerTest, TheScreenOpenedLastTakesBackAndNothingUnderItHearsOfIt) {
    Hud* hud = MakeScreen<Hud>("hud", 0);
    Window* window = MakeScreen<Window>("window", 9);
    Window* advert = MakeScreen<Window>("advert", 5);  // drawn under the window, opened after it
    Window* consent = MakeScreen<Window>("consent", 7);
    window->Open();
    advert->Open();
    EXPECT_EQ(TopScreen(scene()), advert);
    EXPECT_TRUE(DispatchBack(scene()));
    EXPECT_EQ(advert->asked, 1);
    EXPECT_EQ(window->asked, 0);
    EXPECT_EQ(TopScreen(scene()), window);

    // One that waits for an answer keeps the back action from what lies under it.
    consent->waits = true;
    consent->Open();
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(DispatchBack(scene()));
    EXPECT_EQ(consent->asked, 2);
    EXPECT_EQ(window->asked, 0);
    consent->object().SetActive(false);  // answered: gone

    EXPECT_TRUE(DispatchBack(scene()));
    EXPECT_EQ(window->asked, 1);
    EXPECT_EQ(hud->asked, 0);
    EXPECT_TRUE(DispatchBack(scene()));  // no screen left: the game's own handler
    EXPECT_EQ(hud->asked, 1);
}

TEST_F(ScreenLayerTest, PressesReachOnlyAModalScreenOnTopAndPassADropDown) {
    SceneObject* hud = MakeCanvas("hud", 0);
    MakeImage("hud button", hud, {500, 500, 100, 100});
    Window* column = MakeScreen<Window>("column", 3);
    column->modal = false;
    Window* window = MakeScreen<Window>("window", 9);
    auto hit = [&](Vec2 at) {
        Graphic* g = UIInput::Raycast(scene(), at);
        return g ? g->object().Name() : std::string("nothing");
    };

    column->Open();
    EXPECT_EQ(hit({550, 550}), "hud button");
    window->Open();
    EXPECT_EQ(hit({550, 550}), "nothing") << "the window is modal though it does not cover the button";
    EXPECT_EQ(hit({50, 50}), "panel");
    EXPECT_EQ(UIInput::RaycastAll(scene(), {50, 50}).size(), 1u) << "the column's panel under it takes nothing";
    window->open = false;
    EXPECT_EQ(hit({550, 550}), "hud button");
}

}  // namespace
