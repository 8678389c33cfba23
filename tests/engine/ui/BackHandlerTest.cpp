#include <gtest/gtest.h>

#include "engine/ui/BackHandler.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class Panel : public Component, public BackHandler {
public:
    bool takes = true;
    int asked = 0;
    bool OnBack() override {
        ++asked;
        if (takes) object().SetActive(false);
        return takes;
    }
};

class BackHandlerTest : public engine::test::UIFixture {
protected:
    Panel* MakeScreen(const char* name, int sortingOrder) {
        SceneObject* canvas = MakeCanvas(name, sortingOrder);
        MakeImage("panel", canvas, {0, 0, 100, 100});
        MakeImage("button", canvas, {10, 10, 20, 20});
        return canvas->AddComponent<Panel>();
    }
};

TEST_F(BackHandlerTest, TheTopMostVisibleScreenTakesBackOnceThenTheNextOne) {
    Panel* hud = MakeScreen("hud", 0);
    hud->takes = false;
    Panel* store = MakeScreen("store", 5);
    Panel* settings = MakeScreen("settings", 9);
    settings->object().SetActive(false);  // closed: not asked

    EXPECT_TRUE(DispatchBack(scene()));
    EXPECT_EQ(store->asked, 1);  // asked once though two of its elements are drawn
    EXPECT_EQ(settings->asked, 0);
    EXPECT_EQ(hud->asked, 0);

    // The store closed itself; the HUD declines, so the host may quit.
    EXPECT_FALSE(DispatchBack(scene()));
    EXPECT_EQ(store->asked, 1);
    EXPECT_EQ(hud->asked, 1);
}

}  // namespace
