/*
 * Tidies each preferred locale into a tag and compares it with the available ones, ignoring case.
 * Both the exact and the base search finish for one locale before the next is tried, so a near
 * match for an earlier locale beats an exact one for a later.
 */
#include "engine/locale/LanguageMatch.h"

#include <cctype>

namespace engine {
namespace {

bool Alpha(char c) {
    // The character functions are undefined for negative values, which a plain char may hold.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool AlphaNum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits at '-' only, the separator NormalizeLocale writes; a tag without one is its own base.
std::string Base(std::string_view tag) {
    return Lower(tag.substr(0, tag.find('-')));
}

}  // namespace

std::string NormalizeLocale(std::string_view locale) {
    // The encoding and the modifier are no part of the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return {};
    std::string out;
    size_t start = 0;
    // With `<=`, "de_" reaches an empty last part and still returns "de". After a final part
    // `start` is past the size and the loop ends.
    for (int part = 0; start <= locale.size(); ++part) {
        const size_t end = std::min(locale.find_first_of("-_", start), locale.size());
        const std::string_view sub = locale.substr(start, end - start);
        // A bad first part means no locale at all; a bad later part only ends the tag there.
        if (sub.empty() || sub.size() > 8) return part == 0 ? std::string() : out;
        for (char c : sub)
            if (part == 0 ? !Alpha(c) : !AlphaNum(c)) return part == 0 ? std::string() : out;
        std::string piece = Lower(sub);
        if (part > 0 && piece.size() == 2) {
            for (char& c : piece) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else if (part > 0 && piece.size() == 4) {
            piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
        }
        if (part == 0 && (piece.size() < 2 || piece.size() > 3)) return {};
        out += (part == 0 ? "" : "-") + piece;
        start = end + 1;
    }
    return out;
}

std::string MatchLanguage(const std::vector<std::string>& preferred,
                          const std::vector<std::string>& available, const std::string& fallback) {
    for (const std::string& locale : preferred) {
        const std::string tag = NormalizeLocale(locale);
        if (tag.empty()) continue;
        for (const std::string& a : available)
            if (Lower(a) == Lower(tag)) return a;
        for (const std::string& a : available)
            if (Base(a) == Base(tag)) return a;
    }
    return fallback;
}

}  // namespace engine
