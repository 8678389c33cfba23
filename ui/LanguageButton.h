#pragma once
// The settings window's language row: a button that shows the language the
// game speaks in that language's own name and, pressed, moves on to the next
// one, which every label shows at once and later runs keep.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

class LanguageButton : public engine::Component {
public:
    engine::Text* label = nullptr;  // authored

    void Awake() override;
    void OnDestroy() override { subscriptions.Clear(); }
    // The button's press.
    void Next();

private:
    void Show();
    engine::Subscriptions subscriptions;
};
