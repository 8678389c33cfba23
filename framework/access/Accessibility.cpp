/*
 * Reads each setting from Prefs on every call and caches nothing. The setters share Store, which
 * writes, applies and then announces. Only large text has engine state to update.
 */
#include "framework/access/Accessibility.h"

#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"

namespace Zandrel {
namespace {

// "1" or "0" once the player chose; else (or for anything else) `fallback`.
bool Stored(const char* key, bool fallback) {
    const std::string text = engine::Prefs::GetString(key);
    if (text == "1") return true;
    if (text == "0") return false;
    return fallback;
}

void Store(const char* key, bool on) {
    // Compares the stored text, not the value in effect, so a first choice equal to the fallback
    // is still written and announced.
    if (engine::Prefs::GetString(key) == (on ? "1" : "0")) return;
    engine::Prefs::SetString(key, on ? "1" : "0");
    // Apply reads the text just written, and runs first so listeners find the label scale updated.
    Accessibility::Apply();
    Accessibility::onChanged.Invoke();
}

}  // namespace

bool Accessibility::ColourBlind() {
    return Stored(COLOUR_BLIND_KEY, false);
}
bool Accessibility::ReducedMotion() {
    return Stored(REDUCED_MOTION_KEY, engine::Platform::Current().PrefersReducedMotion());
}
bool Accessibility::LargeText() {
    return Stored(LARGE_TEXT_KEY, false);
}

void Accessibility::SetColourBlind(bool on) {
    Store(COLOUR_BLIND_KEY, on);
}
void Accessibility::SetReducedMotion(bool on) {
    Store(REDUCED_MOTION_KEY, on);
}
void Accessibility::SetLargeText(bool on) {
    Store(LARGE_TEXT_KEY, on);
}

void Accessibility::Apply() {
    engine::Text::SetSizeScale(LargeText() ? LARGE_TEXT_SCALE : 1.0f);
}

}  // namespace Zandrel
