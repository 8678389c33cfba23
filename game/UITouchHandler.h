#pragma once
// Turns a swipe on the play area into one roll: the roll is asked for as
// soon as the finger has moved more than 50 pixels from where it went down.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

class UITouchHandler : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::DragHandler {
public:
    static constexpr float SWIPE_THRESHOLD = 50.0f;

    bool isMouseDown = false;
    engine::Vec2 dragStartPosition;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
};
