#pragma once
// Picks the language to show from a device's preferred locales, best first,
// as systems write them: "de_DE.UTF-8", "pt-BR", "fr", "en_US@euro", "C".
// The first locale that names a language the game has wins: its exact tag
// when the game has it ("pt-BR"), else the game's language of the same
// base ("de-AT" -> "de", "pt-PT" -> "pt-BR"). "C" and "POSIX" name none.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "de_DE.UTF-8" -> "de-DE", "EN" -> "en", "zh_hant_tw" -> "zh-Hant-TW";
// empty for "C", "POSIX" and what is no locale at all.
std::string NormalizeLocale(std::string_view locale);

// The tag of `available` to show, or `fallback` when no preferred locale matches.
std::string MatchLanguage(const std::vector<std::string>& preferred,
                          const std::vector<std::string>& available, const std::string& fallback);

}  // namespace engine
