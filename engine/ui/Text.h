#pragma once
// A line or block of text in the rectangle. FontSize() is in canvas units
// (multiply by RectTransform::ScreenScale().y for pixels).
//
// The text is either set as it is (numbers, names: the same in every
// language) or as a message of the string tables, read in the language
// shown whenever GetText() is asked: a change of language reaches every
// label at once, shown or not.
//
// A label is drawn at FontSize() times SizeScale() (the larger-text option)
// when it fits its rectangle on its lines; else as large as fits, down to
// MinFontSize(); else wrapped at word breaks, as large as fits. Text that
// fits in none of these ways overflows (TextFits says which).

#include <cstdint>
#include <string>

#include "engine/locale/Strings.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    static constexpr float MIN_SIZE_SHARE = 0.6f;  // of the drawn size, the least a label shrinks to

    const std::string& GetText() const;
    // Shown as it is, in every language.
    void SetText(std::string text);
    // Shown in the current language.
    void SetMessage(TextMessage message);
    void SetMessage(std::string key, std::vector<std::string> args = {}) {
        SetMessage(TextMessage{std::move(key), std::move(args)});
    }
    // The message shown; nullptr for text set as it is.
    const TextMessage* Message() const { return hasMessage_ ? &message_ : nullptr; }

    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    // Numbers that outgrow their badge: drawn as small as it takes to fit,
    // never wrapped (a number must not break).
    bool ShrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool shrink) { shrinkToFit_ = shrink; }
    // The least size the label is drawn at before it wraps, in canvas units,
    // whatever SizeScale() is; 0 for none.
    float MinFontSize() const;

    // Every label's size is multiplied by this (1 unless the larger-text option is on).
    static float SizeScale();
    static void SetSizeScale(float scale);

private:
    mutable std::string text_;
    TextMessage message_;
    bool hasMessage_ = false;
    mutable uint64_t revision_ = 0;  // of the string tables text_ was read from
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool shrinkToFit_ = false;
};

}  // namespace engine
