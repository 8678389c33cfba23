/*
 * Builds a skin library from a small JSON text and checks both what a good file turns into and
 * what a broken one reports. The fixture's Load runs the whole path: ParseSkinFile,
 * BuildSkinLibrary, then RegisterTemplates with the shared materials, after which the scene can
 * instantiate templates by name. The first test follows the values of kFile into live objects. The
 * second swaps one fragment of kFile at a time and looks at the log and at the number of skins
 * left.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "framework/content/ContentReader.h"
#include "theme/BallSkin.h"
#include "theme/ColorController.h"
#include "theme/EnvironmentSkin.h"
#include "theme/SkinLibrary.h"

using engine::Log;

namespace {

// One of everything: a striped ball with a trail, a splash, two props and an
// environment with one prop already placed.
constexpr const char* kFile = R"({
  "textures": {"stripes": {"pattern": "stripes", "colors": ["#ff0000", "#ffffff"], "repeat": 4, "size": 8}},
  "templates": {
    "red-ball": {"mesh": "sphere", "texture": "stripes",
                 "components": {"BallSkin": {"shouldRotate": false, "trail": {"time": 0.3, "width": 0.7, "color": "#00ff00"}}}},
    "red-splash": {"components": {"ParticleEffect": {"count": 6, "shape": "circle", "color": "#ff0000"}}},
    "tree": {"children": [{"name": "Trunk", "mesh": "cylinder", "tint": "#804020", "scale": [0.2, 1, 0.2]},
                          {"name": "Crown", "mesh": "cone", "tint": "#20a040", "position": [0, 1, 0]}]},
    "rock": {"mesh": "low-sphere", "material": "Top"}
  },
  "ballSkins": {
    "red": {"ballObject": "red-ball", "splashParticleObject": "red-splash",
            "paintedCellColor": "#ff0000", "backgroundColor": "#202020", "floorColor": "#ffffff",
            "wallColor": "#000000", "topColor": "#444444",
            "backgroundGradient": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#ffffff"}]}
  },
  "environments": {
    "park": {"children": [
        {"name": "Left", "mesh": "cube", "children": [{"name": "Left Props", "rotation": [0, 180, 0]}]},
        {"name": "Top"}, {"name": "Right"}, {"name": "Bottom"}],
      "components": {"EnvironmentSkin": {
        "leftEnvironment": "Left", "topEnvironment": "Top", "rightEnvironment": "Right", "bottomEnvironment": "Bottom",
        "leftPropParent": "Left Props", "rightPropParent": "Right", "topPropParent": "Top", "bottomPropParent": "Bottom",
        "bigPropObjects": [{"prop": "tree", "scale": 1.5}], "smallPropObjects": [{"prop": "rock", "scale": 0.3}],
        "xBoundaries": [-0.5, -4], "zBoundaries": [-0.5, -3],
        "bigPropAmountMinMax": [2, 3], "smallPropAmountMinMax": [1, 4],
        "bigProp": [{"prop": "tree", "parent": "Left Props", "position": [-1, 0, -2], "rotation": [0, -180, 0],
                     "scale": [1.5, 1.5, 1.5]}]}}}
  }
})";

class SkinContentTest : public ::testing::Test {
protected:
    // The broken entries log on purpose, so the sink is set to null here and put back in TearDown.
    // The tests read the messages through Log::Captured() and CapturedContains() instead, and the
    // captured list is emptied so that it holds this test's messages only.
    void SetUp() override {
        Log::SetSink(nullptr);
        Log::ClearCaptured();
        top->SetName("Top");
        // The map key is the name a template gives in its "material" field, as the rock in kFile
        // does.
        materials["Top"] = top;
    }
    void TearDown() override {
        engine::Templates::Clear();
        Log::ResetSink();
    }
    // The name "skins.json" is only a label for messages here, since the text comes from memory;
    // the first broken case expects it at the start of its line. Templates are registered before
    // returning, so a test can instantiate as soon as it has the library.
    SkinLibrary Load(const std::string& text) {
        SkinLibrary library = BuildSkinLibrary(ParseSkinFile(text, "skins.json"));
        library.RegisterTemplates(materials);
        return library;
    }

    // Kept as a member so a test can compare pointers: the rock must end up with this very object,
    // not one that looks like it.
    std::shared_ptr<engine::Material> top = std::make_shared<engine::Material>();
    SharedMaterials materials;
    engine::Scene scene;
};

TEST_F(SkinContentTest, TemplatesBuildTheAuthoredTrees) {
    const SkinLibrary library = Load(kFile);
    // Checked first, because a reported problem explains the later failures better than they do
    // themselves.
    EXPECT_EQ(library.problems, 0) << Log::Captured().front().text;
    ASSERT_EQ(library.ballSkins.size(), 1u);
    const BallData& red = *library.FindBallSkin("red");
    EXPECT_EQ(red.BallObject(), "red-ball");
    EXPECT_EQ(red.PaintedCellColor(), engine::ColorRGBA(1, 0, 0));
    // The two gradient stops of the file, black at time 0 and white at time 1, become two colour
    // keys.
    EXPECT_EQ(red.BackgroundGradient().colorKeys.size(), 2u);
    EXPECT_EQ(library.environments, std::vector<std::string>{"park"});

    // The ball: its pattern as the material's texture, its trail on the skin.
    engine::SceneObject* ball = scene.Instantiate("red-ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Name(), "red-ball");
    auto* skin = ball->GetComponent<BallSkin>();
    ASSERT_NE(skin, nullptr);
    EXPECT_FALSE(skin->ShouldRotate());
    ASSERT_NE(skin->trail, nullptr);
    // Comes from the "trail" object nested in the BallSkin component, not from a component of its
    // own in the JSON.
    EXPECT_EQ(skin->trail->Width(), 0.7f);
    EXPECT_EQ(skin->trail->Color(), engine::ColorRGBA(0, 1, 0));
    const auto& material = ball->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    ASSERT_TRUE(material->MainTexture());
    // The corner pixel has the first colour of the stripes list, #ff0000.
    EXPECT_EQ(material->MainTexture()->GetPixel(0, 0), engine::ColorRGBA(1, 0, 0));
    // The red-ball template gives no tint, so the tint stays white and the texture shows in its
    // own colours.
    EXPECT_EQ(material->GetColor(ColorController::TINT_ID), engine::ColorRGBA::White());

    // Copies of a prop share their materials; a shared board material is used as it is.
    engine::SceneObject* tree1 = scene.Instantiate("tree");
    engine::SceneObject* tree2 = scene.Instantiate("tree");
    // The tree has no mesh on its root, so the renderer is looked up on the child named "Crown".
    auto crown = [](engine::SceneObject* t) { return t->transform().Find("Crown")->object().GetComponent<engine::MeshRenderer>(); };
    // The two trees are separate objects, yet the comparison is of material pointers: both
    // renderers hold the same material. Changing it through one tree would therefore change the
    // other as well.
    EXPECT_EQ(crown(tree1)->SharedMaterial(), crown(tree2)->SharedMaterial());
    EXPECT_EQ(crown(tree1)->SharedMaterial()->GetColor(ColorController::TINT_ID), *Zandrel::ContentReader::ParseColor("#20a040"));
    EXPECT_EQ(scene.Instantiate("rock")->GetComponent<engine::MeshRenderer>()->SharedMaterial(), top);
    EXPECT_EQ(scene.Instantiate("red-splash")->GetComponent<engine::ParticleEffect>()->burst.count, 6);

    // The environment: its sides and parents found by name, the stored prop in place.
    engine::SceneObject* park = scene.Instantiate("park");
    auto* env = park->GetComponent<EnvironmentSkin>();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->leftEnvironment->Name(), "Left");
    EXPECT_EQ(env->leftPropParent->Name(), "Left Props");
    EXPECT_EQ(env->rightPropParent->Name(), "Right");
    ASSERT_EQ(env->bigProp.size(), 1u);
    const engine::Transform& placed = env->bigProp[0]->transform();
    // The prop's parent is given by name in the file and must be the node that leftPropParent
    // resolved to. "Left Props" sits below "Left", so this also shows that names are found deeper
    // than the root's direct children.
    EXPECT_EQ(placed.Parent(), &env->leftPropParent->transform());
    // Position and scale are compared in the parent's space, so the half turn on "Left Props" does
    // not enter into the expected numbers.
    EXPECT_EQ(placed.LocalPosition(), engine::Vec3(-1, 0, -2));
    EXPECT_EQ(placed.LocalScale(), engine::Vec3(1.5f, 1.5f, 1.5f));
    // The prop list keeps its scale as a single number, 1.5, while the placed prop above stores
    // one number per axis.
    EXPECT_EQ(env->bigPropObjects[0].Scale(), 1.5f);
    // A [min, max] pair lands in x and y, so y holds the upper bound 4 of [1, 4].
    EXPECT_EQ(env->smallPropAmountMinMax.y, 4);
    EXPECT_EQ(env->xBoundaries, engine::Vec2(-0.5f, -4));
}

// Each broken entry is one line naming the file, the entry and the field;
// the entry and the skins that need it are left out, the rest load.
TEST_F(SkinContentTest, BrokenEntriesAreNamedAndLeftOut) {
    // One edit of kFile and its outcome: the fragment to replace, its replacement, a part of the
    // expected log line, and how many ball skins and environments still load.
    struct Case {
        const char* from;
        const char* to;
        const char* line;
        size_t ballSkins;
        size_t environments;
    };
    // The counts show how far a fault spreads. With "zigzag" the texture is missing, so red-ball
    // is unusable, so the skin "red" goes too: 0 ball skins, while the park stays. A bad material
    // on the rock takes out the park but not the ball. A bad wallColor is reported without costing
    // the skin, so both counts stay at 1.
    const Case cases[] = {
        {R"("mesh": "sphere")", R"("mesh": "ball")", "skins.json: templates.red-ball.mesh: \"ball\" is not a shape", 0, 1},
        {R"("texture": "stripes")", R"("texture": "zigzag")", "templates.red-ball.texture: no texture named \"zigzag\"", 0, 1},
        {R"("colors": ["#ff0000", "#ffffff"])", R"("colors": ["#ff0000"])", "textures.stripes: needs at least 2 colours", 0, 1},
        {R"("wallColor": "#000000")", R"("wallColor": "black")", "ballSkins.red.wallColor: expected a colour", 1, 1},
        {R"("ballObject": "red-ball")", R"("ballObject": "red-splash")",
         "ballSkins.red.ballObject: \"red-splash\" has no BallSkin on its root; skin left out", 0, 1},
        {R"("splashParticleObject": "red-splash")", R"("splashParticleObject": "splash")",
         "ballSkins.red.splashParticleObject: no usable template named \"splash\"; skin left out", 0, 1},
        {R"("red": {"ballObject")", R"("Red Ball": {"ballObject")", "ballSkins.Red Ball: a skin name is lower-case", 0, 1},
        {R"("red": {"ballObject")", R"("park": {"ballObject")", "ballSkins.park: an environment skin has this name", 0, 1},
        {R"("material": "Top")", R"("material": "Roof")", "templates.rock.material: no shared material named \"Roof\" (Floor, Wall, Top, Painted Cell)", 1, 0},
        {R"("topEnvironment": "Top")", R"("topEnvironment": "North")",
         "environments.park.components.EnvironmentSkin.topEnvironment: no node named \"North\"", 1, 0},
        {R"("parent": "Left Props")", R"("parent": "Lef Props")", "EnvironmentSkin.bigProp[0].parent: no node named", 1, 0},
        {R"({"prop": "tree", "scale": 1.5})", R"({"prop": "pine", "scale": 1.5})",
         "EnvironmentSkin.bigPropObjects[0].prop: no usable template named \"pine\"", 1, 0},
        {R"("bigPropAmountMinMax": [2, 3])", R"("bigPropAmountMinMax": [3, 2])", "bigPropAmountMinMax: expected [min, max]", 1, 0},
        {R"("scale": [0.2, 1, 0.2])", R"("scale": [0.2, 1])", "templates.tree.children[0].scale: expected 3 numbers", 1, 0},
    };
    for (const Case& c : cases) {
        std::string text = kFile;
        const size_t at = text.find(c.from);
        // A fragment that is not in kFile would give npos, and replace would then throw instead of
        // naming the case. Only the first match is replaced, so a fragment has to be long enough
        // to hit the intended place.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        SCOPED_TRACE(c.to);
        // Without this a line logged by an earlier case could satisfy the check of this one.
        Log::ClearCaptured();
        const SkinLibrary library = Load(text);
        EXPECT_GT(library.problems, 0);
        // The log may be empty when this fails, so the failure text tests for that before it calls
        // front().
        EXPECT_TRUE(Log::CapturedContains(c.line)) << (Log::Captured().empty() ? "" : Log::Captured().front().text);
        EXPECT_EQ(library.ballSkins.size(), c.ballSkins);
        EXPECT_EQ(library.environments.size(), c.environments);
        // The next case registers templates under the same names, so it has to start from none.
        engine::Templates::Clear();
    }
}

}  // namespace
