/*
 * Reads the advert settings by laying the file over a default AdsData. ParseAdsData and
 * LoadAdsData differ only in where the text comes from; both pass the parsed document to Read,
 * which goes through it section by section. One ContentReader serves the whole run, so its problem
 * count covers the parsing as well as the fields. A section that is absent leaves its part of the
 * defaults as it was.
 */
#include "framework/ads/AdsDataFile.h"

#include <optional>

#include "framework/content/ContentReader.h"

namespace Zandrel {
namespace {

using Json = ContentReader::Json;
constexpr const char* PREFIX = "[Ads Content]";
// Indexed by the value of BannerSize, so the order here must follow the enum.
constexpr const char* BANNER_SIZE_NAMES[] = {"Banner", "LargeBanner"};

// Reads an enum written by name. The position of the name in `names` becomes the enum's value:
// "LargeBanner" is at index 1, which is BannerSize::LargeBanner.
template <class Enum, size_t N>
void ReadChoice(ContentReader& r, const Json& obj, const std::string& where, const char* key, Enum& out,
                const char* const (&names)[N]) {
    // Starts from the current value, so a key that is absent or wrong casts back to the default
    // already in `out`.
    int value = static_cast<int>(out);
    r.Choice(obj, where, key, value, names);
    out = static_cast<Enum>(value);
}

void ReadUnits(ContentReader& r, const Json& obj, const std::string& where, const char* key,
               AdsData::NetworkAContainer::AdUnits& out) {
    const Json* units = r.Object(obj, where, key, false);
    if (!units) return;
    // The path of this section, such as networkAContainer.androidUnits, so that log lines name the
    // exact place.
    const std::string at = ContentReader::Join(where, key);
    // A new field needs its key in this list as well as a read of its own below. The same holds
    // for the other OnlyKnown lists.
    r.OnlyKnown(*units, at, {"bannerID", "interstitialID", "rewardedVideoID"});
    r.String(*units, at, "bannerID", out.bannerID);
    r.String(*units, at, "interstitialID", out.interstitialID);
    r.String(*units, at, "rewardedVideoID", out.rewardedVideoID);
}

void ReadNetworkA(ContentReader& r, const Json& doc, AdsData::NetworkAContainer& out) {
    const Json* network = r.Object(doc, "", "networkAContainer", false);
    if (!network) return;
    const std::string at = "networkAContainer";
    r.OnlyKnown(*network, at, {"androidUnits", "desktopUnits", "bannerSize", "bannerPosition", "simulation"});
    ReadUnits(r, *network, at, "androidUnits", out.androidUnits);
    ReadUnits(r, *network, at, "desktopUnits", out.desktopUnits);
    ReadChoice(r, *network, at, "bannerSize", out.bannerSize, BANNER_SIZE_NAMES);
    ReadChoice(r, *network, at, "bannerPosition", out.bannerPosition, BANNER_POSITION_NAMES);
    if (const Json* sim = r.Object(*network, at, "simulation", false)) {
        const std::string s = at + ".simulation";
        r.OnlyKnown(*sim, s, {"initDelay", "loadDelay", "loadFailRate", "adDuration", "seed"});
        // The last two arguments are the range accepted: 0 to 600 seconds for the delays and the
        // duration, and 0 to 1 for the share of loads that fail.
        r.Number(*sim, s, "initDelay", out.simulation.initDelay, 0, 600);
        r.Number(*sim, s, "loadDelay", out.simulation.loadDelay, 0, 600);
        r.Number(*sim, s, "loadFailRate", out.simulation.loadFailRate, 0, 1);
        r.Number(*sim, s, "adDuration", out.simulation.adDuration, 0, 600);
        // The field is an int32_t, so the upper bound is the largest value it can hold.
        r.Integer(*sim, s, "seed", out.simulation.seed, 0, INT32_MAX);
    }
}

// `read` is empty when the document could not be read or parsed; the result then carries the
// untouched defaults and never a null pointer.
AdsDataFile Read(ContentReader& r, const std::optional<Json>& read) {
    auto data = std::make_shared<AdsData>();
    if (read) {
        const Json& doc = *read;
        r.OnlyKnown(doc, "",
                    {"bannerType", "interstitialType", "rewardedVideoType", "networkAContainer", "gdprContainer",
                     "dummyContainer", "adsFrequency", "testMode", "systemLogs"});
        ReadChoice(r, doc, "", "bannerType", data->bannerType, ADVERTISING_MODULE_NAMES);
        ReadChoice(r, doc, "", "interstitialType", data->interstitialType, ADVERTISING_MODULE_NAMES);
        ReadChoice(r, doc, "", "rewardedVideoType", data->rewardedVideoType, ADVERTISING_MODULE_NAMES);
        ReadNetworkA(r, doc, data->networkAContainer);
        if (const Json* gdpr = r.Object(doc, "", "gdprContainer", false)) {
            r.OnlyKnown(*gdpr, "gdprContainer", {"enableGDPR", "privacyLink", "termsOfUseLink"});
            r.Flag(*gdpr, "gdprContainer", "enableGDPR", data->gdprContainer.enableGDPR);
            r.String(*gdpr, "gdprContainer", "privacyLink", data->gdprContainer.privacyLink);
            r.String(*gdpr, "gdprContainer", "termsOfUseLink", data->gdprContainer.termsOfUseLink);
        }
        if (const Json* dummy = r.Object(doc, "", "dummyContainer", false)) {
            r.OnlyKnown(*dummy, "dummyContainer", {"bannerPosition"});
            ReadChoice(r, *dummy, "dummyContainer", "bannerPosition", data->dummyContainer.bannerPosition,
                       BANNER_POSITION_NAMES);
        }
        if (const Json* frequency = r.Object(doc, "", "adsFrequency", false)) {
            r.OnlyKnown(*frequency, "adsFrequency", {"insterstitialFirstDelay", "interstitialShowingDelay"});
            // Files must spell this key exactly as the field is spelled; the other spelling is not
            // in the list of known keys. The bound is one day in seconds.
            r.Number(*frequency, "adsFrequency", "insterstitialFirstDelay",
                     data->adsFrequency.insterstitialFirstDelay, 0, 86400);
            r.Number(*frequency, "adsFrequency", "interstitialShowingDelay",
                     data->adsFrequency.interstitialShowingDelay, 0, 86400);
        }
        r.Flag(doc, "", "testMode", data->testMode);
        r.Flag(doc, "", "systemLogs", data->systemLogs);
    } else {
        r.Error("file", "the default advert settings are used");
    }
    // The count is taken last, after every read has had its chance to add to it. The settings
    // become const here, so those who share them cannot change them.
    return {std::move(data), r.problems};
}

}  // namespace

AdsDataFile ParseAdsData(std::string_view text, const std::string& fileName) {
    ContentReader r(PREFIX, fileName);
    // The document is parsed before Read's body starts, and `r` goes in by reference, so problems
    // in the syntax are in the same count.
    return Read(r, r.ParseDocument(text));
}

AdsDataFile LoadAdsData(const std::string& path) {
    ContentReader r(PREFIX, path);
    return Read(r, r.ReadDocument());
}

}  // namespace Zandrel
