/*
 * Tests the tweens that drive component properties: image, canvas group, text, rectangle,
 * material, sound and trail. A test starts one or more tweens, steps time with Frame and reads the
 * property back halfway and at the end. The cases also show what a tween leaves alone, and what
 * happens to it when its target is destroyed, released or null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace Zandrel;
using engine::ColorRGBA;
using engine::Vec2;

namespace {

class ComponentTweensTest : public tweentest::TweenFixture {
protected:
    // Created while the fixture is constructed: after the base's engine and scene, but before
    // SetUp adds the runner.
    engine::SceneObject* panel = scene.CreateObject("panel");
};

TEST_F(ComponentTweensTest, ImageFadeKeepsTheColourOthersSetMeanwhile) {
    auto* image = panel->AddComponent<engine::Image>();
    image->SetColor({1, 0, 0, 1});
    DOFade(*image, 0.0f, 1.0f);
    Frame(0.5f);
    EXPECT_EQ(image->Color(), ColorRGBA(1, 0, 0, 0.5f));
    // The fade must read the current colour at each step and replace just the alpha. Had it stored
    // the red from the start, the last step would undo this change.
    image->SetColor({0, 1, 0, 0.9f});  // a palette change halfway
    Frame(0.5f);
    EXPECT_EQ(image->Color(), ColorRGBA(0, 1, 0, 0));
}

TEST_F(ComponentTweensTest, AnchoredPositionIgnoresZAndGroupAndTextFollow) {
    auto& rect = engine::RectTransform::Of(*panel);
    rect.SetAnchoredPosition({10, 20});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* label = scene.CreateObject("label", panel)->AddComponent<engine::Text>();
    label->SetFontSize(10);

    DOAnchoredPosition(rect, {30, 40, 99}, 1.0f)->SetEasing(Ease::Type::QuadOut);
    DOFade(*group, 0.0f, 1.0f);
    DOFontSize(*label, 21, 1.0f);
    DOSizeScale(rect, 2.0f, 1.0f);
    Frame(0.5f);
    // From (10, 20) to (30, 40) is 20 on both axes, and 20 * 0.75 = 15 is added to each.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(25, 35));  // QuadOut(0.5) = 0.75
    EXPECT_EQ(rect.transform().LocalPosition().z, 0.0f);
    EXPECT_EQ(group->Alpha(), 0.5f);
    // Halfway from 10 to 21 is 15.5, which is rounded to 16 and not cut to 15.
    EXPECT_EQ(label->FontSize(), 16);
    Frame(0.5f);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(30, 40));
    EXPECT_EQ(rect.SizeDelta(), Vec2(200, 200));
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(label->FontSize(), 21);
}

TEST_F(ComponentTweensTest, MaterialFloatRunsWithoutASceneObjectAndKeepsTheMaterial) {
    const int id = engine::Shader::PropertyToID("_WaveHeight");
    auto material = std::make_shared<engine::Material>();
    material->SetFloat(id, 1.0f);
    // Watches the material without owning it, so the test can tell when the last owner lets go.
    std::weak_ptr<engine::Material> watch = material;
    TweenCasePtr c = DOFloat(material, id, 3.0f, 1.0f);
    EXPECT_FALSE(c->parentObject.IsValid());
    // From here the tween case holds the material; c in turn keeps the finished case alive after
    // the runner has dropped it.
    material.reset();
    Frame(0.5f);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->GetFloat(id), 2.0f);
    Frame(0.5f);
    EXPECT_EQ(watch.lock()->GetFloat(id), 3.0f);
    c.reset();
    EXPECT_TRUE(watch.expired()) << "released once the case is gone";

    // A null material is accepted: the case runs its time and leaves the list like any other.
    DOFloat(nullptr, id, 1.0f, 0.5f)->SetEasing(Ease::Type::SineIn);
    Frame(0.5f);
    EXPECT_EQ(Count(), 0);
}

TEST_F(ComponentTweensTest, SoundVolumeFadesOutWithItsObject) {
    auto* source = panel->AddComponent<engine::AudioSource>();
    source->SetVolume(0.8f);
    DOVolume(*source, 0.0f, 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    // The sound source goes with its object, so the next pass has to discard the half-finished
    // case without writing to it.
    scene.DestroyImmediate(panel);
    Frame(0.5f);
    EXPECT_EQ(Count(), 0);
}

TEST_F(ComponentTweensTest, TrailColourAndFade) {
    auto* trail = panel->AddComponent<engine::TrailRenderer>();
    trail->SetColor({0, 0, 0, 1});
    DOColor(*trail, {1, 1, 1, 1}, 1.0f);
    // Started second and therefore applied after the colour tween in the same pass, so its alpha
    // of 0.5 stands over the 1 in the target colour.
    DOFade(*trail, 0.5f, 1.0f);
    Frame(1.0f);
    EXPECT_EQ(trail->Color(), ColorRGBA(1, 1, 1, 0.5f));
}

}  // namespace
