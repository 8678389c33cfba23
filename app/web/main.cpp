// The browser's entry point: the game scene on the web host. The page hands
// over the options it takes from its address as arguments (see roller.html),
// and asks the running game what it shows through the functions below.

#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/GameScene.h"
#include "app/Options.h"
#include "app/Startup.h"
#include "app/StateDump.h"
#include "app/replay/LiveRecording.h"
#include "engine/ui/TapPoint.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "engine/web/ConsoleLog.h"
#include "engine/web/WebHost.h"

namespace {

std::string g_reply;  // what the last call handed to the page; it copies the text at once
app::LiveRecording* g_recording = nullptr;

// Where the recording's text lies in memory, kept current after every
// event: once the program has died the page reads it from there, without
// calling into it.
struct RecordingView {
    const char* header = nullptr;
    uint32_t headerSize = 0;
    const char* body = nullptr;
    uint32_t bodySize = 0;
    int32_t frames = 0;
} g_view;

void UpdateView() {
    const app::SessionRecorder* r = g_recording ? g_recording->Recorder() : nullptr;
    if (!r || !r->Kept()) {
        g_view = {};
        return;
    }
    g_view = {r->HeaderText().data(), static_cast<uint32_t>(r->HeaderText().size()), r->BodyText().data(),
              static_cast<uint32_t>(r->BodyText().size()), static_cast<int32_t>(r->Frames())};
}

const char* Reply(std::string text) {
    g_reply = std::move(text);
    return g_reply.c_str();
}

}  // namespace

extern "C" {

// The headless host's `dump` of the running game, one line of JSON; null
// until the game runs.
EMSCRIPTEN_KEEPALIVE const char* roller_dump() {
    engine::Scene* scene = engine::web::RunningScene();
    return Reply(scene && g_recording ? g_recording->Dump(*scene) : "null");
}

// The session's recording up to now, ended with the state of now, as text
// for a file ("save recording" in the developer panel); null before the
// game runs or once the session outgrew the memory a recording may take.
EMSCRIPTEN_KEEPALIVE const char* roller_recording() {
    engine::Scene* scene = engine::web::RunningScene();
    const std::optional<std::string> text = scene && g_recording ? g_recording->Snapshot(*scene) : std::nullopt;
    UpdateView();
    return Reply(text ? *text : "null");
}

// Where the page finds the recording should the program die (RecordingView).
EMSCRIPTEN_KEEPALIVE const void* roller_recording_view() { return &g_view; }

// Where a player would press the button or toggle on the scene object
// `name`: [x, y] as fractions of the canvas's width and height from its
// top-left corner, as the page places touches; null when it is not there.
EMSCRIPTEN_KEEPALIVE const char* roller_screen_point(const char* name) {
    engine::Scene* scene = engine::web::RunningScene();
    engine::Vec2 point;
    std::string problem;
    if (!scene || !name || !engine::TapPoint(*scene, name, point, problem) || engine::Screen::Width() <= 0 ||
        engine::Screen::Height() <= 0)
        return Reply("null");
    const double x = point.x / engine::Screen::Width(), y = 1.0 - point.y / engine::Screen::Height();
    return Reply(nlohmann::json::array({x, y}).dump());
}

// Where the ball is drawn: [x, y] as fractions of the canvas's width and
// height from its top-left corner; null before there is a ball and a camera.
EMSCRIPTEN_KEEPALIVE const char* roller_ball_screen_point() {
    const engine::Camera* camera = engine::web::RunningScene() ? engine::Camera::Main() : nullptr;
    const PlayerController* ball = LevelController::Ball();
    if (!camera || !ball || engine::Screen::Width() <= 0 || engine::Screen::Height() <= 0) return Reply("null");
    const engine::Vec3 p = camera->WorldToScreenPoint(ball->transform().Position());
    const double x = p.x / engine::Screen::Width(), y = 1.0 - p.y / engine::Screen::Height();
    return Reply(nlohmann::json::array({x, y}).dump());
}

}  // extern "C"

int main(int argc, char** argv) {
    engine::web::LogToConsole();
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    const engine::Scene::Builder buildScene = app::PlayerSceneBuilder(options);
    if (!buildScene) return 1;
    engine::web::WebConfig config;
    config.seed = options.seed;
    static app::LiveRecording recording(options, "web");
    g_recording = &recording;
    config.hooks = recording.Hooks();
    config.hooks.onFed = [fed = config.hooks.onFed](const engine::HostEvent& e) {
        fed(e);
        UpdateView();
    };
    // The page keeps running once main returns: the browser runs the frames.
    const engine::Scene::Builder startup = app::StartupScene(app::LoadStartupContent(options), options.locales);
    return engine::web::StartWeb(config, buildScene, startup) ? 0 : 1;
}
