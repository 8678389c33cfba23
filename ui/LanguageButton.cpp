/*
 * Keeps the label in step with the game's language. A change reaches Show through the
 * subscription, so Next sets no label itself.
 */
#include "ui/LanguageButton.h"

#include "engine/locale/Strings.h"
#include "engine/ui/Text.h"
#include "ui/LanguageChoice.h"

void LanguageButton::Awake() {
    subscriptions.Add(engine::Strings::onLanguageChanged, [this](const std::string&) { Show(); });
    // The event reports later changes; the first text is set here.
    Show();
}

void LanguageButton::Next() {
    LanguageChoice::Next();
}

void LanguageButton::Show() {
    if (label) label->SetText(LanguageChoice::CurrentName());
}
