/*
 * Turns a JSON document into the ordered list of start-up modules held by ProjectInitSettings.
 * Both entry points, one for text in memory and one for a file, create a ContentReader and give it
 * with the parsed document to Read, which chooses a helper by each entry's "type". That one reader
 * goes through the whole parse, so its problem count, copied into the result at the end, spans the
 * document, its modules and their entries. Audio and ads settings come through LoadAudio and
 * LoadAds, where the caller's hooks take precedence over the files. Without a usable module list,
 * DefaultStartupSettings provides the result.
 */
#include "app/StartupFile.h"

#include <optional>

#include "framework/ads/AdsDataFile.h"
#include "framework/ads/AdsManagerInitModule.h"
#include "framework/ads/dummy/AdsDummyCanvas.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/content/ContentReader.h"
#include "framework/startup/DataAssetInitModule.h"
#include "framework/startup/TemplateInitModule.h"
#include "framework/tween/TweenInitModule.h"

namespace app {
// The modules read here are the framework's.
using namespace Zandrel;

namespace {

using Json = ContentReader::Json;
constexpr const char* PREFIX = "[Startup Content]";

// With contentDir "content", "ads.json" becomes "content/ads.json". An empty contentDir returns
// the name unchanged, since a leading slash would make it an absolute path.
std::string InContent(const StartupContent& content, const std::string& name) {
    return content.contentDir.empty() ? name : content.contentDir + "/" + name;
}

// A hook receives the joined path, the same string the file reader would get; an unset
// std::function tests false and selects the file.
AudioContent LoadAudio(const StartupContent& content, const std::string& name) {
    const std::string path = InContent(content, name);
    return content.loadAudio ? content.loadAudio(path) : LoadAudioContent(path);
}

// Chooses between hook and file as LoadAudio does. Of what LoadAdsData returns, only the settings
// are passed on.
std::shared_ptr<const AdsData> LoadAds(const StartupContent& content, const std::string& name) {
    const std::string path = InContent(content, name);
    return content.loadAds ? content.loadAds(path) : LoadAdsData(path).settings;
}

std::shared_ptr<InitModule> ReadTween(ContentReader& r, const Json& j, const std::string& at) {
    r.OnlyKnown(j, at, {"type", "moduleName", "tweensUpdateCount", "tweensFixedUpdateCount",
                        "tweensLateUpdateCount", "enableSystemLogs"});
    auto module = std::make_shared<TweenInitModule>();
    r.Integer(j, at, "tweensUpdateCount", module->tweensUpdateCount, 0, 100000);
    r.Integer(j, at, "tweensFixedUpdateCount", module->tweensFixedUpdateCount, 0, 100000);
    r.Integer(j, at, "tweensLateUpdateCount", module->tweensLateUpdateCount, 0, 100000);
    r.Flag(j, at, "enableSystemLogs", module->enableSystemLogs);
    return module;
}

std::shared_ptr<InitModule> ReadAudio(ContentReader& r, const Json& j, const std::string& at,
                                      const StartupContent& content) {
    r.OnlyKnown(j, at, {"type", "moduleName", "audioSettings", "playRandomMusik"});
    std::string file = "audio.json";
    // `file` already holds the usual name, so the key is needed only to point at another settings
    // file.
    r.String(j, at, "audioSettings", file);
    auto module = std::make_shared<AudioControllerInitModule>();
    const AudioContent audio = LoadAudio(content, file);
    module->audioSettings = audio.audioSettings;
    module->playRandomMusik = audio.playRandomMusik;
    // Read after the audio file's value has been copied in, so the start-up file wins: true in the
    // audio settings and false here gives false.
    r.Flag(j, at, "playRandomMusik", module->playRandomMusik);
    return module;
}

std::shared_ptr<InitModule> ReadAds(ContentReader& r, const Json& j, const std::string& at,
                                    const StartupContent& content) {
    r.OnlyKnown(j, at, {"type", "moduleName", "settings", "dummyCanvasTemplate", "loadAdOnStart"});
    std::string file = "ads.json";
    r.String(j, at, "settings", file);
    auto module = std::make_shared<AdsManagerInitModule>();
    module->settings = LoadAds(content, file);
    // Set before the key is read, so that an authored template name replaces it; the other order
    // would undo the authored one.
    module->dummyCanvasTemplate = ADS_DUMMY_CANVAS_TEMPLATE;
    r.String(j, at, "dummyCanvasTemplate", module->dummyCanvasTemplate);
    r.Flag(j, at, "loadAdOnStart", module->loadAdOnStart);
    return module;
}

// The names of an array of texts; an entry of another kind is logged and kept as missing ("").
std::vector<std::string> ReadNames(ContentReader& r, const Json& j, const std::string& at, const char* key) {
    std::vector<std::string> names;
    const Json* list = r.Array(j, at, key, true);
    if (!list) return names;
    const std::string where = ContentReader::Join(at, key);
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].is_string()) {
            names.push_back((*list)[i].get<std::string>());
        } else {
            r.Error(ContentReader::Index(where, i), "expected a name, got " + (*list)[i].dump() + "; kept as missing");
            // The placeholder keeps positions intact: ["A", 5, "C"] becomes "A", "", "C", so index
            // 2 still means "C" in later messages and in the module's list.
            names.emplace_back();
        }
    }
    return names;
}

std::shared_ptr<InitModule> ReadTemplates(ContentReader& r, const Json& j, const std::string& at) {
    r.OnlyKnown(j, at, {"type", "moduleName", "templates"});
    auto module = std::make_shared<TemplateInitModule>();
    r.String(j, at, "moduleName", module->moduleName);
    // Missing names stay in the list: the start-up reports them when it runs.
    module->templates = ReadNames(r, j, at, "templates");
    return module;
}

std::shared_ptr<InitModule> ReadDataAssets(ContentReader& r, const Json& j, const std::string& at,
                                           const StartupContent& content) {
    r.OnlyKnown(j, at, {"type", "moduleName", "initObjects"});
    auto module = std::make_shared<DataAssetInitModule>();
    r.String(j, at, "moduleName", module->moduleName);
    const std::vector<std::string> names = ReadNames(r, j, at, "initObjects");
    for (size_t i = 0; i < names.size(); ++i) {
        // An empty name is never looked up. Without a findDataAsset hook every other name counts
        // as not found and is logged below.
        std::shared_ptr<DataAsset> asset =
            names[i].empty() || !content.findDataAsset ? nullptr : content.findDataAsset(names[i]);
        // Empty names are passed over here because ReadNames has already logged an entry that was
        // not text; a second line would report the same entry twice.
        if (!asset && !names[i].empty())
            r.Error(ContentReader::Index(at + ".initObjects", i), "no data asset named \"" + names[i] + "\"");
        // A null asset is added too, so initObjects keeps the length and order of the authored
        // list.
        module->initObjects.push_back(std::move(asset));
    }
    return module;
}

// Falls back to the standard modules only when there is no list at all. A list whose entries are
// all left out still gives settings, with no modules in them.
StartupFile Read(ContentReader& r, const std::optional<Json>& read, const StartupContent& content) {
    const Json* list = read ? r.Array(*read, "", "initModules", true) : nullptr;
    if (!list) {
        r.Error("file", "the standard start-up modules are used");
        return {DefaultStartupSettings(content), r.problems};
    }
    // A list that is not null means `read` holds a document, so dereferencing it is valid from
    // here on.
    r.OnlyKnown(*read, "", {"initModules"});
    auto settings = std::make_shared<ProjectInitSettings>();
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = ContentReader::Index("initModules", i);
        const Json& j = (*list)[i];
        // The order of the tests matters: j is const, and operator[] on a const JSON object
        // requires the key to exist, so contains() has to come first.
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            r.Error(at, "expected an object with a \"type\"; module left out");
            continue;
        }
        const std::string type = j["type"].get<std::string>();
        std::shared_ptr<InitModule> module;
        if (type == "Tween")
            module = ReadTween(r, j, at);
        else if (type == "Audio Controller")
            module = ReadAudio(r, j, at, content);
        else if (type == "Ads Manager")
            module = ReadAds(r, j, at, content);
        else if (type == "Templates")
            module = ReadTemplates(r, j, at);
        else if (type == "Data Assets")
            module = ReadDataAssets(r, j, at, content);
        else
            r.Error(at + ".type", "\"" + type +
                                      "\" is not a module (Tween, Audio Controller, Ads Manager, Templates, Data "
                                      "Assets); module left out");
        // Null only for an unknown type, as each helper returns a module it has made. The modules
        // that remain keep the order of the file, while `at` counts positions in the file,
        // including entries left out.
        if (module) settings->initModules.push_back(std::move(module));
    }
    return {std::move(settings), r.problems};
}

}  // namespace

// Adds the tween, audio and ads modules in that order. The settings go through the same hooks as
// authored modules, so a caller that replaces the loaders also controls what the fallback reads.
std::shared_ptr<ProjectInitSettings> DefaultStartupSettings(const StartupContent& content) {
    auto settings = std::make_shared<ProjectInitSettings>();
    settings->initModules.push_back(std::make_shared<TweenInitModule>());
    auto audio = std::make_shared<AudioControllerInitModule>();
    const AudioContent sounds = LoadAudio(content, "audio.json");
    audio->audioSettings = sounds.audioSettings;
    audio->playRandomMusik = sounds.playRandomMusik;
    settings->initModules.push_back(audio);
    auto ads = std::make_shared<AdsManagerInitModule>();
    ads->settings = LoadAds(content, "ads.json");
    ads->dummyCanvasTemplate = ADS_DUMMY_CANVAS_TEMPLATE;
    settings->initModules.push_back(ads);
    return settings;
}

StartupFile ParseStartupSettings(std::string_view text, const std::string& fileName, const StartupContent& content) {
    ContentReader r(PREFIX, fileName);
    // The document is parsed before Read's body runs, and on the same reader, so problems found
    // while parsing are in the count that Read returns.
    return Read(r, r.ParseDocument(text), content);
}

// The path serves both for opening the file and for naming it in the log; contentDir is not put in
// front of it, as that applies to the settings files the modules name.
StartupFile LoadStartupSettings(const std::string& path, const StartupContent& content) {
    ContentReader r(PREFIX, path);
    return Read(r, r.ReadDocument(), content);
}

}  // namespace app
