#pragma once
// A value's bits as another type of the same size (the browser's standard
// library has no std::bit_cast yet).

#include <cstring>

namespace engine {

template <class To, class From>
To BitCast(From value) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &value, sizeof to);
    return to;
}

}  // namespace engine
