#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "tests/framework/tween/TweenFixture.h"
#include "theme/BackgroundWavesBehavior.h"

using Zandrel::BackgroundWavesBehavior;

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Read at run time: the ids are made while the program starts, in no set order.
const int& H = BackgroundWavesBehavior::HEIGHT_ID;
const int& WAVE = BackgroundWavesBehavior::WAVE_HEIGHT_ID;
const int& SHORT = BackgroundWavesBehavior::SHORT_WAVE_HEIGHT_ID;

class BackgroundWavesTest : public tweentest::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        material->SetFloat(BackgroundWavesBehavior::WAVE_LENGTH_ID, 6.0f);
        engine::SceneObject* o = scene.CreateObject("Background");
        image = o->AddComponent<engine::RawImage>();
        // Fields are set before the behaviour wakes, as the scene builder does.
        scene.BeginBatch();
        waves = o->AddComponent<BackgroundWavesBehavior>();
        waves->backgroundMaterial = material;
        waves->trueBackground = image;
        scene.EndBatch();
    }
    float At(int id) const { return material->GetFloat(id); }
    // Runs `seconds` and returns the largest and smallest value `id` took.
    std::pair<float, float> Run(float seconds, int id) {
        float high = At(id), low = At(id);
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            Frame(kDt);
            high = std::max(high, At(id));
            low = std::min(low, At(id));
        }
        return {high, low};
    }

    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Waves");
    engine::RawImage* image = nullptr;
    BackgroundWavesBehavior* waves = nullptr;
};

TEST_F(BackgroundWavesTest, LevelStartIsCalmAtNinetyPercent) {
    EXPECT_EQ(BackgroundWavesBehavior::instance, waves);
    EXPECT_FLOAT_EQ(At(H), 0.9f);
    EXPECT_FLOAT_EQ(At(WAVE), 0.002f);
    EXPECT_FLOAT_EQ(At(SHORT), 0.001f);
    waves->ChangeHeight(0.5f);
    Run(0.3f, WAVE);
    // A new level mid-swell: everything back at once, the old tweens dead.
    BackgroundWavesBehavior::InitLevelBackground();
    EXPECT_FLOAT_EQ(At(H), 0.9f);
    EXPECT_FLOAT_EQ(At(WAVE), 0.002f);
    Run(2.0f, WAVE);
    EXPECT_FLOAT_EQ(At(H), 0.9f);
    EXPECT_FLOAT_EQ(At(WAVE), 0.002f);
    EXPECT_FLOAT_EQ(At(BackgroundWavesBehavior::WAVE_LENGTH_ID), 6.0f);  // never written
}

// The swell overshoots by BackOut's 38 %, then settles on the calm values.
TEST_F(BackgroundWavesTest, ARollSwellsTheWavesAndLowersTheSurface) {
    waves->ChangeHeight(0.0f);  // the last cell painted
    EXPECT_FLOAT_EQ(waves->height, 0.2f);
    auto wave = Run(0.5f, WAVE);
    EXPECT_NEAR(wave.first, 0.020f, 0.0003f);
    EXPECT_NEAR(At(WAVE), 0.015f, 3e-4f);  // at the turn from swell to settle
    Run(1.5f, WAVE);
    EXPECT_NEAR(At(WAVE), 0.002f, 1e-5f);
    EXPECT_NEAR(At(H), 0.2f, 1e-5f);  // its one-second tween is over too

    BackgroundWavesBehavior::InitLevelBackground();
    waves->ChangeHeight(0.0f);
    auto shortWave = Run(0.5f, SHORT);
    EXPECT_NEAR(shortWave.first, 0.0093f, 0.0002f);
    BackgroundWavesBehavior::InitLevelBackground();
    waves->ChangeHeight(0.0f);
    auto height = Run(1.0f, H);
    EXPECT_NEAR(height.second, 0.2f - 0.38f * 0.7f, 0.01f);  // dips below its target, then returns
    EXPECT_NEAR(At(H), 0.2f, 1e-5f);
}

TEST_F(BackgroundWavesTest, TargetsClampAndAnUnchangedShareStartsNothing) {
    struct Case {
        float share, target;
    };
    for (const Case& c : {Case{1.5f, 0.9f}, Case{-2.0f, 0.2f}, Case{0.5f, 0.55f}, Case{1.0f, 0.9f}}) {
        waves->ChangeHeight(c.share);
        EXPECT_FLOAT_EQ(waves->height, c.target) << c.share;
    }
    // 1 and above give 0.9, the level's start: no swell at all.
    BackgroundWavesBehavior::InitLevelBackground();
    const Zandrel::TweenCasePtr killed = waves->heightTween;
    waves->ChangeHeight(1.0f);
    EXPECT_EQ(waves->heightTween, killed);
    EXPECT_FALSE(killed->isActive);

    waves->ChangeHeight(0.6f);
    const Zandrel::TweenCasePtr first = waves->waveHeightTween;
    Run(0.2f, WAVE);
    waves->ChangeHeight(0.6f);  // a roll over painted cells: the same share
    EXPECT_EQ(waves->waveHeightTween, first);
    const float mid = At(WAVE);
    waves->ChangeHeight(0.4f);  // two quick rolls: the first swell is killed and a new one starts from here
    EXPECT_NE(waves->waveHeightTween, first);
    EXPECT_FALSE(first->isActive);
    EXPECT_FLOAT_EQ(At(WAVE), mid);
    Run(0.5f, WAVE);
    EXPECT_NEAR(At(WAVE), 0.015f, 3e-4f);
}

// Row i from the bottom samples t = 1 - (i + 0.5) / 200: the start of the
// gradient at the top of the screen.
TEST_F(BackgroundWavesTest, GradientIsDrawnTopToBottomIntoOneTexture) {
    engine::ColorGradient gradient;
    gradient.colorKeys = {{{0, 0, 0}, 0}, {{1, 1, 1}, 1}};
    BackgroundWavesBehavior::SetGradientBackground(gradient);
    const auto texture = BackgroundWavesBehavior::instance->texture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 200);
    EXPECT_EQ(image->Texture(), texture);
    EXPECT_EQ(texture->GetPixel(0, 199).r, std::round(0.0025f * 255) / 255);  // 1 / 255
    EXPECT_EQ(texture->GetPixel(0, 0).r, std::round(0.9975f * 255) / 255);    // 254 / 255
    EXPECT_EQ(texture->GetPixel(0, 100).r, std::round(0.4975f * 255) / 255);
    const uint64_t version = texture->Version();
    gradient.colorKeys[1].color = {1, 0, 0};
    BackgroundWavesBehavior::SetGradientBackground(gradient);
    EXPECT_EQ(BackgroundWavesBehavior::instance->texture, texture);  // drawn over, not made again
    EXPECT_GT(texture->Version(), version);
    EXPECT_EQ(texture->GetPixel(0, 0).g, 0.0f);
}

}  // namespace
