/*
 * Checks the process-wide registry of UI shaders: a new name is added, a changed shader replaces
 * the old one under its name, and an identical one is ignored. The version number is how a change
 * becomes visible, so it must move in the first two cases and stay put in the third.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/UIShader.h"

using namespace engine;

namespace {

// Scene loads register the game's shaders again and again; only a real
// change may make the renderer rebuild.
TEST(UIShaderTest, RegisteringAddsReplacesAndIgnoresRepeats) {
    const UIShader first{"TestRegistry-A", "void main() { o_color = v_color; }", {{"u_k", "_K"}}};
    // Other code may have registered shaders already, so versions are compared with each other and
    // not with fixed numbers.
    const uint64_t before = UIShader::Version();
    EXPECT_EQ(UIShader::Find(first.name), nullptr);

    UIShader::Register(first);
    const uint64_t added = UIShader::Version();
    EXPECT_NE(added, before);
    ASSERT_NE(UIShader::Find(first.name), nullptr);
    EXPECT_EQ(*UIShader::Find(first.name), first);

    UIShader::Register(first);
    EXPECT_EQ(UIShader::Version(), added);

    UIShader changed = first;
    changed.floats.push_back({"u_j", "_J"});
    UIShader::Register(changed);
    EXPECT_NE(UIShader::Version(), added);
    EXPECT_EQ(*UIShader::Find(first.name), changed);

    UIShader::Register({"TestRegistry-B", first.fragmentSource, {}});
    std::vector<std::string> names;
    for (const auto& s : UIShader::All()) names.push_back(s->name);
    auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_EQ(std::count(names.begin(), names.end(), "TestRegistry-A"), 1);  // replaced in its place
    EXPECT_LT(at("TestRegistry-A"), at("TestRegistry-B"));
    // A name that is not found gives names.size(), which would also satisfy the check above. This
    // one proves that B is really in the list.
    EXPECT_LT(at("TestRegistry-B"), static_cast<long>(names.size()));
}

}  // namespace
