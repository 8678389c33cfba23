#pragma once
// Shader property ids: every property name a material or a renderer uses
// maps to one small integer for the whole run.

#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    // One id per property name for the whole run, the same on every call.
    // Safe to call from static initialisers.
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never handed out.
    static std::string PropertyName(int id);
};

}  // namespace engine
