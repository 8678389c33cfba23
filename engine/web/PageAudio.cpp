#include "engine/web/PageAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

// clang-format off
EM_JS(int, roller_audio_start, (int rate), {
    if (typeof AudioWorkletNode === "undefined" || !window.isSecureContext) return 0;
    var audio = Module.rollerAudio = { context: null, node: null, written: 0, rate: rate, resuming: false };
    // The worklet plays the blocks the page posts, in order, and silence
    // when it runs out.
    var processor = "registerProcessor('roller-output', class extends AudioWorkletProcessor {" +
        "constructor() { super(); this.blocks = []; this.at = 0;" +
        "  this.port.onmessage = (e) => this.blocks.push(e.data); }" +
        "process(inputs, outputs) { const l = outputs[0][0], r = outputs[0][1] || l; let i = 0;" +
        "  while (i < l.length && this.blocks.length) { const b = this.blocks[0];" +
        "    const n = Math.min(l.length - i, b.length / 2 - this.at);" +
        "    for (let k = 0; k < n; ++k) { l[i + k] = b[2 * (this.at + k)]; r[i + k] = b[2 * (this.at + k) + 1]; }" +
        "    i += n; this.at += n; if (2 * this.at >= b.length) { this.blocks.shift(); this.at = 0; } }" +
        "  for (; i < l.length; ++i) { l[i] = 0; r[i] = 0; } return true; } });";
    var fail = function (what, error) {
        console.warn("[Audio]: " + what + " (" + error + "), playing silently");
        audio.node = null;
    };
    var start = function () {
        if (audio.context) {
            // Resumed once at a time; a refusal waits for the next gesture.
            if (audio.context.state === "suspended" && !audio.resuming) {
                audio.resuming = true;
                audio.context.resume().then(function () { audio.resuming = false; },
                                            function () { audio.resuming = false; });
            }
            return;
        }
        try {
            audio.context = new AudioContext({ sampleRate: rate, latencyHint: "interactive" });
        } catch (e) {
            audio.context = { state: "closed" };
            fail("no audio context", e);
            return;
        }
        var url = URL.createObjectURL(new Blob([processor], { type: "application/javascript" }));
        audio.context.audioWorklet.addModule(url).then(function () {
            URL.revokeObjectURL(url);
            audio.node = new AudioWorkletNode(audio.context, "roller-output",
                                              { numberOfInputs: 0, outputChannelCount: [2] });
            audio.node.connect(audio.context.destination);
        }).catch(function (e) { fail("no audio worklet", e); });
    };
    // Only these events count as a gesture that may start sound (a touch
    // counts when it ends).
    ["touchend", "mouseup", "keydown"].forEach(function (type) {
        document.addEventListener(type, start, true);
    });
    return 1;
});

// Frames to mix now: what the output plays until `ahead` seconds from now,
// less what it has been sent already.
EM_JS(int, roller_audio_wanted, (double ahead, int most), {
    var audio = Module.rollerAudio;
    if (!audio || !audio.node || audio.context.state !== "running") return 0;
    var played = Math.floor(audio.context.currentTime * audio.rate);
    // Behind (a hidden tab, a long frame): what was missed stays unheard.
    if (audio.written < played) audio.written = played;
    return Math.max(0, Math.min(most, played + Math.ceil(ahead * audio.rate) - audio.written));
});

EM_JS(void, roller_audio_write, (const float* samples, int frames), {
    var audio = Module.rollerAudio;
    var block = HEAPF32.slice(samples >> 2, (samples >> 2) + 2 * frames);
    audio.node.port.postMessage(block, [block.buffer]);
    audio.written += frames;
});

EM_JS(void, roller_resume_sound_on_gesture, (), {
    var resuming = false, refused = false;
    var resume = function () {
        var context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context || context.state !== "suspended" || resuming) return;
        resuming = true;
        context.resume().then(function () { resuming = false; }, function (e) {
            resuming = false;
            if (!refused) console.warn("[Audio]: the browser keeps sound off (" + e + ")");
            refused = true;
        });
    };
    ["touchend", "mouseup", "keydown"].forEach(function (type) {
        document.addEventListener(type, resume, true);
    });
});
// clang-format on

namespace engine::web {
namespace {

// Sent ahead of what plays: a frame of 60 Hz and a late one, and the output's own blocks.
constexpr double kAheadSeconds = 0.06;
constexpr int kBlockFrames = 1024;

}  // namespace

bool PageAudio::Start(const SoftMixer& mixer) { return roller_audio_start(mixer.OutputRate()) != 0; }

void PageAudio::Pump(SoftMixer& mixer) {
    // Most of a second at once: after that, a stalled page starts afresh.
    int wanted = roller_audio_wanted(kAheadSeconds, mixer.OutputRate() / 2);
    std::array<float, 2 * kBlockFrames> block;
    while (wanted > 0) {
        const int frames = std::min(wanted, kBlockFrames);
        mixer.Mix(block.data(), static_cast<size_t>(frames));
        roller_audio_write(block.data(), frames);
        wanted -= frames;
    }
}

void ResumeSoundOnGesture() { roller_resume_sound_on_gesture(); }

}  // namespace engine::web
