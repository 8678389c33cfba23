#pragma once
// Counts heap allocations made by the program while counting is switched on.
// Include from exactly one file per benchmark program: it replaces operator new.

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long> allocations{0};
inline std::atomic<bool> counting{false};

struct Scope {
    Scope() {
        allocations = 0;
        counting = true;
    }
    ~Scope() { counting = false; }
    long Count() const { return allocations.load(); }
};
}  // namespace benchalloc

// The replacements pair malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (benchalloc::counting.load(std::memory_order_relaxed)) benchalloc::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
