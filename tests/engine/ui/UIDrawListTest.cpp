#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIInput.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class UIDrawListTest : public engine::test::UIFixture {};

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
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.2f);
    std::vector<UIDrawItem> items = BuildUIDrawList(scene());
    ASSERT_EQ(Names(items), (std::vector<std::string>{"outer", "inner", "leaf"}));
    EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.2f);
    EXPECT_FLOAT_EQ(items[2].alpha, 0.2f);
    outer->GetComponent<CanvasGroup>()->SetAlpha(1.7f);  // clamped
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.4f);
}

TEST_F(UIDrawListTest, DrawsCanvasesBySortingOrderAndSkipsWhatIsHidden) {
    SceneObject* top = MakeCanvas("top", 2, 2);
    MakeImage("popup", top, {0, 0, 100, 50});
    SceneObject* back = MakeCanvas("back", 0);
    SceneObject* bg = MakeImage("bg", back, {0, 0, 1000, 2000});
    bg->AddComponent<RawImage>();
    MakeImage("hidden", back, {0, 0, 10, 10})->SetActive(false);
    MakeImage("off", back, {0, 0, 10, 10})->GetComponent<Image>()->SetEnabled(false);
    SceneObject* nested = scene().CreateObject("nested", back);
    nested->AddComponent<Canvas>()->SetEnabled(false);
    MakeImage("inNested", nested, {0, 0, 10, 10});
    MakeImage("last", back, {0, 0, 10, 10});

    std::vector<UIDrawItem> items = BuildUIDrawList(scene());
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
    background->GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    MakeImage("gradient", background, {0, 0, 1000, 2000});

    EXPECT_EQ(Names(BuildUIDrawList(scene())), (std::vector<std::string>{"gradient", "button"}));
    EXPECT_EQ(UIInput::Raycast(scene(), {50, 50})->object().Name(), "button");
    EXPECT_EQ(UIInput::Raycast(scene(), {500, 500})->object().Name(), "gradient");
}

}  // namespace
