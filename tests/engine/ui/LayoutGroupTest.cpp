/*
 * Places children of different sizes in a holder and compares their screen rectangles after a row
 * or a grid has arranged them. The rows are arranged by calling Arrange directly, the grid through
 * the scene's late update, which also shows that a disabled group does not act. The y axis points
 * up, so the holder's top edge is at 400 and later rows have smaller y values.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using engine::test::ExpectRect;

namespace {

class LayoutGroupTest : public engine::test::UIFixture {
protected:
    // A 400 x 300 holder at (100, 100) with four children of assorted sizes.
    LayoutGroupTest() {
        canvas = MakeCanvas("canvas");
        holder = MakeElement("holder", canvas, {100, 100, 400, 300});
        const Vec2 sizes[] = {{50, 40}, {60, 20}, {70, 30}, {80, 50}};
        for (Vec2 s : sizes) {
            SceneObject* c = scene().CreateObject("child", holder);
            RectTransform& rt = RectTransform::Of(*c);
            rt.SetSizeDelta(s);
            children.push_back(&rt);
        }
    }

    SceneObject* canvas;
    SceneObject* holder;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, HorizontalRowSkipsInactiveChildrenAndFollowsAlignment) {
    auto* row = holder->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetPadding({5, 0, 20, 0});
    children[1]->object().SetActive(false);
    row->Arrange();
    // Upper-left: top edge at 300 - 20 padding.
    ExpectRect(children[0]->ScreenRect(), {105, 340, 50, 40});
    // The hidden second child takes neither width nor spacing: 105 + 50 + 10 = 165, and then 165 +
    // 70 + 10 = 245. Top edges line up at 380, so a height of 30 starts at 350.
    ExpectRect(children[2]->ScreenRect(), {165, 350, 70, 30});
    ExpectRect(children[3]->ScreenRect(), {245, 330, 80, 50});

    // The block is 50 + 70 + 80 plus two gaps of 10. Centring leaves (395 - 220) / 2 = 87.5 on the
    // left and (280 - 50) / 2 = 115 below, and the 40 high child sits another 5 up.
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->Arrange();
    // The 220 x 50 block centred in the 395 x 280 padded area; the shorter
    // child centred in the row.
    ExpectRect(children[0]->ScreenRect(), {100 + 5 + 87.5f, 100 + 115 + 5, 50, 40});
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeftOnlyWhileEnabled) {
    auto* grid = holder->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({50, 10});
    // 400 wide fits (400 + 50) / 150 = 3 columns.
    scene().RunStarts();
    // Cells replace the children's own sizes. The third column starts at 100 + 2 * 150 = 400, and
    // the fourth child wraps to a row 80 + 10 lower, at 230.
    scene().RunLateUpdate();
    ExpectRect(children[0]->ScreenRect(), {100, 320, 100, 80});
    ExpectRect(children[2]->ScreenRect(), {400, 320, 100, 80});
    ExpectRect(children[3]->ScreenRect(), {100, 230, 100, 80});

    // With two columns the third child belongs at the start of the second row, but it moves there
    // only once the grid is enabled again.
    grid->SetFixedColumnCount(2);
    grid->SetEnabled(false);
    scene().RunLateUpdate();  // a disabled grid leaves the cells alone
    ExpectRect(children[2]->ScreenRect(), {400, 320, 100, 80});
    grid->SetEnabled(true);
    scene().RunLateUpdate();
    ExpectRect(children[2]->ScreenRect(), {100, 230, 100, 80});
}

}  // namespace
