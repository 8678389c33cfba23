/*
 * Simulates an advertising network on a clock that moves only in Update. Initialize, Load and Show
 * put delayed actions on a list, and Update fires those that are due, which change the state and
 * call the listener. Some answers skip the list: a load before the network is ready, or a show
 * that cannot start, is refused inside the call itself.
 */
#include "framework/ads/network/SimulatedAdsNetwork.h"

#include <algorithm>
#include <utility>

namespace Zandrel {

SimulatedAdsNetwork::SimulatedAdsNetwork(Simulation settings)
    : settings_(settings), random_(static_cast<uint32_t>(settings.seed)) {}

void SimulatedAdsNetwork::Initialize(const Config& /*config*/, Listener listener) {
    listener_ = std::move(listener);
    // A repeated call replaces the listener but does not start a second initialisation.
    if (ready_ || initializing_) return;
    initializing_ = true;
    After(settings_.initDelay, [this] {
        initializing_ = false;
        ready_ = true;
        if (listener_.onInitialized) listener_.onInitialized();
    });
}

void SimulatedAdsNetwork::Load(AdKind kind, const std::string& /*unitId*/, const AdRequest& request) {
    lastRequest_ = request;
    if (!ready_) {
        if (listener_.onLoadFailed) listener_.onLoadFailed(kind, "the network is not ready");
        return;
    }
    KindState& state = State(kind);
    if (state.loading) return;  // one load at a time per kind
    state.loading = true;
    ++state.loadsStarted;
    After(settings_.loadDelay, [this, kind] {
        KindState& s = State(kind);
        s.loading = false;
        // Roll stays below 1, so a rate of 0 never fails and a rate of 1 always does.
        if (Roll() < settings_.loadFailRate) {
            if (listener_.onLoadFailed) listener_.onLoadFailed(kind, "no fill");
            return;
        }
        s.loaded = true;
        if (listener_.onLoaded) listener_.onLoaded(kind);
    });
}

void SimulatedAdsNetwork::Show(AdKind kind) {
    KindState& state = State(kind);
    if (kind == AdKind::Banner) {
        if (!state.loaded) return;
        bannerVisible_ = true;
        if (listener_.onDisplayed) listener_.onDisplayed(kind);
        return;
    }
    if (!state.loaded || showing_) {
        if (listener_.onDisplayFailed) listener_.onDisplayFailed(kind);
        return;
    }
    state.loaded = false;  // a full-screen advert shows once
    showing_ = true;
    showingKind_ = kind;
    // Lets a timer recognise its own show. If show 1 is closed early and show 2 starts, the timer
    // of show 1 still fires, finds id 1 against 2 and leaves show 2 running.
    const uint64_t id = ++showId_;
    if (listener_.onDisplayed) listener_.onDisplayed(kind);
    After(settings_.adDuration, [this, id] {
        if (showing_ && showId_ == id) EndShow(true);
    });
}

void SimulatedAdsNetwork::EndShow(bool watched) {
    // Cleared before the listener runs, so a listener may start another show.
    showing_ = false;
    if (watched && showingKind_ == AdKind::RewardedVideo && listener_.onRewardEarned) listener_.onRewardEarned();
    if (listener_.onHidden) listener_.onHidden(showingKind_);
}

void SimulatedAdsNetwork::CloseShowingAd() {
    if (showing_) EndShow(false);
}

void SimulatedAdsNetwork::DestroyBanner() {
    bannerVisible_ = false;
    State(AdKind::Banner).loaded = false;
}

void SimulatedAdsNetwork::After(double seconds, std::function<void()> fire) {
    // The running order number makes actions due at the same time fire in the order they were
    // scheduled.
    due_.push_back({clock_ + seconds, nextOrder_++, std::move(fire)});
}

// The top 24 of 32 bits divided by 2^24: 2147483648 becomes 8388608 / 16777216 = 0.5.
double SimulatedAdsNetwork::Roll() { return static_cast<double>(random_() >> 8) / 16777216.0; }

void SimulatedAdsNetwork::Update(float unscaledSeconds) {
    clock_ += unscaledSeconds;
    // Earliest first; what fires may schedule more, due now or later.
    for (;;) {
        auto next = std::min_element(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (next == due_.end() || next->at > clock_) return;
        // Moved out and erased before it runs, because the action may add to the list and
        // invalidate the iterator.
        std::function<void()> fire = std::move(next->fire);
        due_.erase(next);
        fire();
    }
}

}  // namespace Zandrel
