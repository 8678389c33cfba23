#pragma once
// Keeps the scenery out from behind the HUD: a prop of the environment whose
// picture on the screen would reach behind a part of the HUD is switched
// off, every other prop on. Done again whenever the board is framed
// anew or the environment laid out, so it holds at any screen size.

#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class Camera;
}
class EnvironmentSkin;

// `hud`: the HUD's parts (and what else must stay clear), in pixels. Returns how many props are switched off.
int KeepPropsOutOf(const std::vector<engine::Rect>& hud, const engine::Camera& camera, EnvironmentSkin& environment);
