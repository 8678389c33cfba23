#pragma once
// Draws a mesh with a shared material at its object's transform.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Drawn only when enabled, on an active object, with a mesh and a material.
    bool IsVisible() const { return IsActiveAndEnabled() && mesh_ && material_; }

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
