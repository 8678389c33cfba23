/*
 * Connects a settings switch to the accessibility setting it is configured for: Refresh carries
 * the stored value to the switch, and Toggle carries the switch to the store.
 */
#include "ui/AccessibilityToggle.h"

#include "engine/ui/Toggle.h"
#include "framework/access/Accessibility.h"

namespace {

using Zandrel::Accessibility;

bool Read(AccessibilityToggle::Setting setting) {
    switch (setting) {
        case AccessibilityToggle::Setting::ColourBlind:
            return Accessibility::ColourBlind();
        case AccessibilityToggle::Setting::ReducedMotion:
            return Accessibility::ReducedMotion();
        case AccessibilityToggle::Setting::LargeText:
            return Accessibility::LargeText();
    }
    // Reached only for a value outside the enumerators; it reads as off, and Write ignores it.
    return false;
}

void Write(AccessibilityToggle::Setting setting, bool on) {
    switch (setting) {
        case AccessibilityToggle::Setting::ColourBlind:
            Accessibility::SetColourBlind(on);
            break;
        case AccessibilityToggle::Setting::ReducedMotion:
            Accessibility::SetReducedMotion(on);
            break;
        case AccessibilityToggle::Setting::LargeText:
            Accessibility::SetLargeText(on);
            break;
    }
}

}  // namespace

void AccessibilityToggle::Refresh() {
    isActive = Read(setting);
    // Set without notifying, because a value change calls Toggle(), which would write the setting
    // just read.
    toggle->SetIsOnWithoutNotify(isActive);
}

void AccessibilityToggle::Toggle() {
    // The switch has already changed when this runs, so its value is taken as it is, not inverted.
    isActive = toggle->IsOn();
    Write(setting, isActive);
}
