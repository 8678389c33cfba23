#pragma once
// Sound in a page. Browsers keep a page's sound off until the player's
// first gesture (a tap, a click, a key), and warn about an audio context
// made before it; so the output is made at that gesture. Where the browser
// has audio worklets the mixer plays through one of the page's own, fed
// from the page's frames a little ahead of what it plays; elsewhere
// through SDL's device, resumed at the first gesture. Until sound starts
// the mixer's voices keep their place as if heard.

#include "engine/audio/SoftMixer.h"

namespace engine::web {

class PageAudio {
public:
    // True when the page's own output is to play `mixer` (from the first
    // gesture on); false when the browser has no audio worklet.
    static bool Start(const SoftMixer& mixer);
    // Each frame: mixes what the output plays until a little past the next one.
    static void Pump(SoftMixer& mixer);
};

// For SDL's device: the first gesture resumes the suspended context, once
// at a time; a refusal is logged once.
void ResumeSoundOnGesture();

}  // namespace engine::web
