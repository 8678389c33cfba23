#pragma once
// What the current GL context is, for the log and for test messages.

#include <string>

namespace engine::gl {

// The renderer's and the version's strings: "llvmpipe (...), 4.5 (Core Profile) Mesa 22.3.6".
std::string DescribeContext();

}  // namespace engine::gl
