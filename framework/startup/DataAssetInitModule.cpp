/*
 * Calls Init on each listed asset in order, logging unusable entries without stopping the rest.
 */
#include "framework/startup/DataAssetInitModule.h"

#include "engine/core/Log.h"

namespace Zandrel {

void DataAssetInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    for (const std::shared_ptr<DataAsset>& asset : initObjects) {
        if (!asset) {
            engine::Log::Error("[Initialiser]: Scriptable object can't be null!");
            continue;
        }
        // DataAsset and IInitialized are unrelated types, so a runtime cross-cast is used to find
        // an asset that derives from both.
        auto* initialized = dynamic_cast<IInitialized*>(asset.get());
        if (!initialized) {
            engine::Log::Error("[Initialiser]: Object " + asset->name + " should implement IInitialized interface!");
            continue;
        }
        initialized->Init();
    }
}

}  // namespace Zandrel
