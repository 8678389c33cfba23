#pragma once
// The usable skins of a read skins file, with the object templates they
// are made of. Building the library checks every name an entry refers to
// (templates, shared materials, nodes of an environment); an entry with a
// broken reference is logged with the file, the entry and the field and
// left out, and so is every skin that needs it. Meshes, materials and
// pattern textures are made once here; RegisterTemplates hands the
// templates to engine::Templates whenever a scene is built.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "theme/SkinFile.h"

namespace engine {
class Material;
}

// The board's shared materials a node may name; the palette tints them.
inline constexpr const char* kSharedMaterialNames[] = {"Floor", "Wall", "Top", "Painted Cell"};
using SharedMaterials = std::map<std::string, std::shared_ptr<engine::Material>, std::less<>>;

struct TemplatePlan;

class SkinLibrary {
public:
    std::vector<Named<std::shared_ptr<const BallData>>> ballSkins;  // file order
    std::vector<std::string> environments;                          // template names, file order
    int problems = 0;                                               // lines logged, reading included

    std::shared_ptr<const BallData> FindBallSkin(std::string_view name) const;
    bool HasEnvironment(std::string_view name) const;

    // Registers every usable template; a node that names a shared material
    // draws with the one of that name in `materials` (none: not drawn).
    void RegisterTemplates(const SharedMaterials& materials = {}) const;

private:
    friend SkinLibrary BuildSkinLibrary(const SkinFile& file);
    std::map<std::string, std::shared_ptr<const TemplatePlan>> plans_;
    // What the registered templates draw shared-material nodes with.
    std::shared_ptr<SharedMaterials> shared_ = std::make_shared<SharedMaterials>();
};

SkinLibrary BuildSkinLibrary(const SkinFile& file);
// Reads and builds in one step; the library is empty when the file is unusable.
SkinLibrary LoadSkinLibrary(const std::string& path);
