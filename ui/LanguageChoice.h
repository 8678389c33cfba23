#pragma once
// The language the game speaks: the one the player picked in the settings
// window (stored as "language"), else the first of the system's languages
// the game has, else English. A pick in the settings shows at once on every
// label and is kept for later runs; with none kept, the game follows the
// system's languages from run to run.

#include <string>
#include <vector>

class LanguageChoice {
public:
    static constexpr const char* LANGUAGE_KEY = "language";

    // At start, once the texts are installed.
    static void Apply(const std::vector<std::string>& systemLocales);
    // The settings window's row: the next language of the texts, after the last the first.
    static void Next();
    // The language's own name ("Deutsch").
    static std::string CurrentName();
};
