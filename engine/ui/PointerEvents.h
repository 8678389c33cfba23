#pragma once
// Pointer event data and the handler interfaces a component implements
// (next to Component) to receive pointer events from UIInput. Positions
// are screen pixels, origin at the bottom-left, y upwards.

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the previous event of this gesture
    SceneObject* hit = nullptr;  // the top-most raycast target under the pointer now, if any
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace engine
