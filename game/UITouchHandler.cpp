#include "game/UITouchHandler.h"

#include <cmath>

#include "game/GameEvents.h"
#include "game/LevelController.h"

void UITouchHandler::OnPointerDown(const engine::PointerEventData& event) {
    // A gesture begun while the ball rolls never arms, even if the ball stops mid-gesture.
    if (!LevelController::CanMove()) return;
    dragStartPosition = event.position;
    isMouseDown = true;
}

void UITouchHandler::OnPointerUp(const engine::PointerEventData& /*event*/) { isMouseDown = false; }

void UITouchHandler::OnDrag(const engine::PointerEventData& event) {
    if (!isMouseDown) return;
    const engine::Vec2 d = event.position - dragStartPosition;
    if (!(d.Magnitude() > SWIPE_THRESHOLD)) return;
    IntVec3 direction;
    // Screen right is the next column, screen up the next row; ties go to the vertical axis.
    if (std::fabs(d.x) > std::fabs(d.y)) direction = {d.x > 0 ? 1 : -1, 0, 0};
    else direction = {0, 0, d.y > 0 ? 1 : -1};
    isMouseDown = false;
    GameEvents::Raise(&GameEvents::onSwipeMade);
    LevelController::TryMovePlayer(direction);
}
