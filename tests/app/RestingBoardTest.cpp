#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "engine/core/SceneMotion.h"
#include "engine/core/UIChanges.h"
#include "engine/host/StateFingerprint.h"
#include "tests/game/ScopedGameGlobals.h"

namespace {

uint64_t Changes() {
    return engine::SceneMotion::Count() + engine::UIChanges::Count();
}

// A window draws a board at rest less often: frame after frame of it must
// change nothing but the decoration worked out as it is drawn (also when a
// recording window fingerprints each frame, which prepares the drawing
// within the frame), and the first swipe must change something.
TEST(RestingBoardTest, ABoardAtRestChangesNothingUntilASwipe) {
    ScopedGameGlobals globals;
    app::GameSession session;
    session.Wait(3);  // the start's animations have played
    uint64_t changed = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const uint64_t before = Changes();
        session.Frames(1);
        (void)engine::StateFingerprint(session.Scene());
        changed += Changes() - before;
        session.Scene().PrepareDraw();
    }
    EXPECT_EQ(changed, 0u);
    const uint64_t before = Changes();
    session.SwipeFromMiddle({120, 0}, 6);
    session.Frames(2);
    EXPECT_NE(Changes(), before);
}

}  // namespace
