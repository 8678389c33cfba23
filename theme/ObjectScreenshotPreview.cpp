/*
 * Walks the skins in order, hiding the previous one before showing and announcing the next; the
 * last stays active, and an empty entry still takes its half second.
 */
#include "theme/ObjectScreenshotPreview.h"

engine::TaskHandle ObjectScreenshotPreview::TakeScreenshots() { return StartTask(Present()); }

engine::Task ObjectScreenshotPreview::Present() {
    engine::ObjectRef prevObject;
    for (size_t i = 0; i < skins.size(); ++i) {
        if (prevObject) prevObject->SetActive(false);
        prevObject = skins[i];
        if (engine::SceneObject* skin = prevObject.Get()) {
            skin->SetActive(true);
            OnSkinShown.Invoke(*skin, static_cast<int>(i));
        }
        co_await engine::WaitSeconds(SHOW_SECONDS);
    }
}
