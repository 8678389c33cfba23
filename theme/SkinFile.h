#pragma once
// The skins content file as plain data: patterns for textures, object
// templates as trees of named nodes, the ball skins with their palettes and
// the environment skins. Reading checks every field's type and range; a bad
// entry is logged with the file, the entry and the field and left out, and
// reading carries on. Whether the names an entry refers to exist is checked
// when the templates are registered (SkinLibrary.h).
//
// The file, in short (every field is optional unless said otherwise):
//
//   "textures":  { NAME: {"pattern": "stripes", "colors": ["#rrggbb", ...],
//                         "repeat": 6, "dotSize": 0.6, "size": 64} }
//   "templates": { NAME: NODE }
//   "ballSkins": { NAME: {"ballObject": TEMPLATE, "splashParticleObject": TEMPLATE,
//                         "paintedCellColor", "backgroundColor", "floorColor",
//                         "wallColor", "topColor": "#rrggbb",
//                         "backgroundGradient": [{"time": 0, "color": "#rrggbb"}, ...]} }
//   "environments": { NAME: NODE whose components hold an EnvironmentSkin }
//
//   NODE: {"name", "mesh": SHAPE, "material": SHARED MATERIAL or "tint": "#rrggbb"
//          with "texture": TEXTURE, "position", "rotation" (degrees), "scale": [x, y, z],
//          "components": {"BallSkin": {...}, "ParticleEffect": {...}, "EnvironmentSkin": {...}},
//          "children": [NODE, ...]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SurfacePattern.h"
#include "theme/BallData.h"
#include "theme/EnvironmentSkin.h"

struct TrailSpec {
    float time = 0.25f;
    float width = 0.5f;
    engine::ColorRGBA color = engine::ColorRGBA::White();
    float minVertexDistance = 0.05f;
};

struct BallSkinSpec {
    bool shouldRotate = true;
    std::optional<TrailSpec> trail;  // none: the ball leaves no streak
};

struct ParticleSpec {
    engine::ParticleBurst burst;
    bool playOnAwake = true;
};

// A prop stored with an environment template, as the scatter left it.
struct PlacedPropSpec {
    std::string prop;    // template
    std::string parent;  // node of the environment it sits under
    engine::Vec3 position;
    engine::Vec3 rotation;
    engine::Vec3 scale{1, 1, 1};
};

struct EnvironmentSkinSpec {
    // Node names of the side pieces and prop parents.
    std::string leftEnvironment, topEnvironment, rightEnvironment, bottomEnvironment;
    std::string leftPropParent, rightPropParent, topPropParent, bottomPropParent;
    std::vector<PropObject> bigPropObjects;
    std::vector<PropObject> smallPropObjects;
    std::vector<PlacedPropSpec> bigProp;
    std::vector<PlacedPropSpec> smallProp;
    engine::Vec2 xBoundaries{-1.0f, -15.0f};
    engine::Vec2 zBoundaries{-1.0f, -35.0f};
    IntPair bigPropAmountMinMax{5, 10};
    IntPair smallPropAmountMinMax{10, 20};
};

struct NodeSpec {
    std::string name;
    std::string mesh;      // a shape name (engine::Mesh::Named); empty: nothing drawn
    std::string material;  // a shared material by name; empty: its own from tint and texture
    engine::ColorRGBA tint = engine::ColorRGBA::White();
    std::string texture;   // a texture of the file; empty: plain tint
    engine::Vec3 position;
    engine::Vec3 rotation;  // Euler angles, degrees
    engine::Vec3 scale{1, 1, 1};
    std::optional<BallSkinSpec> ballSkin;
    std::optional<ParticleSpec> particles;
    std::optional<EnvironmentSkinSpec> environmentSkin;
    std::vector<NodeSpec> children;

    // This node or the first below it (depth first) with that name.
    const NodeSpec* Find(std::string_view nodeName) const;
};

template <class T>
struct Named {
    std::string name;
    T value;
};

struct SkinFile {
    std::string fileName;
    std::vector<Named<engine::SurfacePattern>> textures;
    std::vector<Named<NodeSpec>> templates;
    // BallData as authored: template names and palette.
    std::vector<Named<BallData>> ballSkins;
    // Environment templates; their names are the skin names.
    std::vector<Named<NodeSpec>> environments;
    int problems = 0;  // lines logged while reading

    const engine::SurfacePattern* FindTexture(std::string_view name) const;
    const NodeSpec* FindTemplate(std::string_view name) const;  // templates and environments
};

// `fileName` names the file in log lines ("[Skins]: FILE: WHERE: WHAT").
SkinFile ParseSkinFile(std::string_view text, const std::string& fileName);
// The file unread (one error line) when it cannot be opened.
SkinFile ReadSkinFile(const std::string& path);

// Skin names are the names of the command line, the store and the preview
// pictures: lower-case letters, digits and single hyphens ("night-city").
bool IsSkinName(std::string_view name);
