#pragma once
// The authored advert settings: which module serves each advert kind, the
// interstitial delays, consent, the placeholder banner's edge and the SDK
// module's advert units. A freshly made AdsData carries the defaults.

#include <cstdint>
#include <string>

#include "framework/ads/AdvertisingModules.h"

namespace Zandrel {

enum class BannerPosition { Bottom = 0, Top = 1 };
inline constexpr const char* BANNER_POSITION_NAMES[] = {"Bottom", "Top"};

struct AdsData {
    // Consent before adverts are set up.
    struct GDPRContainer {
        bool enableGDPR = false;
        std::string privacyLink;
        std::string termsOfUseLink;
    };

    // Seconds.
    struct AdsFrequency {
        float insterstitialFirstDelay = 40;
        float interstitialShowingDelay = 30;
    };

    struct DummyContainer {
        BannerPosition bannerPosition = BannerPosition::Bottom;
    };

    // The SDK module: its advert units per platform, the banner's size and
    // place, and the simulated network that stands in for the SDK where no
    // real one is bound.
    struct NetworkAContainer {
        enum class BannerSize { Banner = 0, LargeBanner = 1 };
        struct AdUnits {
            std::string bannerID;
            std::string interstitialID;
            std::string rewardedVideoID;
        };
        struct Simulation {
            float initDelay = 2;       // seconds until the network is ready
            float loadDelay = 1;       // seconds a load takes
            float loadFailRate = 0;    // share of loads that fail, 0..1
            float adDuration = 5;      // seconds a full-screen advert stays before it closes itself
            int32_t seed = 1;          // of the network's own random source, so runs repeat
        };

        AdUnits androidUnits;  // on a phone
        AdUnits desktopUnits;  // anywhere else
        BannerSize bannerSize = BannerSize::Banner;
        BannerPosition bannerPosition = BannerPosition::Bottom;
        Simulation simulation;
    };

    AdvertisingModules bannerType = AdvertisingModules::Dummy;
    AdvertisingModules interstitialType = AdvertisingModules::Dummy;
    AdvertisingModules rewardedVideoType = AdvertisingModules::Dummy;
    NetworkAContainer networkAContainer;
    GDPRContainer gdprContainer;
    DummyContainer dummyContainer;
    AdsFrequency adsFrequency;
    bool testMode = false;
    bool systemLogs = false;

    bool IsDummyEnabled() const {
        return bannerType == AdvertisingModules::Dummy || interstitialType == AdvertisingModules::Dummy ||
               rewardedVideoType == AdvertisingModules::Dummy;
    }
};

}  // namespace Zandrel
