/*
 * Feeds hand-built SDL events through an InputMap and compares the engine input events that come
 * out with a table of expected ones. Small builders make the SDL side and matching ones make the
 * expected side, so each row reads as a short input script. The map remembers what is held between
 * events, so the order within a row matters. Rows cover pointer coordinates, rivalry between mouse
 * and fingers, keys, and window changes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/InputMap.h"

using namespace engine;
using namespace engine::sdl;

namespace {

// A 270x480-point window on a 2x screen: drawable 540x960 pixels.
InputMap MakeMap() {
    InputMap map;
    // Window points come first, then drawable pixels. Both the scale and the flip of y follow from
    // these: a mouse at (20, 30) lands at (20 * 2, 960 - 30 * 2) = (40, 900).
    map.SetGeometry(270, 480, 540, 960);
    return map;
}

// The button and motion state fields stay zero even for a press, so a drag can only be recognised
// from the press the map saw earlier. Pass SDL_TOUCH_MOUSEID as `which` for a mouse event SDL made
// from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union whose motion and button members are laid out differently, so only the
    // member that belongs to the type may be filled.
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window with y down, not in points: (0.5, 0.25)
// becomes pixel (270, 960 - 240) = (270, 720).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode is set and the keycode stays zero, so the expected results rest on the key's
// physical place, not on the keyboard layout.
SDL_Event KeyEvent(SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

// These four build expected events. Fields an action does not use stay value-initialised, and the
// test compares them too, so a stray position, direction or key fails the row.
InputEvent At(InputAction a, float x, float y) { return {a, {x, y}, {}, {}}; }
InputEvent Only(InputAction a) { return {a, {}, {}, {}}; }
// Directions have y up like the positions, so the up arrow is (0, 1).
InputEvent SwipeTo(float x, float y) { return {InputAction::Swipe, {}, {x, y}, {}}; }
InputEvent Pressed(Key key) { return {InputAction::KeyDown, {}, {}, key}; }

struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<InputEvent> expected;  // everything the events map to, in order
};

// One SDL event may give none, one or two results. A swipe key gives its KeyDown first and then
// the Swipe; losing focus with the button held gives PointerUp at the last position, then
// FocusLost, and the real release afterwards gives nothing.
TEST(InputMapTest, EventsMapToPointerKeyAndWindowActions) {
    const std::vector<Case> cases = {
        {"mouse drag in points becomes pixels with y up",
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 0), Mouse(SDL_MOUSEMOTION, 20, 30), Mouse(SDL_MOUSEBUTTONUP, 100, 480)},
         {At(InputAction::PointerDown, 20, 960), At(InputAction::PointerDrag, 40, 900),
          At(InputAction::PointerUp, 200, 0)}},
        {"dragging the mouse up the screen raises y",
         {Mouse(SDL_MOUSEBUTTONDOWN, 135, 300), Mouse(SDL_MOUSEMOTION, 135, 260)},
         {At(InputAction::PointerDown, 270, 360), At(InputAction::PointerDrag, 270, 440)}},
        {"motion without a held button is not a drag", {Mouse(SDL_MOUSEMOTION, 5, 5)}, {}},
        {"right button is not a pointer",
         {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONUP, 5, 5, 0, SDL_BUTTON_RIGHT)},
         {}},
        {"touch-synthesised mouse events are dropped, the finger counts once",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Mouse(SDL_MOUSEBUTTONDOWN, 135, 120, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERMOTION, 7, 0.5f, 0.0f), Mouse(SDL_MOUSEMOTION, 135, 0, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERUP, 7, 0.5f, 0.0f), Mouse(SDL_MOUSEBUTTONUP, 135, 0, SDL_TOUCH_MOUSEID)},
         {At(InputAction::PointerDown, 270, 720), At(InputAction::PointerDrag, 270, 960),
          At(InputAction::PointerUp, 270, 960)}},
        {"a second finger is ignored while the first is down",
         {Finger(SDL_FINGERDOWN, 1, 0, 1), Finger(SDL_FINGERDOWN, 2, 1, 0), Finger(SDL_FINGERMOTION, 2, 1, 0.5f),
          Finger(SDL_FINGERUP, 2, 1, 0), Finger(SDL_FINGERUP, 1, 0, 1)},
         {At(InputAction::PointerDown, 0, 0), At(InputAction::PointerUp, 0, 0)}},
        {"the mouse is ignored while a finger is down",
         {Finger(SDL_FINGERDOWN, 1, 0, 1), Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), Mouse(SDL_MOUSEBUTTONUP, 1, 1)},
         {At(InputAction::PointerDown, 0, 0)}},
        {"losing focus lifts a held pointer where it last was",
         {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), Mouse(SDL_MOUSEMOTION, 50, 80), Window(SDL_WINDOWEVENT_FOCUS_LOST),
          Mouse(SDL_MOUSEBUTTONUP, 60, 90)},
         {At(InputAction::PointerDown, 0, 960), At(InputAction::PointerDrag, 100, 800),
          At(InputAction::PointerUp, 100, 800), Only(InputAction::FocusLost)}},
        {"arrow keys and WASD swipe, repeats do not",
         {KeyEvent(SDL_SCANCODE_UP), KeyEvent(SDL_SCANCODE_S), KeyEvent(SDL_SCANCODE_LEFT),
          KeyEvent(SDL_SCANCODE_D), KeyEvent(SDL_SCANCODE_RIGHT, true)},
         {Pressed(Key::Up), SwipeTo(0, 1), Pressed(Key::S), SwipeTo(0, -1), Pressed(Key::Left), SwipeTo(-1, 0),
          Pressed(Key::D), SwipeTo(1, 0)}},
        {"every key the engine names goes down; F12 and a phone's back key also act; other keys are dropped",
         {KeyEvent(SDL_SCANCODE_ESCAPE), KeyEvent(SDL_SCANCODE_AC_BACK), KeyEvent(SDL_SCANCODE_F12), KeyEvent(SDL_SCANCODE_F),
          KeyEvent(SDL_SCANCODE_F, true), KeyEvent(SDL_SCANCODE_RETURN), KeyEvent(SDL_SCANCODE_KP_7),
          KeyEvent(SDL_SCANCODE_Q)},
         {Pressed(Key::Escape), Only(InputAction::Back), Pressed(Key::F12), Only(InputAction::Screenshot),
          Pressed(Key::F), Pressed(Key::Enter)}},
        {"window life",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_SIZE_CHANGED), Window(SDL_WINDOWEVENT_CLOSE)},
         {Only(InputAction::FocusLost), Only(InputAction::Minimized), Only(InputAction::Restored),
          Only(InputAction::FocusGained), Only(InputAction::Resized), Only(InputAction::Quit)}},
    };
    for (const Case& c : cases) {
        // A fresh map for each row: some rows end with a button or finger still down, which would
        // otherwise change how the next row's events are read.
        InputMap map = MakeMap();
        std::vector<InputEvent> got;
        for (const SDL_Event& e : c.events)
            for (InputEvent& out : map.Map(e)) got.push_back(out);
        // Stops the test here on a mismatch, since the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(static_cast<int>(got[i].action), static_cast<int>(c.expected[i].action)) << c.name << " #" << i;
            EXPECT_FLOAT_EQ(got[i].position.x, c.expected[i].position.x) << c.name << " #" << i;
            EXPECT_FLOAT_EQ(got[i].position.y, c.expected[i].position.y) << c.name << " #" << i;
            EXPECT_EQ(got[i].direction, c.expected[i].direction) << c.name << " #" << i;
            EXPECT_EQ(got[i].key, c.expected[i].key) << c.name << " #" << i;
        }
    }
}

}  // namespace
