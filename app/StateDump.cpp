/*
 * Gathers the state of the running game into one JSON object, from the controllers' static
 * accessors and from the section functions for the screens, store, sound and vibrations. The JSON
 * type keeps insertion order, so the order of the assignments in DumpState is the order of the
 * keys in the output. Dumping has effects of its own: the played sounds are taken, the caller's
 * vibration counter moves on, and with `report` set the captured log is taken as well.
 */
#include "app/StateDump.h"

#include <algorithm>

#include "app/ServicesStateDump.h"
#include "app/StoreStateDump.h"
#include "app/UIStateDump.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/CameraController.h"
#include "game/Coin.h"
#include "game/GameController.h"
#include "game/Key.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "theme/BallSkin.h"
#include "theme/EnvironmentController.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;

json Cell(GridPos p) { return json::array({p.x, p.y}); }
json Point(engine::Vec3 v) { return json::array({v.x, v.y, v.z}); }

json LevelSection() {
    const RollerLevel* level = LevelController::CurrentLevel();
    json j;
    j["current_level_id"] = GameController::CurrentLevelId();
    j["actual_level_id"] = GameController::ActualLevelId();
    // The explicit json(nullptr) gives both arms of the conditional the same type; without a level
    // the size is null.
    j["size"] = level ? Cell(level->Size()) : json(nullptr);
    j["floor"] = LevelController::UnpaintedCellsAmountOverall();
    j["unpainted"] = LevelController::UnpaintedCells().size();
    j["complete"] = GameController::IsLevelComplete();
    return j;
}

json BallSection() {
    PlayerController* ball = LevelController::Ball();
    if (!ball) return nullptr;
    json j;
    j["cell"] = Cell(ball->LevelPosition());
    j["position"] = Point(ball->Position());
    j["moving"] = ball->IsMoving();
    // The visual's template names the skin on the board.
    j["skin"] = ball->skin ? json(ball->skin->object().Name()) : json(nullptr);
    return j;
}

json CoinsOnBoard() {
    // Sorted, so the list reads the same however the board keeps it.
    std::vector<GridPos> cells;
    for (const Coin* c : LevelController::Coins()) cells.push_back(c->Position());
    std::sort(cells.begin(), cells.end());
    // Starts as an array, so a board without coins dumps as [] and not as null.
    json j = json::array();
    for (GridPos p : cells) j.push_back(Cell(p));
    return j;
}

json CameraSection() {
    json j;
    j["position"] = Point(CameraController::Position());
    engine::Camera* camera = CameraController::MainCamera();
    j["ortho_size"] = camera ? json(camera->OrthographicSize()) : json(nullptr);
    return j;
}

json LogSection(bool take) {
    json j = json::array();
    for (const engine::LogLine& line : take ? engine::Log::TakeCaptured() : engine::Log::Captured()) {
        // Info lines stand bare; the others carry their level's name and a colon in front, so a
        // script can tell them apart.
        if (line.level == engine::LogLevel::Info) j.push_back(line.text);
        else j.push_back(std::string(engine::Log::LevelName(line.level)) + ": " + line.text);
    }
    return j;
}

}  // namespace

json DumpState(engine::Scene& scene, std::size_t& vibrationsDumped, bool report) {
    json j;
    j["frame"] = engine::Time::FrameCount();
    j["time"] = engine::Time::TimeSinceStart();
    j["level"] = LevelSection();
    j["ball"] = BallSection();
    // The template of the world around the board, null while there is none.
    const EnvironmentSkin* world = EnvironmentController::CurrentEnvironment();
    j["environment"] = world ? json(world->object().Name()) : json(nullptr);
    j["coins_count"] = GameController::CoinsCount();
    j["keys_count"] = GameController::KeysCount();
    j["coins_collected"] = GameController::CoinsCollected();
    j["keys_collected"] = GameController::KeysCollected();
    j["coins_on_board"] = CoinsOnBoard();
    const Key* key = LevelController::KeyOnLevel();
    j["key_on_board"] = key ? Cell(key->Position()) : json(nullptr);
    j["camera"] = CameraSection();
    j["ui"] = DumpUI(scene);
    j["store"] = DumpStore();
    j["chest"] = DumpChest();
    j["ads"] = DumpAds();
    j["settings_panel"] = DumpSettingsPanel();
    j["consent"] = DumpConsent();
    // The one key that can be absent: a null section is dropped here, where the other sections
    // would show null.
    if (json access = DumpAccessibility(); !access.is_null()) j["accessibility"] = std::move(access);
    j["audio"] = DumpAudio();
    j["vibrations"] = DumpVibrations(vibrationsDumped);
    // Comes last, so that lines captured while the sections above were built belong to this dump.
    j["log"] = LogSection(report);
    return j;
}

std::string DumpText(engine::Scene& scene, std::size_t& vibrationsDumped) {
    // An indent of -1 keeps everything on one line, and false leaves non-ASCII text unescaped. The
    // replace handler is needed because the default one throws on bytes that are not UTF-8.
    // `report` keeps its default of true, so this call takes the log lines.
    return DumpState(scene, vibrationsDumped).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace app
