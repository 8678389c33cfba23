#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/UIShader.h"
#include "engine/ui/UICommands.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class UICommandsTest : public engine::test::UIFixture {};

// A material that names a registered UI shader turns its graphic into one
// rectangle for that shader; any other material leaves the plain picture.
TEST_F(UICommandsTest, AGraphicWithARegisteredShaderBecomesOneShadedRectangle) {
    UIShader::Register({"TestCommands-Glow", "void main() { o_color = v_color; }", {}});
    SceneObject* canvas = MakeCanvas("canvas");
    auto* glow = MakeImage("glow", canvas, {10, 20, 300, 400})->GetComponent<Image>();
    glow->SetColor({1, 0.5f, 0, 0.5f});
    glow->SetSprite("circle");
    auto glowMaterial = std::make_shared<Material>("TestCommands-Glow");
    glow->SetMaterial(glowMaterial);
    auto* plain = MakeImage("plain", canvas, {0, 0, 50, 50})->GetComponent<Image>();
    plain->SetMaterial(std::make_shared<Material>("TestCommands-Unregistered"));

    GlyphAtlas noFont;
    UICommandBuilder builder(noFont);
    const std::vector<UICommand> commands = builder.Build(scene());
    ASSERT_EQ(commands.size(), 2u);
    const UICommand& shaded = commands[0];
    EXPECT_EQ(shaded.source, UICommand::Source::Shader);
    ASSERT_NE(shaded.shader, nullptr);
    EXPECT_EQ(shaded.shader->name, "TestCommands-Glow");
    EXPECT_EQ(shaded.material, glowMaterial);
    // The whole rectangle, not the sprite's shape: the shader draws all of it.
    EXPECT_FLOAT_EQ(shaded.quad.x0, 10);
    EXPECT_FLOAT_EQ(shaded.quad.y0, 20);
    EXPECT_FLOAT_EQ(shaded.quad.x1, 310);
    EXPECT_FLOAT_EQ(shaded.quad.y1, 420);
    EXPECT_FLOAT_EQ(shaded.quad.color.a, 0.5f);
    EXPECT_EQ(commands[1].source, UICommand::Source::White);
    EXPECT_EQ(commands[1].shader, nullptr);
}

}  // namespace
