#pragma once
// Writes mono float PCM as a 16-bit WAV file, for listening to clips.

#include <string>
#include <vector>

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);
