#pragma once
// A stored setting the framework reads and writes but the game keeps, in
// its own settings store above this layer: the game binds the two accessors.
// Unbound, the value lives in memory from `memory`'s first value.

#include <functional>
#include <utility>

namespace Zandrel {

template <class T>
struct BoundSetting {
    T memory;
    std::function<T()> get;
    std::function<void(T)> set;

    explicit BoundSetting(T initial) : memory(initial) {}

    void Bind(std::function<T()> getter, std::function<void(T)> setter) {
        get = std::move(getter);
        set = std::move(setter);
    }
    T Get() const { return get ? get() : memory; }
    void Set(T value) {
        if (set)
            set(value);
        else
            memory = value;
    }
};

}  // namespace Zandrel
