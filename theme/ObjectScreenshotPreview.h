#pragma once
// Shows skin objects one at a time, half a second each, so that a picture
// of each can be taken while it is on screen (the capture scene of
// `roller --capture-previews` listens to OnSkinShown and takes them).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

// Marks a field as a picture size in the editor; nothing in the game uses it.
struct ScreenshotResizeAttribute {
    ScreenshotResizeAttribute() = default;
};

class ObjectScreenshotPreview : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 0.5f;

    std::vector<engine::ObjectRef> skins;  // presentation order
    // The skin the task has just switched on, with its index.
    engine::Event<engine::SceneObject&, int> OnSkinShown;

    // Starts a presentation; a second call runs a second one beside it.
    engine::TaskHandle TakeScreenshots();

private:
    engine::Task Present();
};
