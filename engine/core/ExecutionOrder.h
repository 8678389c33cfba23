#pragma once
// Per-class execution order: lower numbers run first in every pass
// (Awake of a batch, Start, FixedUpdate, Update, LateUpdate).

#include <cstdint>
#include <typeindex>

namespace engine {

class ExecutionOrder {
public:
    static void Set(std::type_index type, int order);
    static int Get(std::type_index type);
    static void Clear();

    template <class T>
    static void Set(int order) { Set(std::type_index(typeid(T)), order); }
    // Looked up once per class until an order is set or cleared: a board
    // makes components by the thousand.
    template <class T>
    static int Get() {
        static uint64_t seen = 0;
        static int order = 0;
        if (seen != generation_) {
            order = Get(std::type_index(typeid(T)));
            seen = generation_;
        }
        return order;
    }

private:
    inline static uint64_t generation_ = 1;  // advanced by every change
};

}  // namespace engine
