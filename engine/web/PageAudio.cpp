#include "engine/web/PageAudio.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, roller_resume_sound_on_gesture, (), {
    // Only these events count as a gesture that may start sound (a touch
    // counts when it ends), so resume from them and not from touchstart.
    var resume = function () {
        var context = Module.SDL2 && Module.SDL2.audioContext;
        if (context && context.state === "suspended") context.resume();
    };
    ["touchend", "mouseup", "pointerup", "keydown"].forEach(function (type) {
        document.addEventListener(type, resume, true);
    });
});
// clang-format on

namespace engine::web {

void ResumeSoundOnGesture() { roller_resume_sound_on_gesture(); }

}  // namespace engine::web
