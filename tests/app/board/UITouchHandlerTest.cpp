#include "tests/app/board/BoardScene.h"

namespace {

class UITouchHandlerTest : public BoardScene {
protected:
    // The ball starts in the middle of an open board.
    void StartOpen() {
        Start(RawLevel({
            ".....",
            ".....",
            "..S..",
            ".....",
            ".....",
        }));
    }
    // One drag of `d` pixels in a single step from the middle of the screen.
    void DragBy(engine::Vec2 d) { SwipeFromMiddle(d, 1); }
};

TEST_F(UITouchHandlerTest, ADragOfMoreThanFiftyPixelsRollsAlongItsLongerAxisTiesGoingVertical) {
    struct Case {
        engine::Vec2 drag;
        GridPos cell;  // where the ball ends, (2, 2) when it does not roll
    };
    const Case cases[] = {
        {{50, 0}, {2, 2}},          // exactly 50: nothing
        {{0, -50}, {2, 2}},
        {{50.01f, 0}, {4, 2}},      // a little more: a roll
        {{60, -10}, {4, 2}},        // right
        {{-10, -60}, {2, 0}},       // down
        {{-60, 10}, {0, 2}},        // left
        {{10, 60}, {2, 4}},         // up: screen up is the next row
        {{40, 40}, {2, 4}},         // an exact diagonal rolls vertically, by the sign of y
        {{-40, -40}, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag (" << c.drag.x << ", " << c.drag.y << ")");
        StartOpen();
        DragBy(c.drag);
        UntilIdle();
        EXPECT_EQ(Cell(), c.cell);
    }
}

TEST_F(UITouchHandlerTest, OneGestureRollsOnceAndAGestureBegunWhileRollingNever) {
    StartOpen();
    engine::UIInput& input = Input();
    const engine::Vec2 m = ScreenMiddle();
    input.PointerDown(m);
    input.PointerDrag(m + engine::Vec2{80, 0});
    EXPECT_TRUE(Ball().IsMoving());
    UntilIdle();
    input.PointerDrag(m + engine::Vec2{80, 200});  // still the same gesture: used up
    UntilIdle();
    EXPECT_EQ(Cell(), (GridPos{4, 2}));
    input.PointerUp(m);

    input.PointerDown(m);
    input.PointerDrag(m + engine::Vec2{0, 80});
    ASSERT_TRUE(Ball().IsMoving());
    input.PointerUp(m);
    input.PointerDown(m);  // while rolling: not armed...
    UntilIdle();
    input.PointerDrag(m + engine::Vec2{-80, 0});  // ...even once the ball rests
    UntilIdle();
    EXPECT_EQ(Cell(), (GridPos{4, 4}));
    input.PointerUp(m);

    // A swipe into the edge uses the gesture up as well.
    input.PointerDown(m);
    input.PointerDrag(m + engine::Vec2{80, 0});
    input.PointerDrag(m + engine::Vec2{0, -80});
    UntilIdle();
    EXPECT_EQ(Cell(), (GridPos{4, 4}));
}

}  // namespace
