// The store catalogue reader on any text, over a small skin library and
// pictures that need no files: it never crashes, and what it keeps holds.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "store/StoreCatalogueFile.h"
#include "theme/SkinLibrary.h"

namespace {

// Built on the first call and kept for the whole process, so each input is read against the same
// skins and the returned reference stays good.
const SkinLibrary& Skins() {
    static const SkinLibrary skins = BuildSkinLibrary(ParseSkinFile(R"({
      "templates": {"ball": {"mesh": "sphere", "components": {"BallSkin": {}}},
                    "splash": {"components": {"ParticleEffect": {}}}},
      "ballSkins": {
        "classic": {"ballObject": "ball", "splashParticleObject": "splash"},
        "candy": {"ballObject": "ball", "splashParticleObject": "splash"}},
      "environments": {"meadow": {"children": [{"name": "Side"}], "components": {"EnvironmentSkin": {
        "leftEnvironment": "Side", "topEnvironment": "Side", "rightEnvironment": "Side", "bottomEnvironment": "Side",
        "leftPropParent": "Side", "rightPropParent": "Side", "topPropParent": "Side", "bottomPropParent": "Side",
        "bigPropAmountMinMax": [0, 0], "smallPropAmountMinMax": [0, 0]}}}}
    })", "skins.json"));
    return skins;
}

// The path's length decides the outcome, so the input text itself can reach both: "a.png" has 5
// characters and fails with an error, "ab.png" has 6 and gets a texture, as does an empty path.
Zandrel::UI::ProductPicture Picture(const std::string& path, std::string& error) {
    if (path.size() % 2) {
        error = "odd";
        return nullptr;
    }
    return std::make_shared<engine::Texture2D>(2, 2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink(nullptr);
    // Builds the static library up front, so the first input doesn't bear its cost.
    Skins();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto catalogue = Zandrel::UI::ParseStoreCatalogue(
        std::string_view(reinterpret_cast<const char*>(data), size), "store.json", Skins(), Picture);
    // Starts empty for each input; with ids 3 and 3, the second insert reports false and the run
    // aborts.
    std::set<int> ids;
    for (const auto& product : catalogue.database->Products()) {
        // Every product kept has a unique id and both pictures.
        if (!product || !ids.insert(product->id).second || !product->UnlockedIcon() || !product->LockedIcon())
            std::abort();
    }
    // The result is dropped: the call only has to survive whatever products were kept, even none.
    catalogue.database->GetPagesAmountPerProducts();
    engine::Log::ClearCaptured();
    return 0;
}
