#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIInput.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// A touch area that writes down every pointer event it gets.
class Recorder : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
    void OnDrag(const PointerEventData& e) override { Add("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { Add("up", e); }

private:
    void Add(const char* kind, const PointerEventData& e) {
        events.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                         std::to_string(static_cast<int>(e.position.y)));
    }
};

// Screen 1000 x 2000. Canvas "game": a full-screen swipe area with two
// buttons on it, "a" at (100..300, 100..200) with a text label, and "b"
// at (500..700, 100..200). Canvas "overlay" sorts above and is made
// first; its panel covers (0..1000, 1000..2000).
class UIInputTest : public engine::test::UIFixture {
protected:
    UIInputTest() : input(scene()) {
        overlay = MakeCanvas("overlay", 5);
        panel = MakeImage("panel", overlay, {0, 1000, 1000, 1000});
        SceneObject* game = MakeCanvas("game", 0);
        swipe = MakeImage("swipe", game, {0, 0, 1000, 2000});
        swipe->GetComponent<Image>()->SetColor(ColorRGBA::Clear());
        swipes = swipe->AddComponent<Recorder>();
        a = MakeButton("a", game, {100, 100, 200, 100}, &clicksA);
        SceneObject* label = MakeElement("label", a, {0, 0, 200, 100});
        label->AddComponent<Text>()->SetText("A");
        b = MakeButton("b", game, {500, 100, 200, 100}, &clicksB);
    }

    SceneObject* MakeButton(const char* name, SceneObject* parent, Rect r, int* counter) {
        SceneObject* o = MakeImage(name, parent, r);
        o->AddComponent<Button>()->onClick.Add([counter] { ++*counter; });
        return o;
    }

    void Tap(Vec2 p) {
        input.PointerDown(p);
        input.PointerUp(p);
    }

    UIInput input;
    SceneObject* overlay;
    SceneObject* panel;
    SceneObject* swipe;
    Recorder* swipes;
    SceneObject* a;
    SceneObject* b;
    int clicksA = 0;
    int clicksB = 0;
};

SceneObject* HitAt(const Scene& scene, Vec2 p) {
    Graphic* g = UIInput::Raycast(scene, p);
    return g ? &g->object() : nullptr;
}

TEST_F(UIInputTest, RaycastFindsTheTopMostTargetInCanvasOrder) {
    SceneObject* label = &a->transform().Find("label")->object();
    EXPECT_EQ(HitAt(scene(), {150, 150}), label);  // child over parent
    EXPECT_EQ(HitAt(scene(), {600, 150}), b);
    EXPECT_EQ(HitAt(scene(), {600, 500}), swipe);
    // The overlay was made first but sorts higher.
    EXPECT_EQ(HitAt(scene(), {600, 1500}), panel);
    EXPECT_EQ(UIInput::RaycastAll(scene(), {150, 150}).size(), 3u);  // label, a, swipe
    EXPECT_EQ(HitAt(scene(), {-1, 150}), nullptr);

    // Later siblings lie over earlier ones; sorting order beats creation.
    b->transform().SetAsFirstSibling();
    RectTransform::Of(*b).SetAnchoredPosition({100, 100});  // now under a
    EXPECT_EQ(HitAt(scene(), {250, 150}), label);
    overlay->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(HitAt(scene(), {600, 1500}), swipe);
}

TEST_F(UIInputTest, ButtonClicksOnlyWhenTheUpLandsOnTheButtonItWentDownOn) {
    Tap({150, 150});  // on the label: bubbles up to the button
    EXPECT_EQ(clicksA, 1);

    input.PointerDown({150, 150});
    input.PointerDrag({400, 150});
    input.PointerUp({400, 150});  // lifted off the button
    EXPECT_EQ(clicksA, 1);

    input.PointerDown({150, 150});
    input.PointerUp({600, 150});  // lifted on another button
    input.PointerDown({600, 500});
    input.PointerUp({150, 150});  // went down elsewhere
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    input.PointerDown({150, 150});
    input.PointerDrag({900, 900});
    input.PointerUp({290, 190});  // wandered off and came back
    EXPECT_EQ(clicksA, 2);
}

// A button on a swipe area of its own (a store page's cell): a tap clicks
// it, a swipe that starts and ends on it is the area's alone.
TEST_F(UIInputTest, ASwipeOverAButtonInsideASwipeAreaIsNoClick) {
    SceneObject* page = MakeImage("page", overlay, {0, 1200, 1000, 400});
    auto* area = page->AddComponent<Recorder>();
    int clicks = 0;
    MakeButton("cell", page, {100, 100, 300, 200}, &clicks);
    Tap({250, 1400});
    EXPECT_EQ(clicks, 1);
    input.PointerDown({250, 1400});
    input.PointerDrag({250 + UIInput::CLICK_SLOP - 1, 1400});
    input.PointerUp({250 + UIInput::CLICK_SLOP - 1, 1400});  // a finger's tremble is still a tap
    EXPECT_EQ(clicks, 2);
    input.PointerDown({150, 1400});
    input.PointerDrag({380, 1400});
    input.PointerUp({380, 1400});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(area->events.back(), "up 380,1400");
}

TEST_F(UIInputTest, DragAndUpStayWithTheTargetThatTookTheDown) {
    input.PointerDown({600, 500});
    input.PointerDrag({600, 150});  // over button b
    input.PointerDrag({600, 1500});  // over the overlay panel
    input.PointerUp({150, 150});     // over button a
    EXPECT_EQ(swipes->events,
              (std::vector<std::string>{"down 600,500", "drag 600,150", "drag 600,1500", "up 150,150"}));
    EXPECT_EQ(clicksA + clicksB, 0);

    // A press that starts on a button never reaches the swipe area.
    swipes->events.clear();
    input.PointerDown({150, 150});
    input.PointerDrag({150, 600});
    input.PointerUp({150, 600});
    EXPECT_TRUE(swipes->events.empty());

    // The overlay panel has no handler but still hides the swipe area.
    Tap({600, 1500});
    EXPECT_TRUE(swipes->events.empty());
}

TEST_F(UIInputTest, NonInteractableButtonsAndGroupsDoNotClick) {
    a->GetComponent<Button>()->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicksA, 0);
    EXPECT_TRUE(swipes->events.empty());  // it still takes the touch

    a->GetComponent<Button>()->SetInteractable(true);
    auto* group = a->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicksA, 0);

    // Not blocking raycasts lets the touch through to what lies below.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    Tap({150, 150});
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(swipes->events, (std::vector<std::string>{"down 150,150", "up 150,150"}));

    // Neither a disabled button nor a disabled canvas reacts.
    group->SetBlocksRaycasts(true);
    a->GetComponent<Button>()->SetEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(clicksA, 0);
    a->GetComponent<Button>()->SetEnabled(true);
    a->Parent()->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt(scene(), {150, 150}), nullptr);
    Tap({150, 150});
    EXPECT_EQ(clicksA, 0);
}

TEST_F(UIInputTest, ATargetDestroyedDuringThePressGetsNothingMore) {
    input.PointerDown({600, 500});
    scene().DestroyImmediate(swipe);
    input.PointerDrag({600, 600});
    input.PointerUp({600, 600});
    EXPECT_FALSE(input.IsPressed());
    EXPECT_EQ(input.PressedObject(), nullptr);
}

TEST_F(UIInputTest, ToggleFlipsOnClickAndNotifiesOnlyRealChanges) {
    SceneObject* t = MakeImage("toggle", a->Parent(), {800, 100, 100, 100});
    SceneObject* check = MakeImage("check", t, {10, 10, 80, 80});
    auto* toggle = t->AddComponent<Toggle>();
    toggle->SetGraphic(check->GetComponent<Image>());
    std::vector<bool> changes;
    toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });

    Tap({850, 150});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->GetComponent<Image>()->Enabled());
    toggle->SetIsOn(false);  // no change, no event
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->GetComponent<Image>()->Enabled());
    toggle->SetInteractable(false);
    Tap({850, 150});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
}

}  // namespace
