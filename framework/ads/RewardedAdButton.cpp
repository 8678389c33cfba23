/*
 * Turns a press into either a rewarded advert or a short notice, and fades the button to match.
 * Show and Update both ask IsReady, so the look and the press agree on which module counts. Show
 * switches the notice on and leaves a delayed call in noticeCase to switch it off; HideNotice, a
 * repeated press and OnDestroy cancel that call.
 */
#include "framework/ads/RewardedAdButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ads/AdsManager.h"
#include "framework/tween/KillIfRunning.h"
#include "framework/tween/Tween.h"

namespace Zandrel {

bool RewardedAdButton::IsReady() const {
    return module ? AdsManager::IsRewardBasedVideoLoaded(*module) : AdsManager::IsRewardBasedVideoLoaded();
}

bool RewardedAdButton::Show(AdvertisingHandler::RewardedVideoCallback callback) {
    if (IsReady()) {
        HideNotice();
        if (module)
            AdsManager::ShowRewardBasedVideo(*module, std::move(callback));
        else
            AdsManager::ShowRewardBasedVideo(std::move(callback));
        return true;
    }
    if (!notice) return false;
    notice->SetActive(true);
    // A press while the notice is up restarts its time: pressed at 0 s and again at 2 s, it goes
    // at 4.5 s.
    KillIfRunning(noticeCase);
    const engine::Ref<RewardedAdButton> self(this);
    noticeCase = Tween::DelayedCall(NOTICE_TIME, [self] {
        if (self) self->HideNotice();
    });
    return false;
}

bool RewardedAdButton::IsNoticeShown() const { return notice && notice->ActiveSelf(); }

void RewardedAdButton::HideNotice() {
    KillIfRunning(noticeCase);
    if (notice && notice->ActiveSelf()) notice->SetActive(false);
}

// Set only when it changes: a board at rest stays at rest.
void RewardedAdButton::Update() {
    if (!group) return;
    const float alpha = IsReady() ? 1.0f : NOT_READY_ALPHA;
    if (group->Alpha() != alpha) group->SetAlpha(alpha);
}

void RewardedAdButton::OnDestroy() { KillIfRunning(noticeCase); }

}  // namespace Zandrel
