#pragma once
// The advert settings file (content/ads.json) read into AdsData. Fields keep
// the names of AdsData; modules and banner edges are written by name
// ("Dummy", "Top"). Problems are logged with the file, the place and what is
// wrong; the field keeps its default and reading carries on.

#include <memory>
#include <string>
#include <string_view>

#include "framework/ads/AdsData.h"

namespace Zandrel {

struct AdsDataFile {
    std::shared_ptr<const AdsData> settings;  // the defaults where the file is unusable
    int problems = 0;                         // lines logged while reading
};

// `fileName` names the file in log lines.
AdsDataFile ParseAdsData(std::string_view text, const std::string& fileName);
AdsDataFile LoadAdsData(const std::string& path);

}  // namespace Zandrel
