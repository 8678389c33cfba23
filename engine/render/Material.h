#pragma once
// Materials: a shader name plus float and colour properties keyed by
// shader property id. Materials are shared through std::shared_ptr, so a
// change shows at once on every renderer that uses the material.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/SceneMotion.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture2D;

class Material {
public:
    explicit Material(std::string shaderName = "Standard") : shaderName_(std::move(shaderName)) {}

    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string name) { shaderName_ = std::move(name); }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A property never set reads 0 (float) or (0, 0, 0, 0) (colour).
    void SetFloat(int id, float value) {
        floats_[id] = value;
        SceneMotion::Note();
    }
    float GetFloat(int id) const;
    bool HasFloat(int id) const { return floats_.count(id) != 0; }
    void SetColor(int id, ColorRGBA value) {
        colors_[id] = value;
        SceneMotion::Note();
    }
    ColorRGBA GetColor(int id) const;
    bool HasColor(int id) const { return colors_.count(id) != 0; }

    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetColor(std::string_view name, ColorRGBA value) { SetColor(Shader::PropertyToID(name), value); }
    ColorRGBA GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

    // The surface texture, if any.
    const std::shared_ptr<Texture2D>& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }

    // For the renderer: every property that has been set.
    const std::unordered_map<int, float>& Floats() const { return floats_; }
    const std::unordered_map<int, ColorRGBA>& Colors() const { return colors_; }

private:
    std::string shaderName_;
    std::string name_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, ColorRGBA> colors_;
    std::shared_ptr<Texture2D> mainTexture_;
};

}  // namespace engine
