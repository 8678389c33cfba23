/*
 * Keeps the builders in one map, made on first use so that registering works even during static
 * initialisation.
 */
#include "engine/core/Templates.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> registry;
    return registry;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool Templates::Has(const std::string& name) { return Registry().count(name) > 0; }

// The pointer leads into the map: other registrations leave it valid, registering the same name
// replaces the builder behind it, and Clear ends it.
const Templates::Builder* Templates::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (auto& [name, _] : Registry()) out.push_back(name);
    return out;
}

void Templates::Clear() { Registry().clear(); }

}  // namespace engine
