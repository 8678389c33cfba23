#pragma once
// A button that shows a rewarded advert first. While its module has none
// loaded it looks faded, and a press then says so for a moment (its notice;
// a screen with a message of its own says it there) instead of doing nothing.

#include <optional>

#include "engine/core/Component.h"
#include "framework/ads/AdvertisingHandler.h"
#include "framework/ads/AdvertisingModules.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace Zandrel {

class RewardedAdButton : public engine::Component {
public:
    static constexpr float NOT_READY_ALPHA = 0.5f;
    static constexpr float NOTICE_TIME = 2.5f;

    std::optional<AdvertisingModules> module;  // the rewarded videos' module of ads.json when unset
    engine::CanvasGroup* group = nullptr;       // faded while no advert is loaded
    engine::SceneObject* notice = nullptr;      // shown for NOTICE_TIME on a press without one

    bool IsReady() const;
    // The advert when one is loaded (true: the callback is answered as it
    // ends); else the notice, if any, and false: the callback is never called.
    bool Show(AdvertisingHandler::RewardedVideoCallback callback);
    bool IsNoticeShown() const;
    void HideNotice();

    void Update() override;
    void OnDisable() override { HideNotice(); }
    void OnDestroy() override;

private:
    TweenCasePtr noticeCase;
};

}  // namespace Zandrel
