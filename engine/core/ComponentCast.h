#pragma once
// dynamic_cast for components, with each concrete class's answer kept.
//
//   if (auto* g = ComponentCast<Graphic>(c)) ...
//
// A failed dynamic_cast compares type names as strings, and the UI walk,
// pointer routing and GetComponent ask the same question of the same few
// classes many times a frame. Whether a class converts depends on the class
// alone, so a class is looked up once per T and thread; only a hit casts.

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    thread_local std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(*c);
    for (const auto& [t, converts] : known)
        if (t == type) return converts ? dynamic_cast<T*>(c) : nullptr;
    T* cast = dynamic_cast<T*>(c);
    known.emplace_back(type, cast != nullptr);
    return cast;
}

template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
