#pragma once
// Browsers keep a page's sound suspended until the player's first gesture.
// From then on the first tap, click or key press resumes the page's audio
// whenever the browser has suspended it; until then the mixer's voices keep
// their place as if heard.

namespace engine::web {

void ResumeSoundOnGesture();

}  // namespace engine::web
