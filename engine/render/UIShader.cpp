/*
 * Keeps one immutable shader per name in a process-wide list, searched in order of first
 * registration. Registering a changed shader swaps the pointer, so holders of the old one keep it
 * intact.
 */
#include "engine/render/UIShader.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::shared_ptr<const UIShader>> shaders;
    uint64_t version = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void UIShader::Register(UIShader shader) {
    Registry& r = TheRegistry();
    auto made = std::make_shared<const UIShader>(std::move(shader));
    for (auto& existing : r.shaders) {
        if (existing->name != made->name) continue;
        // An identical shader leaves the version unchanged, so repeated registration does not look
        // like a change to code comparing versions.
        if (*existing == *made) return;
        existing = std::move(made);
        ++r.version;
        return;
    }
    r.shaders.push_back(std::move(made));
    ++r.version;
}

std::shared_ptr<const UIShader> UIShader::Find(std::string_view name) {
    for (const auto& s : TheRegistry().shaders)
        if (s->name == name) return s;
    return nullptr;
}

std::vector<std::shared_ptr<const UIShader>> UIShader::All() { return TheRegistry().shaders; }

uint64_t UIShader::Version() { return TheRegistry().version; }

}  // namespace engine
