/*
 * Checks the timed walk through a list of skins, shown one after another for screenshots.
 * TakeScreenshots shows the first skin within the call and returns a task, which moves on as the
 * engine ticks. The fixture records the index from each OnSkinShown event, so order and timing can
 * be compared with the active flags.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "theme/ObjectScreenshotPreview.h"

namespace {

constexpr float kDt = 0.1f;

class ObjectScreenshotPreviewTest : public ::testing::Test {
protected:
    engine::Scene& scene() { return engine.GetScene(); }
    ObjectScreenshotPreview* Make(int skins) {
        auto* preview = scene().CreateObject("Preview")->AddComponent<ObjectScreenshotPreview>();
        for (int i = 0; i < skins; ++i) {
            engine::SceneObject* skin = scene().CreateObject("skin " + std::to_string(i));
            skin->SetActive(false);
            preview->skins.emplace_back(skin);
        }
        preview->OnSkinShown.Add([this](engine::SceneObject&, int i) { shown.push_back(i); });
        return preview;
    }
    std::vector<bool> Active(const ObjectScreenshotPreview& p) const {
        std::vector<bool> out;
        for (const auto& s : p.skins) out.push_back(s->ActiveSelf());
        return out;
    }

    engine::Engine engine;
    std::vector<int> shown;
};

TEST_F(ObjectScreenshotPreviewTest, NoSkinsEndsAtOnce) {
    ObjectScreenshotPreview* preview = Make(0);
    engine::SceneObject* bystander = scene().CreateObject("bystander");
    // With nothing to show, the task has ended before any frame runs, and an object outside the
    // list keeps its state.
    EXPECT_FALSE(preview->TakeScreenshots().IsRunning());
    EXPECT_TRUE(bystander->ActiveSelf());
    EXPECT_TRUE(shown.empty());
}

// Each skin is shown for half a second; only the skin shown last is switched
// off, so one that was already on stays on until its turn has passed.
TEST_F(ObjectScreenshotPreviewTest, ShowsEachSkinHalfASecondAndLeavesTheLastOn) {
    ObjectScreenshotPreview* preview = Make(3);
    preview->skins[2]->SetActive(true);
    engine::TaskHandle task = preview->TakeScreenshots();
    EXPECT_EQ(Active(*preview), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(shown, std::vector<int>{0});
    // 0.5 / 0.1 is 5 ticks. The added half rounds to the nearest whole number, where a plain cast
    // could cut 4.999 down to 4.
    const int framesPerSkin = static_cast<int>(ObjectScreenshotPreview::SHOW_SECONDS / kDt + 0.5f);
    for (int i = 0; i < framesPerSkin; ++i) engine.Tick(kDt);
    EXPECT_EQ(Active(*preview), (std::vector<bool>{false, true, true}));
    for (int i = 0; i < framesPerSkin; ++i) engine.Tick(kDt);
    EXPECT_EQ(Active(*preview), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    // The last skin is already showing, but the task still waits out its half second.
    EXPECT_TRUE(task.IsRunning());
    for (int i = 0; i < framesPerSkin; ++i) engine.Tick(kDt);
    EXPECT_FALSE(task.IsRunning());  // n x 0.5 s in all
    EXPECT_EQ(Active(*preview), (std::vector<bool>{false, false, true}));
}

}  // namespace
