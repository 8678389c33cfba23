#pragma once
// An advertising network simulated in-process, driven by the game's frames:
// it becomes ready after `initDelay`, each load takes `loadDelay` and fails
// at `loadFailRate` (from its own seeded random source, so runs repeat), and
// a full-screen advert closes by itself after `adDuration`, a rewarded one
// paying out first. Nothing is drawn. Tests and scripts steer it through
// SetLoadFailRate and CloseShowingAd.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "framework/ads/network/AdsSdk.h"

namespace Zandrel {

class SimulatedAdsNetwork : public AdsSdk {
public:
    using Simulation = AdsData::NetworkAContainer::Simulation;

    explicit SimulatedAdsNetwork(Simulation settings);

    void Initialize(const Config& config, Listener listener) override;
    void Load(AdKind kind, const std::string& unitId, const AdRequest& request) override;
    bool IsLoaded(AdKind kind) const override { return State(kind).loaded; }
    void Show(AdKind kind) override;
    void HideBanner() override { bannerVisible_ = false; }
    void DestroyBanner() override;
    bool IsBannerVisible() const override { return bannerVisible_; }
    void Update(float unscaledSeconds) override;

    void SetLoadFailRate(float rate) { settings_.loadFailRate = rate; }
    // The player closes the full-screen advert before its end: no reward.
    void CloseShowingAd();
    bool IsShowing(AdKind kind) const { return showing_ && showingKind_ == kind; }
    bool IsReady() const { return ready_; }
    const AdRequest& LastRequest() const { return lastRequest_; }
    int LoadsStarted(AdKind kind) const { return State(kind).loadsStarted; }

private:
    struct KindState {
        bool loaded = false;
        bool loading = false;
        int loadsStarted = 0;
    };
    struct Due {
        double at;
        uint64_t order;
        std::function<void()> fire;
    };

    KindState& State(AdKind kind) { return kinds_[static_cast<size_t>(kind)]; }
    const KindState& State(AdKind kind) const { return kinds_[static_cast<size_t>(kind)]; }
    void After(double seconds, std::function<void()> fire);
    // Uniform in [0, 1), the same on every standard library.
    double Roll();
    void EndShow(bool watched);

    Simulation settings_;
    Listener listener_;
    std::mt19937 random_;
    std::array<KindState, 3> kinds_{};
    std::vector<Due> due_;
    AdRequest lastRequest_;
    double clock_ = 0;
    uint64_t nextOrder_ = 0;
    uint64_t showId_ = 0;
    AdKind showingKind_ = AdKind::Interstitial;
    bool showing_ = false;
    bool initializing_ = false;
    bool ready_ = false;
    bool bannerVisible_ = false;
};

}  // namespace Zandrel
