/*
 * Turns SDL events into the engine's input events, with a small state machine for the pointer. Map
 * deals with mouse and fingers itself and hands key presses to MapKey and window changes to
 * MapWindow. The pointer being held, active_, decides which drags and releases count, and both Map
 * and MapWindow may clear it. Positions rest on the sizes last given to SetGeometry, so it has to
 * be called again when the window or its drawable changes size.
 */
#include "engine/sdl/InputMap.h"

#include <SDL.h>

#include <optional>

namespace engine::sdl {
namespace {

// By the physical key, so a layout change cannot move a shortcut.
std::optional<Key> EngineKey(SDL_Scancode code) {
    // Keys left out here give nullopt, and MapKey then sends no KeyDown for them, though F9 and
    // the back key still act there.
    switch (code) {
        case SDL_SCANCODE_F: return Key::F;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_F12: return Key::F12;
        default: return std::nullopt;
    }
}

}  // namespace

void InputMap::SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // A zero window size would divide by zero and a zero drawable would flatten every position, so
    // the previous geometry stays in force.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
    pixelWidth_ = static_cast<float>(pixelWidth);
    pixelHeight_ = static_cast<float>(pixelHeight);
    // Pixels per point: a window of 540x960 points with a drawable of 1080x1920 pixels gives 2 on
    // both axes.
    pointsToPixelsX_ = pixelWidth_ / static_cast<float>(windowWidth);
    pointsToPixelsY_ = pixelHeight_ / static_cast<float>(windowHeight);
}

Vec2 InputMap::FromWindowPoint(int x, int y) const {
    // SDL counts y down from the top edge, so it is subtracted from the height: at a scale of 2
    // and 1920 pixels of height, the point (100, 200) becomes (200, 1520).
    return {static_cast<float>(x) * pointsToPixelsX_, pixelHeight_ - static_cast<float>(y) * pointsToPixelsY_};
}

// SDL gives finger positions as fractions of the window, so the point scale plays no part: (0.25,
// 0.25) on 1080x1920 pixels is (270, 1440).
Vec2 InputMap::FromNormalised(float x, float y) const { return {x * pixelWidth_, (1.0f - y) * pixelHeight_}; }

std::vector<InputEvent> InputMap::Map(const SDL_Event& e) {
    // Remembers each position it sends, because a focus loss carries none and MapWindow then lifts
    // the pointer at last_.
    auto pointer = [this](InputAction action, Vec2 at) {
        last_ = at;
        return std::vector<InputEvent>{{action, at, {}, {}}};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return {};
            if (active_ != Pointer::None) return {};
            active_ = Pointer::Mouse;
            return pointer(InputAction::PointerDown, FromWindowPoint(e.button.x, e.button.y));
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || active_ != Pointer::Mouse) return {};
            return pointer(InputAction::PointerDrag, FromWindowPoint(e.motion.x, e.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return {};
            // A release whose press was not taken, or whose pointer a focus loss has already
            // lifted, sends nothing, so a PointerUp always answers a PointerDown.
            if (active_ != Pointer::Mouse) return {};
            active_ = Pointer::None;
            return pointer(InputAction::PointerUp, FromWindowPoint(e.button.x, e.button.y));
        case SDL_FINGERDOWN:
            if (active_ != Pointer::None) return {};
            active_ = Pointer::Finger;
            // The id stays the same while the finger touches, which lets the motion and release of
            // another finger be told apart and dropped.
            finger_ = e.tfinger.fingerId;
            return pointer(InputAction::PointerDown, FromNormalised(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERMOTION:
            if (active_ != Pointer::Finger || e.tfinger.fingerId != finger_) return {};
            return pointer(InputAction::PointerDrag, FromNormalised(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERUP:
            if (active_ != Pointer::Finger || e.tfinger.fingerId != finger_) return {};
            active_ = Pointer::None;
            return pointer(InputAction::PointerUp, FromNormalised(e.tfinger.x, e.tfinger.y));
        case SDL_KEYDOWN:
            return MapKey(e.key);
        case SDL_WINDOWEVENT:
            return MapWindow(e.window);
        case SDL_QUIT:
            return {{InputAction::Quit, {}, {}, {}}};
        default:
            return {};
    }
}

// Every key the engine names reaches it; some also act at once.
std::vector<InputEvent> InputMap::MapKey(const SDL_KeyboardEvent& key) const {
    // The system repeats a key that is held; without this check one long press would swipe again
    // and again.
    if (key.repeat) return {};
    std::vector<InputEvent> out;
    // KeyDown goes out ahead of the action: W gives KeyDown and then Swipe (0, 1), F12 gives
    // KeyDown and then Screenshot.
    if (const std::optional<Key> k = EngineKey(key.keysym.scancode)) out.push_back({InputAction::KeyDown, {}, {}, *k});
    auto act = [&](InputAction a, Vec2 direction = {}) { out.push_back({a, {}, direction, {}}); };
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: act(InputAction::Swipe, {0, 1}); break;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: act(InputAction::Swipe, {0, -1}); break;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: act(InputAction::Swipe, {-1, 0}); break;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: act(InputAction::Swipe, {1, 0}); break;
        case SDL_SCANCODE_AC_BACK: act(InputAction::Back); break;
        case SDL_SCANCODE_F12: act(InputAction::Screenshot); break;
        case SDL_SCANCODE_F9: act(InputAction::ToggleRecording); break;
        default: break;
    }
    return out;
}

std::vector<InputEvent> InputMap::MapWindow(const SDL_WindowEvent& window) {
    std::vector<InputEvent> out;
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may come up outside the window; a held pointer would stick.
            if (active_ != Pointer::None) {
                // The lift comes before FocusLost, so the gesture is closed by the time the engine
                // hears of the loss. With active_ cleared, a real release arriving later is
                // ignored.
                out.push_back({InputAction::PointerUp, last_, {}, {}});
                active_ = Pointer::None;
            }
            out.push_back({InputAction::FocusLost, {}, {}, {}});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({InputAction::FocusGained, {}, {}, {}}); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: out.push_back({InputAction::Minimized, {}, {}, {}}); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: out.push_back({InputAction::Restored, {}, {}, {}}); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.push_back({InputAction::Resized, {}, {}, {}}); break;
        case SDL_WINDOWEVENT_CLOSE: out.push_back({InputAction::Quit, {}, {}, {}}); break;
        default: break;
    }
    return out;
}

}  // namespace engine::sdl
