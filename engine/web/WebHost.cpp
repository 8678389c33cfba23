/*
 * Starts the game in the page in two stages. StartWeb makes the window, the renderer and the
 * platform, and reports failure while there is still a caller to tell. It then hands the Page to
 * g_page and asks BrowserStore for the data directory; once that is open, StartGame builds the
 * audio, the scenes and the loop, and the browser calls Step from then on.
 */
#include "engine/web/WebHost.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "engine/audio/DeviceAudioMixer.h"
#include "engine/audio/SoftMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gl/ContextInfo.h"
#include "engine/gl/Renderer.h"
#include "engine/host/HostEngine.h"
#include "engine/sdl/AudioDevice.h"
#include "engine/sdl/HostLoop.h"
#include "engine/sdl/Window.h"
#include "engine/storage/PersistentData.h"
#include "engine/web/BrowserStore.h"
#include "engine/web/PageAudio.h"
#include "engine/web/WebPlatform.h"

namespace engine::web {
namespace {

// Everything the page's game is made of. It lives as long as the page.
struct Page {
    // Members are destroyed in reverse order, so the window outlives the renderer that draws in
    // it, and the mixer outlives the audio device made from it.
    std::unique_ptr<sdl::Window> window;
    gl::Renderer renderer;
    SoftMixer mixer;
    std::unique_ptr<sdl::AudioDevice> audio;
    std::unique_ptr<HostEngine> host;
    std::unique_ptr<sdl::HostLoop> loop;
};

Page* g_page = nullptr;

// Emscripten takes a plain function and a void pointer, so the loop travels as the argument.
void Step(void* loop) { static_cast<sdl::HostLoop*>(loop)->Step(); }

void LogFirstFrame() {
    // The page's clock starts at navigation.
    char text[96];
    // The clock counts milliseconds: 1534 prints as 1.534.
    std::snprintf(text, sizeof text, "[Web]: first frame presented %.3f s after navigation",
                  emscripten_get_now() / 1000.0);
    Log::Info(text);
}

void StartGame(Page& page, uint64_t seed, const Scene::Builder& buildScene, const Scene::Builder& startupScene) {
    // Seeded before either scene is built, so random draws made while building follow the seed
    // too.
    Random::InitState(seed);
    page.audio = std::make_unique<sdl::AudioDevice>(page.mixer);
    page.host = std::make_unique<HostEngine>(std::make_shared<DeviceAudioMixer>(page.mixer));
    if (startupScene) page.host->GetScene().Load(startupScene);
    page.host->GetScene().Load(buildScene);
    page.loop = std::make_unique<sdl::HostLoop>(*page.window, page.renderer, *page.host, *page.audio);
    page.loop->quitAllowed = false;
    page.loop->onFirstFrame = LogFirstFrame;
    ResumeSoundOnGesture();
    // 0 frames per second: the browser's animation frame paces the loop.
    emscripten_set_main_loop_arg(&Step, page.loop.get(), 0, false);
}

}  // namespace

bool StartWeb(const WebConfig& config, const Scene::Builder& buildScene, const Scene::Builder& startupScene) {
    auto page = std::make_unique<Page>();
    sdl::WindowConfig wc;
    wc.preferGles = true;
    std::string error;
    page->window = sdl::Window::Create(wc, error);
    // A window without GLES leaves `error` empty, hence the fallback text in the log line.
    if (!page->window || !page->window->IsGles()) {
        Log::Error("[Web]: no WebGL 2 context: " + (error.empty() ? std::string("not GLES") : error));
        return false;
    }
    Log::Info("[Web]: " + gl::DescribeContext());
    if (!page->renderer.Init(true, config.fontPath, error)) {
        Log::Error("[Web]: renderer: " + error);
        return false;
    }
    // Must come before SetScreenSize below, which goes to whichever platform is current.
    Platform::SetCurrent(std::make_shared<WebPlatform>());
    int pw = 0, ph = 0;
    page->window->PixelSize(pw, ph);
    Platform::Current().SetScreenSize(pw, ph);

    // Released before Load, because a failed mount runs the callback at once and the callback
    // reads g_page. The callback copies the seed and both builders, since StartWeb's arguments may
    // be gone by the time it runs.
    g_page = page.release();
    BrowserStore::Load(PersistentData::ResolveDirectory(config.dataDir),
                       [seed = config.seed, buildScene, startupScene] {
                           StartGame(*g_page, seed, buildScene, startupScene);
                       });
    return true;
}

// The loop is made last, after the host and the scenes, so its presence shows that the host is
// there to ask.
Scene* RunningScene() { return g_page && g_page->loop ? &g_page->host->GetScene() : nullptr; }

}  // namespace engine::web
