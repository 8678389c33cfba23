#pragma once
// The hub of level progression: the persistent counters (levels passed, the
// level being played, coins, keys), the tallies of the level being played
// and its completion. Everything is class-wide; the scene holds one instance
// that carries the level database.

#include <memory>

#include "engine/core/SceneSingleton.h"
#include "game/level/RollerLevelDatabase.h"

class GameController : public engine::SceneSingleton<GameController> {
public:
    static bool isLevelComplete;
    static int coinsCollected;
    static int keysCollected;

    static constexpr const char* CURRENT_LEVEL_ID_KEY = "current_level_id";
    static constexpr const char* ACTUAL_LEVEL_ID_KEY = "actual_level_id";
    static constexpr const char* COINS_COUNT_KEY = "coins_count";
    static constexpr const char* KEYS_COUNT_KEY = "keys_count";

    // Set on the scene object before the scene starts.
    std::shared_ptr<const ::RollerLevelDatabase> rollerLevelDatabase;

    // An empty database while no controller (or no database) is there.
    static const ::RollerLevelDatabase& RollerLevelDatabase();
    static bool IsLevelComplete() { return isLevelComplete; }
    static int CoinsCollected() { return coinsCollected; }
    static void SetCoinsCollected(int value) { coinsCollected = value; }
    static int KeysCollected() { return keysCollected; }
    static void SetKeysCollected(int value);  // raises GameEvents::onKeysChanged
    // Keys stored from earlier levels and picked up on this one.
    static int KeysHeld() { return KeysCount() + keysCollected; }

    // Persisted: every read and write goes through the settings store.
    static int CoinsCount();
    static void SetCoinsCount(int value);
    static int KeysCount();
    static void SetKeysCount(int value);
    static int CurrentLevelId();  // levels passed; the player sees it + 1
    static void SetCurrentLevelId(int value);
    static int ActualLevelId();  // index into the database of the level played
    static void SetActualLevelId(int value);

    static void InitLevel();
    static void NextLevel();
    static void FinishLevel(bool watchedAds);
    static void SkipLevel();
    static void ReplayLevel();
    static void PreviousLevelDev();
    static void FirstLevelDev();

    void Start() override;
    // The level's tallies and completion start afresh with each scene.
    static void ResetClassState();

private:
    static int DrawLevelOtherThan(int previous);
    static const RollerLevel* LevelToPlay();
};
