/*
 * Switches the placeholder panels on and off, places and slides the banner, and turns button
 * presses into callbacks. A button hides nothing itself: it reports to the handler, which then
 * calls the matching Close method. The banner's slide is kept in bannerSlide so that a new show, a
 * hide or the component's end can stop it.
 */
#include "framework/ads/dummy/AdsDummyController.h"

#include "framework/access/Accessibility.h"
#include "framework/tween/KillIfRunning.h"
#include "framework/tween/Tween.h"
#include "framework/tween/UiTweens.h"

namespace Zandrel {

void AdsDummyController::Init(std::shared_ptr<const AdsData> settings) {
    engine::RectTransform* banner = bannerRectTransform.Get();
    if (!banner || !settings) return;
    // Anchors and pivot share this value, so at offset zero the banner lies flush inside its edge,
    // top or bottom.
    const float edge = settings->dummyContainer.bannerPosition == BannerPosition::Top ? 1.0f : 0.0f;
    banner->SetAnchors({0, edge}, {1, edge});
    banner->SetPivot({0.5f, edge});
    banner->SetAnchoredPosition({0, 0});
}

void AdsDummyController::ShowBanner() {
    // Read before the banner is switched on, or it would never count as arriving. A repeated call
    // leaves a banner already up where it is.
    const bool arriving = !IsBannerShown();
    SetActive(bannerObject, true);
    engine::RectTransform* banner = bannerRectTransform.Get();
    // Without a tween runner (or with reduced motion) it stands in its place at once.
    if (!arriving || !banner || !Tween::instance || Accessibility::ReducedMotion()) return;
    // From just past its edge (its pivot lies on the edge) to its place.
    const float away = banner->Pivot().y > 0.5f ? banner->SizeDelta().y : -banner->SizeDelta().y;
    KillIfRunning(bannerSlide);
    // For a strip 160 high the start is 160 at the top edge and -160 at the bottom, just out of
    // view.
    banner->SetAnchoredPosition({0, away});
    bannerSlide = DOAnchoredPosition(*banner, {0, 0, 0}, BANNER_SLIDE_TIME)->SetEasing(Ease::Type::QuadOut);
}

void AdsDummyController::HideBanner() {
    KillIfRunning(bannerSlide);
    // A slide cut short would leave the banner part of the way in, and a later show without a
    // slide would keep it there.
    if (engine::RectTransform* banner = bannerRectTransform.Get()) banner->SetAnchoredPosition({0, 0});
    SetActive(bannerObject, false);
}

void AdsDummyController::OnDestroy() { KillIfRunning(bannerSlide); }

void AdsDummyController::SetActive(const engine::ObjectRef& panel, bool active) {
    if (engine::SceneObject* o = panel.Get()) o->SetActive(active);
}

void AdsDummyController::CloseInterstitialButton() {
    // Without a handler attached the press does nothing and the panel stays up.
    if (onInterstitialClosed) onInterstitialClosed();
}

void AdsDummyController::GetRewardButton() {
    if (onRewardedVideoClosed) onRewardedVideoClosed(true);
}

void AdsDummyController::CloseRewardedVideoButton() {
    if (onRewardedVideoClosed) onRewardedVideoClosed(false);
}

}  // namespace Zandrel
