#pragma once
// The hub of level progression: the persistent counters (levels passed, the
// level being played, coins, keys), the tallies of the level being played
// and its completion. Reached class-wide; the scene's instance carries the
// level database and the level's tallies, so each scene starts them afresh.
// A finished level is saved as it finishes (FINISHED_LEVEL_KEY) and credited
// by NEXT; a start that finds it still saved (the app ended on the
// level-complete screen) credits it as NEXT would have.

#include <memory>

#include "engine/core/SceneSingleton.h"
#include "game/level/RollerLevelDatabase.h"

class GameController : public engine::SceneSingleton<GameController> {
public:
    static constexpr const char* CURRENT_LEVEL_ID_KEY = "current_level_id";
    static constexpr const char* ACTUAL_LEVEL_ID_KEY = "actual_level_id";
    static constexpr const char* COINS_COUNT_KEY = "coins_count";
    static constexpr const char* KEYS_COUNT_KEY = "keys_count";
    // "N COINS KEYS": level N (levels passed when it finished) is done and
    // brings these coins and keys; there from the finish until the next level starts.
    static constexpr const char* FINISHED_LEVEL_KEY = "finished_level";

    // Set on the scene object before the scene starts.
    std::shared_ptr<const ::RollerLevelDatabase> rollerLevelDatabase;

    // The level being played.
    bool isLevelComplete = false;
    int coinsCollected = 0;
    int keysCollected = 0;

    // An empty database while no controller (or no database) is there.
    static const ::RollerLevelDatabase& RollerLevelDatabase();
    static bool IsLevelComplete() { return instance && instance->isLevelComplete; }
    static int CoinsCollected() { return instance ? instance->coinsCollected : 0; }
    static void SetCoinsCollected(int value);  // a finished level's saved coins follow
    static int KeysCollected() { return instance ? instance->keysCollected : 0; }
    static void SetKeysCollected(int value);  // raises GameEvents::onKeysChanged
    // Keys stored from earlier levels and picked up on this one.
    static int KeysHeld() { return KeysCount() + KeysCollected(); }

    // Persisted: every read and write goes through the settings store.
    static int CoinsCount();
    static void SetCoinsCount(int value);
    static int KeysCount();
    static void SetKeysCount(int value);
    // Every credit of coins or keys, whoever grants it: the count stops at
    // GameSettingsPrefs::MAX_COUNTER instead of passing it or wrapping.
    static void AddCoins(int amount);
    static void AddKeys(int amount);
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

private:
    // Credits a finished level's coins and keys and moves on to the level after it.
    static void Advance(int coins, int keys);
    static void SaveFinishedLevel();
    static void CreditFinishedLevelLeftOpen();
    static int DrawLevelOtherThan(int previous);
    static const RollerLevel* LevelToPlay();
};
