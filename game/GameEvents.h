#pragma once
// What game flow, the board, the ball and the pickups tell the layers above
// them. game/ raises these and never calls up: the UI hub and the game
// sounds listen from the moment they wake. Handlers run at once, inside the
// operation that raises the event, so every effect keeps its place in the
// frame; with no listener an event does nothing. The events are the
// scene's: its one GameEvents (on the game flow's object, woken before
// anything that listens) carries them, so a new scene starts with none
// heard, and without one nothing is raised or heard.
//
//   engine::Subscriptions subscriptions;  // cleared in OnDestroy
//   GameEvents::Listen(subscriptions, &GameEvents::onProgressChanged, [](float share) { ... });
//   GameEvents::Raise(&GameEvents::onProgressChanged, 0.5f);

#include <utility>

#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"

class GameEvents : public engine::SceneSingleton<GameEvents> {
public:
    // Game flow. `levelNumber` is the number the player sees (stored level
    // index + 1); `coinsCollected` the level's tally, credited later.
    engine::Event<int> onLevelStarted;         // after the board is set up
    engine::Event<> onKeysChanged;             // the level's collected keys
    engine::Event<> onLevelReplayed;           // the board is cleared, not yet rebuilt
    engine::Event<int, bool> onLevelFinished;  // coinsCollected, watchedAds; once per level

    // The board. `paintedShare` is painted floor cells / floor cells, 0..1.
    engine::Event<float> onProgressChanged;  // after each painted cell
    engine::Event<> onMove;                  // a roll is about to start
    engine::Event<> onSwipeMade;             // a swipe asked for a roll, rolled or not

    // Sound and haptic cues.
    engine::Event<> onSwipe;  // a roll has started
    engine::Event<> onCoinCollected;
    engine::Event<> onKeyCollected;
    engine::Event<> onCoinTouched;  // the ball's volume reached a coin
    engine::Event<> onWin;          // the completion jump has landed

    // Raises the scene's `event`.
    template <class... Args, class... Values>
    static void Raise(engine::Event<Args...> GameEvents::*event, Values&&... values) {
        if (instance) (instance->*event).Invoke(std::forward<Values>(values)...);
    }
    // Adds `handler` to the scene's `event`, taken off with `subscriptions`.
    template <class... Args, class Handler>
    static void Listen(engine::Subscriptions& subscriptions, engine::Event<Args...> GameEvents::*event,
                       Handler&& handler) {
        if (instance) subscriptions.Add(instance->*event, std::forward<Handler>(handler));
    }
};
