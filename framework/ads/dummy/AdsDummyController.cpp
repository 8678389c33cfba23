/*
 * Places the placeholder banner from the settings, switches panels on and off and passes button
 * presses to whichever callbacks are set, doing nothing where a panel or a callback is missing.
 */
#include "framework/ads/dummy/AdsDummyController.h"

namespace Zandrel {

void AdsDummyController::Init(std::shared_ptr<const AdsData> settings) {
    engine::RectTransform* banner = bannerRectTransform.Get();
    if (!banner || !settings) return;
    // Top gives edge 1: anchors (0, 1) to (1, 1) and pivot (0.5, 1), so the full-width strip hangs
    // from the top edge.
    const float edge = settings->dummyContainer.bannerPosition == BannerPosition::Top ? 1.0f : 0.0f;
    banner->SetAnchors({0, edge}, {1, edge});
    banner->SetPivot({0.5f, edge});
    banner->SetAnchoredPosition({0, 0});
}

void AdsDummyController::SetActive(const engine::ObjectRef& panel, bool active) {
    if (engine::SceneObject* o = panel.Get()) o->SetActive(active);
}

void AdsDummyController::CloseInterstitialButton() {
    if (onInterstitialClosed) onInterstitialClosed();
}

void AdsDummyController::GetRewardButton() {
    if (onRewardedVideoClosed) onRewardedVideoClosed(true);
}

void AdsDummyController::CloseRewardedVideoButton() {
    if (onRewardedVideoClosed) onRewardedVideoClosed(false);
}

}  // namespace Zandrel
