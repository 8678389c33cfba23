/*
 * Keeps a label's text, formatting a message again only when the string tables' revision differs
 * from the one last read.
 */
#include "engine/ui/Text.h"

namespace engine {
namespace {

float g_sizeScale = 1;

}  // namespace

const std::string& Text::GetText() const {
    if (hasMessage_ && revision_ != Strings::Revision()) {
        text_ = Strings::Format(message_);
        revision_ = Strings::Revision();
    }
    return text_;
}

void Text::SetText(std::string text) {
    text_ = std::move(text);
    hasMessage_ = false;
    message_ = {};
}

void Text::SetMessage(TextMessage message) {
    message_ = std::move(message);
    hasMessage_ = true;
    revision_ = 0;
}

// A font size of 14 gives 8.4; the 0 of a shrink-to-fit label makes FitText skip wrapping.
float Text::MinFontSize() const {
    return shrinkToFit_ ? 0 : static_cast<float>(fontSize_) * MIN_SIZE_SHARE;
}

float Text::SizeScale() {
    return g_sizeScale;
}

void Text::SetSizeScale(float scale) {
    if (scale > 0) g_sizeScale = scale;
}

}  // namespace engine
