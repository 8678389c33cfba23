#pragma once
// Reading UTF-8 text a code point at a time.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Next code point of UTF-8 text at `i` (advanced); U+FFFD for a bad sequence.
uint32_t DecodeUtf8(const std::string& text, size_t& i);

}  // namespace engine
