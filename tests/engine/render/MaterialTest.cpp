/*
 * Checks that a shader property name maps to one lasting id, and that material values can be set
 * and read by name or by id alike. The ids belong to the whole process, so one looked up during
 * static initialisation must still match later.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"

using namespace engine;

namespace {

// Looked up while statics are initialised, as class-wide ids are.
const int kEarlyTint = Shader::PropertyToID("_Tint");

TEST(ShaderTest, PropertyIdsAreStableAndDistinctPerName) {
    EXPECT_EQ(Shader::PropertyToID("_Tint"), kEarlyTint);
    // The name is put together at run time, so the match has to come from its characters and not
    // from the address of a literal.
    EXPECT_EQ(Shader::PropertyToID(std::string("_Ti") + "nt"), kEarlyTint);
    const int height = Shader::PropertyToID("_Height");
    EXPECT_NE(height, kEarlyTint);
    EXPECT_NE(Shader::PropertyToID("_height"), height);  // names are case-sensitive
    EXPECT_EQ(Shader::PropertyName(height), "_Height");
    EXPECT_EQ(Shader::PropertyName(-1), "");
}

TEST(MaterialTest, PropertiesByIdAreSharedByEveryHolder) {
    auto shared = std::make_shared<Material>("Board");
    auto other = shared;
    const int tint = Shader::PropertyToID("_Tint");
    // Properties that were never set read as clear and 0 instead of failing.
    EXPECT_EQ(shared->GetColor(tint), ColorRGBA::Clear());
    EXPECT_EQ(shared->GetFloat("_Height"), 0.0f);
    other->SetColor(tint, {1, 0, 0, 1});
    other->SetFloat("_Height", 0.9f);
    EXPECT_EQ(shared->GetColor("_Tint"), ColorRGBA(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(shared->GetFloat(Shader::PropertyToID("_Height")), 0.9f);
    EXPECT_TRUE(shared->HasColor(tint));
    EXPECT_FALSE(shared->HasFloat(tint));  // floats and colours are apart
}

}  // namespace
