#pragma once
// Writes float PCM (interleaved when stereo) as a 16-bit WAV file, for listening to clips.

#include <string>
#include <vector>

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels = 1);
