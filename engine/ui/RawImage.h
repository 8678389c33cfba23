#pragma once
// Shows a texture made in code, stretched over the rectangle and tinted by
// the colour, cut to a mask shape named as sprites are (Sprites.h: "circle",
// "pill", "rounded:N"; none shows the whole rectangle).

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    const std::string& Mask() const { return mask_; }
    void SetMask(std::string shape) { mask_ = std::move(shape); }

private:
    std::shared_ptr<Texture2D> texture_;
    std::string mask_;
};

}  // namespace engine
