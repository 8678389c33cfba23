#pragma once
// The shader of the wave layer behind the board, brought to the renderer as
// a UI shader. A graphic whose material names BACKGROUND_WAVES_SHADER draws
// its colour below a wavy surface at "_Height" (share of the rectangle's
// height), rippled by "_Wave_Height" and "_Short_Wave_Height" (shares too)
// with "_Wave_Length" and "_Short_Wave_Length" radians across the width.

namespace Zandrel {

inline constexpr const char* BACKGROUND_WAVES_SHADER = "Waves";

// Registers the shader with the renderer; calling it again changes nothing.
void RegisterBackgroundWavesShader();

}  // namespace Zandrel
