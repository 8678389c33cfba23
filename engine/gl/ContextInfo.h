#pragma once
// What the current GL context is, for the log and for test messages.

#include <string>
#include <string_view>

namespace engine::gl {

// The renderer's and the version's strings: "llvmpipe (...), 4.5 (Core Profile) Mesa 22.3.6".
std::string DescribeContext();

// The renderer's string alone ("" without a current context).
std::string RendererName();

// Whether a renderer string names a rasteriser that runs on the processor,
// where every extra sample of a multisampled frame costs frame time.
bool IsSoftwareRasteriser(std::string_view renderer);

}  // namespace engine::gl
