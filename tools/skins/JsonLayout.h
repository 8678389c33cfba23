#pragma once
// Writes JSON the way the content files are laid out by hand: a value that
// fits on its line stays on one line ({"time": 0, "color": "#ffffff"}),
// anything longer opens one entry per line, indented by two.

#include <nlohmann/json_fwd.hpp>
#include <string>

std::string LayOutJson(const nlohmann::ordered_json& value, size_t width = 110);
