/*
 * Writes a 44-byte RIFF header and then the samples as 16-bit integers, in the order given.
 */
#include "tools/synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// Low byte first, as RIFF requires: 44100 in 4 bytes is 44 AC 00 00 in hex.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's head.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);  // format chunk size
    Put(out, 1, 2);   // integer PCM
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 Hz in stereo gives 176400.
    Put(out, static_cast<uint32_t>(sampleRate * channels) * 2, 4);
    Put(out, static_cast<uint32_t>(channels) * 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamped first, as a louder sample would wrap around in 16 bits; 1 becomes 32767 and -1
        // becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))), 2);
    }
    return static_cast<bool>(out);
}
