/*
 * Builds small canvas trees and checks which graphics reach the draw list, in what order and with
 * what alpha, scale and rectangle. BuildUIDrawList computes a list from scratch, while
 * UIDrawListOf hands out a shared one that is kept until the UI changes. The last two tests cover
 * the shared list: one compares it with a fresh build after each change, the other uses the
 * address of its items to tell whether it was built again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIInput.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class UIDrawListTest : public engine::test::UIFixture {};

// Gives one name per item, in draw order, so an object with two graphics appears twice.
std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
    std::vector<std::string> out;
    for (const UIDrawItem& i : items) out.push_back(i.graphic->object().Name());
    return out;
}

TEST_F(UIDrawListTest, GroupAlphaMultipliesDownTheHierarchy) {
    SceneObject* canvas = MakeCanvas("canvas");
    SceneObject* outer = MakeImage("outer", canvas, {0, 0, 500, 500});
    SceneObject* inner = MakeImage("inner", outer, {0, 0, 100, 100});
    SceneObject* leaf = MakeImage("leaf", inner, {0, 0, 10, 10});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.4f);
    auto* off = leaf->AddComponent<CanvasGroup>();
    off->SetAlpha(0.0f);
    off->SetEnabled(false);  // a disabled group counts for nothing

    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*outer), 0.5f);
    // 0.5 from outer times 0.4 from inner; if the leaf's own disabled group counted, the result
    // would be 0.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.2f);
    std::vector<UIDrawItem> items = BuildUIDrawList(scene());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    ASSERT_EQ(Names(items), (std::vector<std::string>{"outer", "inner", "leaf"}));
    EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.2f);
    EXPECT_FLOAT_EQ(items[2].alpha, 0.2f);
    // 1.7 counts as 1, so the leaf is left with 1 * 0.4 = 0.4.
    outer->GetComponent<CanvasGroup>()->SetAlpha(1.7f);  // clamped
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.4f);
}

TEST_F(UIDrawListTest, DrawsCanvasesBySortingOrderAndSkipsWhatIsHidden) {
    // Made first but sorted above "back", so its popup must come last. At scale 2 the popup's 100
    // x 50 units cover 200 x 100 pixels.
    SceneObject* top = MakeCanvas("top", 2, 2);
    MakeImage("popup", top, {0, 0, 100, 50});
    SceneObject* back = MakeCanvas("back", 0);
    SceneObject* bg = MakeImage("bg", back, {0, 0, 1000, 2000});
    // A second graphic on the same object, which gives "bg" two items in a row.
    bg->AddComponent<RawImage>();
    MakeImage("hidden", back, {0, 0, 10, 10})->SetActive(false);
    MakeImage("off", back, {0, 0, 10, 10})->GetComponent<Image>()->SetEnabled(false);
    SceneObject* nested = scene().CreateObject("nested", back);
    // A disabled nested canvas hides what lies below it, even though the canvas around it is
    // enabled.
    nested->AddComponent<Canvas>()->SetEnabled(false);
    MakeImage("inNested", nested, {0, 0, 10, 10});
    MakeImage("last", back, {0, 0, 10, 10});

    std::vector<UIDrawItem> items = BuildUIDrawList(scene());
    // Three images drop out for different reasons: an inactive object, a disabled Image and a
    // disabled canvas above. "last" shows that the siblings after them are still visited.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"bg", "bg", "last", "popup"}));
    EXPECT_EQ(items.back().scale, Vec2(2, 2));
    engine::test::ExpectRect(items.back().rect, {0, 0, 200, 100});

    top->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Names(BuildUIDrawList(scene())), (std::vector<std::string>{"bg", "bg", "last"}));
}

TEST_F(UIDrawListTest, BackgroundCanvasesComeFirstWhateverTheirSortingOrder) {
    SceneObject* hud = MakeCanvas("hud", -5);
    MakeImage("button", hud, {0, 0, 100, 100});
    SceneObject* background = MakeCanvas("background", 10);
    // The render mode is compared before the sorting order, so 10 against -5 does not bring this
    // canvas to the front.
    background->GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    MakeImage("gradient", background, {0, 0, 1000, 2000});

    EXPECT_EQ(Names(BuildUIDrawList(scene())), (std::vector<std::string>{"gradient", "button"}));
    // Raycasts follow the same order from the other end: both images cover (50, 50) and the one
    // drawn last is hit, while only the gradient reaches (500, 500).
    EXPECT_EQ(UIInput::Raycast(scene(), {50, 50})->object().Name(), "button");
    EXPECT_EQ(UIInput::Raycast(scene(), {500, 500})->object().Name(), "gradient");
}

// Ties in sorting order go by when the canvases' objects were made, not
// when the canvases were added to them.
TEST_F(UIDrawListTest, CanvasesOfEqualOrderDrawInTheOrderTheirObjectsWereMade) {
    SceneObject* first = scene().CreateObject("first");
    SceneObject* second = MakeCanvas("second");
    MakeImage("b", second, {0, 0, 10, 10});
    // This canvas is added after the one on "second", yet its image must still be drawn first.
    first->AddComponent<Canvas>();
    MakeImage("a", first, {0, 0, 10, 10});
    SceneObject* third = MakeCanvas("third");
    MakeImage("c", third, {0, 0, 10, 10});
    EXPECT_EQ(Names(BuildUIDrawList(scene())), (std::vector<std::string>{"a", "b", "c"}));
    scene().DestroyImmediate(first);
    EXPECT_EQ(Names(BuildUIDrawList(scene())), (std::vector<std::string>{"b", "c"}));
}

// The shared list is built once while nothing changes, and every change it
// is built from shows in it at once.
TEST_F(UIDrawListTest, TheSharedListIsKeptUntilTheUIChanges) {
    SceneObject* canvas = MakeCanvas("canvas");
    SceneObject* back = MakeImage("back", canvas, {0, 0, 500, 500});
    SceneObject* front = MakeImage("front", canvas, {0, 0, 100, 100});
    SceneObject* other = MakeCanvas("other", 1);
    MakeImage("top", other, {0, 0, 50, 50});
    auto* group = back->AddComponent<CanvasGroup>();

    // The address of the items stands for the list's identity: the same address on the next call
    // means the kept list was handed out again.
    const UIDrawItem* built = UIDrawListOf(scene()).data();
    EXPECT_EQ(UIDrawListOf(scene()).data(), built);  // not built again

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes run in this order on one scene and build on each other: "show" undoes "hide",
    // and "re-parent" and "destroy" look up the object that "add" made, so moving or removing an
    // entry can break later ones. "screen" alters the global screen size, which the fixture
    // restores.
    const Change changes[] = {
        {"hide", [&] { front->SetActive(false); }},
        {"show", [&] { front->SetActive(true); }},
        {"disable", [&] { back->GetComponent<Image>()->SetEnabled(false); }},
        {"enable", [&] { back->GetComponent<Image>()->SetEnabled(true); }},
        {"reorder", [&] { front->transform().SetAsFirstSibling(); }},
        {"move", [&] { RectTransform::Of(*front).SetAnchoredPosition({30, 40}); }},
        {"resize", [&] { RectTransform::Of(*front).SetSizeDelta({60, 70}); }},
        {"re-anchor", [&] { RectTransform::Of(*front).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); }},
        {"pivot", [&] { RectTransform::Of(*front).SetPivot({1, 1}); }},
        {"scale", [&] { front->transform().SetLocalScale({2, 2, 1}); }},
        {"fade", [&] { group->SetAlpha(0.25f); }},
        {"let rays through", [&] { group->SetBlocksRaycasts(false); }},
        {"no raycast", [&] { front->GetComponent<Image>()->SetRaycastTarget(false); }},
        {"sort", [&] { other->GetComponent<Canvas>()->SetSortingOrder(-1); }},
        {"to the back", [&] { other->GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera); }},
        {"rescale", [&] { canvas->GetComponent<CanvasScaler>()->SetReferenceResolution({500, 1000}); }},
        {"screen", [&] { Screen::SetSize(800, 1600); }},
        {"add", [&] { MakeImage("new", canvas, {0, 0, 5, 5}); }},
        {"re-parent", [&] { scene().Find("new")->transform().SetParent(&other->transform(), false); }},
        {"destroy", [&] { scene().DestroyImmediate(scene().Find("new")); }},
        {"group off", [&] { group->SetEnabled(false); }},
        {"canvas off", [&] { other->GetComponent<Canvas>()->SetEnabled(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        // Built after the change and without the shared list, so it serves as the expected value
        // for it.
        const std::vector<UIDrawItem> fresh = BuildUIDrawList(scene());
        const std::vector<UIDrawItem>& shared = UIDrawListOf(scene());
        // An ASSERT, because the loop below indexes the shared list by the fresh one's size.
        ASSERT_EQ(Names(shared), Names(fresh));
        for (size_t i = 0; i < fresh.size(); ++i) {
            engine::test::ExpectRect(shared[i].rect, fresh[i].rect);
            EXPECT_EQ(shared[i].scale, fresh[i].scale);
            EXPECT_EQ(shared[i].alpha, fresh[i].alpha);
            // Some changes leave names and rectangles alone, so each field is compared: "let rays
            // through" and "no raycast" are about this one, "fade" about alpha.
            EXPECT_EQ(shared[i].raycastable, fresh[i].raycastable);
        }
    }
}

// Moving, showing and hiding what is not UI leaves the list as it was; a
// container without UI of its own still counts for the UI below it.
TEST_F(UIDrawListTest, OnlyChangesThatTouchTheUIBuildTheListAgain) {
    SceneObject* canvas = MakeCanvas("canvas");
    SceneObject* holder = scene().CreateObject("holder", canvas);  // no UI of its own
    MakeImage("inside", holder, {0, 0, 10, 10});
    MakeImage("beside", canvas, {20, 0, 10, 10});
    SceneObject* ball = scene().CreateObject("ball");
    SceneObject* spin = scene().CreateObject("spin", ball);

    const UIDrawItem* built = UIDrawListOf(scene()).data();
    // Neither ball nor spin has a canvas above it, so moving, turning or hiding them, or adding a
    // hidden child, must keep the list.
    ball->transform().SetPosition({3, 0, 1});
    spin->transform().SetLocalEulerAngles({0, 90, 0});
    spin->SetActive(false);
    scene().CreateObject("splash", ball)->SetActive(false);
    holder->transform().SetLocalPosition({5, 5, 0});  // not a rectangle: places nothing
    EXPECT_EQ(UIDrawListOf(scene()).data(), built);

    holder->SetActive(false);
    EXPECT_EQ(Names(UIDrawListOf(scene())), std::vector<std::string>{"beside"});
    holder->SetActive(true);
    // Sibling order counts for plain containers too: with holder last, "inside" is drawn after
    // "beside".
    holder->transform().SetAsLastSibling();
    EXPECT_EQ(Names(UIDrawListOf(scene())), (std::vector<std::string>{"beside", "inside"}));
    // Under ball there is no canvas above "inside" any more, so it leaves the list though it is
    // still active.
    holder->transform().SetParent(&ball->transform());
    EXPECT_EQ(Names(UIDrawListOf(scene())), std::vector<std::string>{"beside"});
}

}  // namespace

