#pragma once
// Per-class execution order: lower numbers run first in every pass
// (Awake of a batch, Start, FixedUpdate, Update, LateUpdate).

#include <typeindex>

namespace engine {

class ExecutionOrder {
public:
    static void Set(std::type_index type, int order);
    static int Get(std::type_index type);
    static void Clear();

    template <class T>
    static void Set(int order) { Set(std::type_index(typeid(T)), order); }
    template <class T>
    static int Get() { return Get(std::type_index(typeid(T))); }
};

}  // namespace engine
