#pragma once
// What game flow, the board, the ball and the pickups tell the layers above
// them. game/ raises these and never calls up: the UI hub and the game
// sounds subscribe when they wake. Handlers run at once, inside the
// operation that raises the event, so every effect keeps its place in the
// frame; with no subscriber an event does nothing.
//
//   engine::Subscriptions subscriptions;  // cleared in OnDestroy
//   subscriptions.Add(GameEvents::onProgressChanged, [](float share) { ... });

#include "engine/core/Event.h"

class GameEvents {
public:
    // Game flow. `levelNumber` is the number the player sees (stored level
    // index + 1); `coinsCollected` the level's tally, credited later.
    inline static engine::Event<int> onLevelStarted;         // after the board is set up
    inline static engine::Event<> onKeysChanged;             // the level's collected keys
    inline static engine::Event<> onLevelReplayed;           // the board is cleared, not yet rebuilt
    inline static engine::Event<int, bool> onLevelFinished;  // coinsCollected, watchedAds; once per level

    // The board. `paintedShare` is painted floor cells / floor cells, 0..1.
    inline static engine::Event<float> onProgressChanged;  // after each painted cell
    inline static engine::Event<> onMove;                  // a roll is about to start
    inline static engine::Event<> onSwipeMade;             // a swipe asked for a roll, rolled or not

    // Sound and haptic cues.
    inline static engine::Event<> onSwipe;  // a roll has started
    inline static engine::Event<> onCoinCollected;
    inline static engine::Event<> onKeyCollected;
    inline static engine::Event<> onCoinTouched;  // the ball's volume reached a coin
    inline static engine::Event<> onWin;          // the completion jump has landed
};
