#pragma once
// The authored start-up modules (content/startup.json) read into
// ProjectInitSettings:
//
//   {"initModules": [
//     {"type": "Tween", "tweensUpdateCount": 300},
//     {"type": "Audio Controller", "audioSettings": "audio.json", "playRandomMusik": false},
//     {"type": "Ads Manager", "settings": "ads.json", "dummyCanvasTemplate": "Ads Dummy Canvas"},
//     {"type": "Templates", "moduleName": "Consent", "templates": ["Consent Window"]},
//     {"type": "Data Assets", "initObjects": ["..."]}]}
//
// Settings files are named relative to the content directory. A module with
// an unknown type is logged and left out; a file that cannot be used at all
// gives the standard modules (tween runner, audio, adverts over the shipped
// settings files), so the game still starts.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ads/AdsData.h"
#include "framework/audio/AudioContent.h"
#include "framework/startup/DataAsset.h"
#include "framework/startup/ProjectInitSettings.h"

namespace app {

struct StartupContent {
    std::string contentDir;
    // How a settings file named by a module is read; by default from contentDir.
    std::function<Zandrel::AudioContent(const std::string& path)> loadAudio;
    std::function<std::shared_ptr<const Zandrel::AdsData>(const std::string& path)> loadAds;
    // The data asset of a name; none leaves the entry missing.
    std::function<std::shared_ptr<Zandrel::DataAsset>(const std::string& name)> findDataAsset;
};

struct StartupFile {
    std::shared_ptr<Zandrel::ProjectInitSettings> settings;  // never null
    int problems = 0;                                        // lines logged while reading
};

// `fileName` names the file in log lines.
StartupFile ParseStartupSettings(std::string_view text, const std::string& fileName, const StartupContent& content);
StartupFile LoadStartupSettings(const std::string& path, const StartupContent& content);
// The standard modules over "audio.json" and "ads.json".
std::shared_ptr<Zandrel::ProjectInitSettings> DefaultStartupSettings(const StartupContent& content);

}  // namespace app
