#include "app/Autoplay.h"

#include <cstdio>
#include <map>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptCommand.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/level/LevelSolver.h"
#include "store/ChestRoomController.h"
#include "ui/LevelCompleteUIController.h"
#include "ui/UIController.h"

namespace app {
namespace {

constexpr const char* kInterstitialCloseButton = "DummyInterstitialCloseButton";
constexpr const char* kChestRoomCloseButton = "ChestRoomCloseButton";

// A widget that is not shown is not pressed, and no frame runs for it.
bool TapShown(GameSession& session, const std::string& name) {
    if (!session.Scene().Find(name)) return false;
    return session.Tap(name).problem.empty();
}

// Taps the level-complete screen's main button ("NEXT" or "OPEN CHEST")
// once it has popped in, as a player would, and closes the placeholder
// interstitial it may bring up. True when the next level started.
bool PressNext(GameSession& session) {
    LevelCompleteUIController* screen = UIController::LevelCompleteUIController();
    if (!screen || !screen->IsOpen()) return false;
    session.Wait(LevelCompleteUIController::POP_IN_TIME);
    const int before = GameController::CurrentLevelId();
    session.Tap(screen->nextButtonTransform->ScreenRect().Center());
    TapShown(session, kInterstitialCloseButton);
    return GameController::CurrentLevelId() == before + 1 && !screen->IsOpen();
}

// "OPEN CHEST" leaves the chest room over the next level: open chests left
// to right while keys are left, decline the extra keys and close the room,
// as a player in a hurry would. True when the board is back in play.
bool PlayChestRoom(GameSession& session) {
    using Zandrel::UI::ChestRoomController;
    if (!ChestRoomController::IsChestRoomOpened()) return true;
    session.Wait(ChestRoomController::FADE_TIME);
    for (int chest = 0; ChestRoomController::KeysLeft() > 0; ++chest) {
        if (!TapShown(session, "Chest" + std::to_string(chest))) return false;
    }
    // The offer fades in over the keys, then the close button wakes.
    session.Wait(3 * ChestRoomController::FADE_TIME);
    TapShown(session, kChestRoomCloseButton);
    session.Wait(ChestRoomController::FADE_TIME);
    return !ChestRoomController::IsChestRoomOpened();
}

}  // namespace

int RunAutoplay(int levels, GameSession& session, std::ostream& out, std::ostream& err) {
    // Levels repeat once the database has been played through; solve each once.
    std::map<const RollerLevel*, LevelSolution> solutions;
    for (int played = 0; played < levels; ++played) {
        const RollerLevel* level = LevelController::CurrentLevel();
        const int number = GameController::CurrentLevelId() + 1;
        if (!level) {
            err << "autoplay: level " << number << ": no level on the board\n";
            return 1;
        }
        auto it = solutions.find(level);
        if (it == solutions.end()) it = solutions.emplace(level, SolveLevel(*level)).first;
        const LevelSolution& solution = it->second;
        if (!solution.Solved()) {
            err << "autoplay: level " << number << " (index " << GameController::ActualLevelId()
                << "): " << SolveStatusName(solution.status) << "\n";
            return 1;
        }
        const double start = engine::Time::TimeSinceStart();
        for (RollDirection move : solution.moves) {
            session.SwipeFromMiddle(SwipeOffset(move), kDefaultDragFrames);
            session.UntilIdle();
        }
        if (!GameController::IsLevelComplete()) {
            err << "autoplay: level " << number << " is not complete after the solver's " << solution.moves.size()
                << " moves (" << LevelController::UnpaintedCells().size() << " cells left)\n";
            return 1;
        }
        const size_t moves = solution.moves.size();
        const int coins = GameController::CoinsCollected();
        char line[160];
        std::snprintf(line, sizeof line, "level %d: %zu move%s, %d coin%s, %.2f s\n", number, moves,
                      moves == 1 ? "" : "s", coins, coins == 1 ? "" : "s", engine::Time::TimeSinceStart() - start);
        out << line;
        if (!PressNext(session)) {
            err << "autoplay: level " << number << ": the level-complete screen did not lead to the next level\n";
            return 1;
        }
        if (!PlayChestRoom(session)) {
            err << "autoplay: level " << number << ": the chest room did not close\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
