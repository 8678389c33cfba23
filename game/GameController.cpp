#include "game/GameController.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/CameraController.h"
#include "game/GameEvents.h"
#include "game/GameSettingsPrefs.h"
#include "game/LevelController.h"

using Zandrel::GameSettingsPrefs;

namespace {

// A count after a credit: it stops at the cap instead of wrapping.
int Credited(int count, int added) {
    const long long sum = static_cast<long long>(count) + added;
    return static_cast<int>(std::clamp<long long>(sum, 0, GameSettingsPrefs::MAX_COUNTER));
}

}  // namespace

const ::RollerLevelDatabase& GameController::RollerLevelDatabase() {
    static const ::RollerLevelDatabase none;
    return instance && instance->rollerLevelDatabase ? *instance->rollerLevelDatabase : none;
}

void GameController::SetCoinsCollected(int value) {
    if (!instance) return;
    instance->coinsCollected = value;
    if (instance->isLevelComplete) SaveFinishedLevel();
}

void GameController::SetKeysCollected(int value) {
    if (!instance) return;
    instance->keysCollected = value;
    if (instance->isLevelComplete) SaveFinishedLevel();
    GameEvents::Raise(&GameEvents::onKeysChanged);
}

// Written with the frame's settings, so a quit or a kill on the screen that
// follows keeps the level; a change to what it brings (x3) lands in the same
// write as the coins it credits.
void GameController::SaveFinishedLevel() {
    engine::Prefs::SetString(FINISHED_LEVEL_KEY, std::to_string(CurrentLevelId()) + " " +
                                                     std::to_string(CoinsCollected()) + " " +
                                                     std::to_string(KeysCollected()));
}

void GameController::CreditFinishedLevelLeftOpen() {
    if (!engine::Prefs::HasKey(FINISHED_LEVEL_KEY)) return;
    const std::string text = engine::Prefs::GetString(FINISHED_LEVEL_KEY);
    std::istringstream in(text);
    int level = -1, coins = -1, keys = -1;
    std::string rest;
    in >> level >> coins >> keys;
    const bool whole = in && !(in >> rest) && level >= 0 && coins >= 0 && keys >= 0;
    if (!whole) {
        engine::Log::Warning("[GameController]: Stored finished level '" + text + "' is damaged; it is dropped.");
    } else if (level != CurrentLevelId()) {
        // Credited already (by a game that does not know the key), or left by another run.
        engine::Log::Warning("[GameController]: Stored finished level " + std::to_string(level) +
                             " is not the level stored as played (" + std::to_string(CurrentLevelId()) +
                             "); it is dropped.");
    } else {
        engine::Log::Info("[GameController]: Level " + std::to_string(level + 1) +
                          " was finished when the app ended; it is credited (coins " + std::to_string(coins) +
                          ", keys " + std::to_string(keys) + ").");
        Advance(coins, keys);
    }
    engine::Prefs::DeleteKey(FINISHED_LEVEL_KEY);
}

int GameController::CoinsCount() {
    return GameSettingsPrefs::Get<int>(COINS_COUNT_KEY);
}
void GameController::SetCoinsCount(int value) {
    GameSettingsPrefs::Set(COINS_COUNT_KEY, value);
}
int GameController::KeysCount() {
    return GameSettingsPrefs::Get<int>(KEYS_COUNT_KEY);
}
void GameController::SetKeysCount(int value) {
    GameSettingsPrefs::Set(KEYS_COUNT_KEY, value);
}
int GameController::CurrentLevelId() {
    return GameSettingsPrefs::Get<int>(CURRENT_LEVEL_ID_KEY);
}
void GameController::SetCurrentLevelId(int value) {
    GameSettingsPrefs::Set(CURRENT_LEVEL_ID_KEY, value);
}
int GameController::ActualLevelId() {
    return GameSettingsPrefs::Get<int>(ACTUAL_LEVEL_ID_KEY);
}
void GameController::SetActualLevelId(int value) {
    GameSettingsPrefs::Set(ACTUAL_LEVEL_ID_KEY, value);
}

// A random level index other than `previous`. With a single level there is no
// other, and that level is played again.
int GameController::DrawLevelOtherThan(int previous) {
    const int amount = RollerLevelDatabase().LevelsAmount();
    if (amount < 2) {
        SetActualLevelId(0);
        return 0;
    }
    int drawn;
    // Ends because at least two levels exist, so some index differs; a `previous` outside the
    // database lets the first draw stand.
    do {
        drawn = engine::Random::Range(0, amount);
    } while (drawn == previous);
    SetActualLevelId(drawn);
    return drawn;
}

// The level at ActualLevelId. A stored index from a longer database is
// brought back inside, so the board is never handed no level.
const RollerLevel* GameController::LevelToPlay() {
    const ::RollerLevelDatabase& database = RollerLevelDatabase();
    if (const RollerLevel* level = database.GetLevel(ActualLevelId())) return level;
    if (database.LevelsAmount() == 0) {
        engine::Log::Error("[GameController]: The level database has no level to play!");
        return nullptr;
    }
    const int stored = ActualLevelId();
    // With 10 levels and a stored index of 12, a player who has passed 4 levels gets index 4,
    // while one who has passed 15 gets a random index. Either choice is stored, so later starts
    // find a valid one.
    if (database.GetLevel(CurrentLevelId()))
        SetActualLevelId(CurrentLevelId());
    else
        DrawLevelOtherThan(stored);
    engine::Log::Warning("[GameController]: Stored level index " + std::to_string(stored) +
                         " is outside the " + std::to_string(database.LevelsAmount()) +
                         " levels; playing level index " + std::to_string(ActualLevelId()) + ".");
    return database.GetLevel(ActualLevelId());
}

void GameController::InitLevel() {
    if (!instance) return;
    // Whatever level starts now, the finished one has been dealt with.
    if (engine::Prefs::HasKey(FINISHED_LEVEL_KEY)) engine::Prefs::DeleteKey(FINISHED_LEVEL_KEY);
    instance->isLevelComplete = false;
    instance->coinsCollected = 0;
    SetKeysCollected(0);
    const RollerLevel* level = LevelToPlay();
    if (!level) {
        LevelController::DisposeLevel();
        return;
    }
    LevelController::InitLevel(*level);
    CameraController::InitLevel(*level);
    GameEvents::Raise(&GameEvents::onLevelStarted, CurrentLevelId() + 1);
}

void GameController::AddCoins(int amount) { SetCoinsCount(Credited(CoinsCount(), amount)); }
void GameController::AddKeys(int amount) { SetKeysCount(Credited(KeysCount(), amount)); }

void GameController::NextLevel() {
    Advance(CoinsCollected(), KeysCollected());
    InitLevel();
}

void GameController::Advance(int coins, int keys) {
    SetCurrentLevelId(Credited(CurrentLevelId(), 1));
    AddCoins(coins);
    AddKeys(keys);
    const int previous = ActualLevelId();
    // The sequential phase ends when the count of passed levels reaches the
    // database size, whatever index is being played.
    if (CurrentLevelId() < RollerLevelDatabase().LevelsAmount())
        SetActualLevelId(ActualLevelId() + 1);
    else
        DrawLevelOtherThan(previous);
}

void GameController::FinishLevel(bool watchedAds) {
    if (!instance || instance->isLevelComplete) return;
    instance->isLevelComplete = true;
    SaveFinishedLevel();
    GameEvents::Raise(&GameEvents::onLevelFinished, instance->coinsCollected, watchedAds);
}

// Coins and keys picked up so far are still credited, because NextLevel adds them before InitLevel
// clears them.
void GameController::SkipLevel() {
    LevelController::DisposeLevel();
    NextLevel();
}

void GameController::ReplayLevel() {
    LevelController::DisposeLevel();
    GameEvents::Raise(&GameEvents::onLevelReplayed);
    InitLevel();
}

void GameController::PreviousLevelDev() {
    LevelController::DisposeLevel();
    if (ActualLevelId() != 0) {
        SetActualLevelId(ActualLevelId() - 1);
        // The passed count follows the index, so stepping back during random play returns to the
        // sequential phase. At index 0 the level just restarts.
        SetCurrentLevelId(ActualLevelId());
    }
    InitLevel();
}

void GameController::FirstLevelDev() {
    LevelController::DisposeLevel();
    SetActualLevelId(0);
    SetCurrentLevelId(0);
    InitLevel();
}

void GameController::Start() {
    CreditFinishedLevelLeftOpen();
    InitLevel();
}
