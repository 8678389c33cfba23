/*
 * Steps an engine by hand to check two kinds of motion: a counter whose label runs towards its
 * value, and coins flying from one rectangle to another. The fixture puts a tween component in the
 * scene before the label and its counter, and a test then sets a target and ticks frames, so the
 * time gone by is the sum of the deltas it passes. The reduced-motion setting is a stored
 * preference that would carry over into the next test, so tear-down deletes its key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "framework/access/Accessibility.h"
#include "framework/motion/CountUp.h"
#include "framework/motion/Motion.h"
#include "framework/tween/Tween.h"

namespace {

using Zandrel::CountUp;

class MotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.CreateObject("Tween")->AddComponent<Zandrel::Tween>();
        canvas = engine::ui::MakeCanvas(scene, "Canvas", 0, {1080, 1920});
        label = engine::ui::AddLabel(scene, "Label", canvas, "0", 40, engine::ColorRGBA::White());
        counter = Zandrel::CounterOf(label, true);
    }
    void TearDown() override { engine::Prefs::DeleteKey(Zandrel::Accessibility::REDUCED_MOTION_KEY); }
    void Frame(float dt = 1.0f / 60) { eng.Tick(dt); }
    // std::stoi throws on text that does not begin with a number and stops at the first other
    // character, so this suits labels of plain digits such as "160".
    int Shown() const { return std::stoi(label->GetText()); }

    engine::Engine eng;
    engine::Scene& scene = eng.GetScene();
    engine::SceneObject* canvas = nullptr;
    engine::Text* label = nullptr;
    CountUp* counter = nullptr;
};

// The value is there at once, the label climbs to it without going back
// and lands on it; told again midway it goes on from where it is.
TEST_F(MotionTest, ACounterCountsItsLabelUpToTheValueWhichIsThereAtOnce) {
    counter->SetValue(100, CountUp::AtOnce);
    EXPECT_EQ(label->GetText(), "100");
    counter->SetValue(160);
    EXPECT_EQ(counter->Value(), 160);
    EXPECT_EQ(Zandrel::CountedText(label), "160");
    // No frame has run since the new value was set, so the label still shows the 100 it starts
    // from.
    EXPECT_EQ(Shown(), 100);
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        Frame();
        seen.push_back(Shown());
    }
    EXPECT_GT(seen.front(), 100);
    EXPECT_LT(seen.back(), 160) << "still counting a fifth of a second in";
    // Neighbouring frames may show the same whole number, so equal values pass and only a step
    // back fails.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    const int midway = Shown();
    counter->SetValue(120);  // spent meanwhile: it counts back down from where it is
    Frame();
    EXPECT_LE(Shown(), midway);
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(label->GetText(), "120");
    EXPECT_FALSE(counter->Counting());
    EXPECT_LE(CountUp::TimeFor(1), CountUp::TimeFor(50));
    EXPECT_LE(CountUp::TimeFor(100000), CountUp::LONGEST);
}

TEST_F(MotionTest, WithReducedMotionTheLabelShowsTheValueAtOnceAndCoinsLandAtOnce) {
    counter->SetValue(10, CountUp::AtOnce);
    Zandrel::Accessibility::SetReducedMotion(true);
    counter->SetValue(90);
    EXPECT_EQ(label->GetText(), "90");

    int landed = 0;
    bool done = false;
    Zandrel::CoinFlight flight;
    flight.coins = 4;
    const auto& rect = engine::RectTransform::Of(label->object());
    // No frame is ticked after this call, so the four landings and the final callback must all
    // happen inside it. The path does not matter here, hence one rectangle for both ends.
    Zandrel::FlyCoins(scene, rect, rect, flight, [&](int) { ++landed; }, [&] { done = true; });
    EXPECT_EQ(landed, 4);
    EXPECT_TRUE(done);
}

// Coins leave one after another, fly a while and land where they are sent,
// each made and gone again; the last one's landing ends the flight.
TEST_F(MotionTest, FlyingCoinsLandOneAfterAnotherAndLeaveNothingBehind) {
    engine::SceneObject* from = engine::ui::MakeElement(scene, "From", canvas, engine::ui::anchors::kBottom, {0, 200}, {80, 80});
    engine::SceneObject* to = engine::ui::MakeElement(scene, "To", canvas, engine::ui::anchors::kTop, {0, -200}, {80, 80});
    std::vector<int> landed;
    bool done = false;
    Zandrel::CoinFlight flight;
    Zandrel::FlyCoins(scene, engine::RectTransform::Of(*from), engine::RectTransform::Of(*to), flight,
                      [&](int i) { landed.push_back(i); }, [&] { done = true; });
    auto flying = [&] {
        int n = 0;
        // A destroyed object can still be in the scene's list, so the name alone would count coins
        // that are already gone.
        for (const auto& o : scene.Objects()) n += o->Name() == "FlyingCoin" && !o->IsDestroyed();
        return n;
    };
    EXPECT_EQ(flying(), flight.coins);
    Frame(0.3f);
    EXPECT_TRUE(landed.empty());
    // Stops at the last landing; the limit of 60 steps of 0.05 s, 3 s in all, keeps a flight that
    // does not end from hanging the test.
    for (int i = 0; i < 60 && !done; ++i) Frame(0.05f);
    EXPECT_TRUE(done);
    EXPECT_EQ(landed, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    Frame();
    EXPECT_EQ(flying(), 0);
}

}  // namespace
