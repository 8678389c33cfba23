#include "engine/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct PropertyRegistry {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names{""};  // id 0 is never handed out
};

// Made on first use, so class-wide ids in other files can be looked up
// while statics are still being initialised.
PropertyRegistry& Registry() {
    static PropertyRegistry registry;
    return registry;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    auto [it, added] = r.ids.try_emplace(std::string(name), static_cast<int>(r.names.size()));
    if (added) r.names.emplace_back(name);
    return it->second;
}

std::string Shader::PropertyName(int id) {
    PropertyRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    if (id <= 0 || static_cast<size_t>(id) >= r.names.size()) return {};
    return r.names[static_cast<size_t>(id)];
}

}  // namespace engine
