#include "engine/web/WebHost.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>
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

// clang-format off
EM_JS(char*, roller_unmasked_renderer, (), {
    // The page tells what rasterises its WebGL (see roller.html): the
    // unmasked renderer where WebGL names only itself; "" when unknown.
    return stringToNewUTF8(typeof Module.rollerRenderer === "string" ? Module.rollerRenderer : "");
});

EM_JS(int, roller_samples_asked, (), {
    // A test may ask for a number of samples whatever the rasteriser.
    return typeof rollerSamples === "number" ? rollerSamples : -1;
});

EM_JS(void, roller_paint_page_colour, (), {
    // Until the game's first frame the canvas shows the page's background,
    // not the black of an empty drawing buffer.
    var c = (getComputedStyle(document.body).backgroundColor.match(/[0-9.]+/g) || [0, 0, 0]).map(Number);
    GLctx.clearColor(c[0] / 255, c[1] / 255, c[2] / 255, 1);
    GLctx.clear(GLctx.COLOR_BUFFER_BIT);
});

EM_JS(void, roller_page_first_frame, (), {
    if (typeof Module.onFirstFrame === "function") Module.onFirstFrame();
});
// clang-format on

namespace engine::web {
namespace {

// Everything the page's game is made of. It lives as long as the page.
struct Page {
    std::unique_ptr<sdl::Window> window;
    gl::Renderer renderer;
    SoftMixer mixer;
    std::unique_ptr<sdl::AudioDevice> audio;
    std::unique_ptr<HostEngine> host;
    std::unique_ptr<sdl::HostLoop> loop;
    bool pageAudio = false;  // the page's own output plays the mixer
};

Page* g_page = nullptr;

void Step(void* data) {
    Page& page = *static_cast<Page*>(data);
    page.loop->Step();
    if (page.pageAudio) PageAudio::Pump(page.mixer);
}

// The rasteriser the page's WebGL draws with, "" where the browser hides it.
std::string UnmaskedRenderer() {
    char* name = roller_unmasked_renderer();
    std::string text = name ? name : "";
    std::free(name);
    return text;
}

void LogFirstFrame() {
    // The page's clock starts at navigation.
    char text[96];
    std::snprintf(text, sizeof text, "[Web]: first frame presented %.3f s after navigation",
                  emscripten_get_now() / 1000.0);
    Log::Info(text);
    roller_page_first_frame();
}

// A page without threads readies its music a share each frame, not all in one.
#ifdef __EMSCRIPTEN_PTHREADS__
constexpr DeviceAudioMixer::Making kMaking = DeviceAudioMixer::Making::Aside;
#else
constexpr DeviceAudioMixer::Making kMaking = DeviceAudioMixer::Making::InFrames;
#endif

void StartGame(Page& page, uint64_t seed, const HostHooks& hooks, const Scene::Builder& buildScene,
               const Scene::Builder& startupScene) {
    Random::InitState(seed);
    if (hooks.beforeLoad) hooks.beforeLoad();
    page.pageAudio = PageAudio::Start(page.mixer);
    page.audio = std::make_unique<sdl::AudioDevice>(page.mixer, page.pageAudio ? sdl::AudioDevice::Start::Never
                                                                               : sdl::AudioDevice::Start::Later);
    page.host = std::make_unique<HostEngine>(std::make_shared<DeviceAudioMixer>(page.mixer, kMaking));
    if (startupScene) page.host->GetScene().Load(startupScene);
    page.host->GetScene().Load(buildScene);
    page.loop = std::make_unique<sdl::HostLoop>(*page.window, page.renderer, *page.host, *page.audio);
    page.loop->quitAllowed = false;
    page.loop->Driver().onFed = hooks.onFed;
    if (hooks.onToggleRecording)
        page.loop->onToggleRecording = [&page, toggle = hooks.onToggleRecording] { toggle(page.host->GetScene()); };
    page.loop->onFirstFrame = LogFirstFrame;
    if (!page.pageAudio) ResumeSoundOnGesture();
    // 0 frames per second: the browser's animation frame paces the loop.
    emscripten_set_main_loop_arg(&Step, &page, 0, false);
}

}  // namespace

bool StartWeb(const WebConfig& config, const Scene::Builder& buildScene, const Scene::Builder& startupScene) {
    auto page = std::make_unique<Page>();
    sdl::WindowConfig wc;
    wc.preferGles = true;
    // On the processor four samples cost about three times the frame.
    if (const int asked = roller_samples_asked(); asked >= 0) {
        wc.samples = asked;
    } else if (const std::string renderer = UnmaskedRenderer(); gl::IsSoftwareRasteriser(renderer)) {
        Log::Info("[Web]: " + renderer + " draws on the processor; edges are not smoothed");
        wc.samples = 0;
    }
    std::string error;
    page->window = sdl::Window::Create(wc, error);
    if (!page->window || !page->window->IsGles()) {
        Log::Error("[Web]: no WebGL 2 context: " + (error.empty() ? std::string("not GLES") : error));
        return false;
    }
    Log::Info("[Web]: " + gl::DescribeContext());
    roller_paint_page_colour();
    if (!page->renderer.Init(true, config.fontPath, error)) {
        Log::Error("[Web]: renderer: " + error);
        return false;
    }
    Platform::SetCurrent(std::make_shared<WebPlatform>());
    int pw = 0, ph = 0;
    page->window->PixelSize(pw, ph);
    Platform::Current().SetScreenSize(pw, ph);

    g_page = page.release();
    BrowserStore::Load(PersistentData::ResolveDirectory(config.dataDir),
                       [seed = config.seed, hooks = config.hooks, buildScene, startupScene] {
                           StartGame(*g_page, seed, hooks, buildScene, startupScene);
                       });
    return true;
}

// The loop is made last, after the host and the scenes, so its presence shows that the host is
// there to ask.
Scene* RunningScene() { return g_page && g_page->loop ? &g_page->host->GetScene() : nullptr; }

}  // namespace engine::web
