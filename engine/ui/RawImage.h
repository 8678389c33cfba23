#pragma once
// Shows a texture made in code, stretched over the rectangle and tinted by
// the colour.

#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
