#pragma once
// The placeholder module's panels: a banner at the authored edge, a
// full-screen interstitial with a close button and a rewarded-video panel
// with a reward and a close button. The Dummy handler shows and hides them;
// the buttons report back to it through the on... callbacks.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsData.h"
#include "framework/tween/TweenCase.h"

namespace Zandrel {

class AdsDummyController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::RectTransform> bannerRectTransform;
    engine::ObjectRef bannerObject;
    engine::ObjectRef interstitialObject;
    engine::ObjectRef rewardedVideoObject;

    // Set by the handler that owns the panels.
    std::function<void()> onInterstitialClosed;
    std::function<void(bool hasReward)> onRewardedVideoClosed;

    // Places the banner at the top or the bottom of the screen.
    void Init(std::shared_ptr<const AdsData> settings);

    // The banner slides in from its edge when it comes (at once with reduced motion).
    void ShowBanner();
    void HideBanner();
    static constexpr float BANNER_SLIDE_TIME = 0.35f;
    void ShowInterstitial() { SetActive(interstitialObject, true); }
    void CloseInterstitial() { SetActive(interstitialObject, false); }
    void ShowRewardedVideo() { SetActive(rewardedVideoObject, true); }
    void CloseRewardedVideo() { SetActive(rewardedVideoObject, false); }

    bool IsBannerShown() const { return IsActive(bannerObject); }
    bool IsInterstitialShown() const { return IsActive(interstitialObject); }
    bool IsRewardedVideoShown() const { return IsActive(rewardedVideoObject); }

    // The panels' buttons.
    void CloseInterstitialButton();
    void GetRewardButton();
    void CloseRewardedVideoButton();

    void OnDestroy() override;

private:
    static void SetActive(const engine::ObjectRef& panel, bool active);
    TweenCasePtr bannerSlide;
    static bool IsActive(const engine::ObjectRef& panel) { return panel && panel->ActiveInHierarchy(); }
};

}  // namespace Zandrel
