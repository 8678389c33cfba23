#pragma once
// A start-up module that initialises authored data assets once per run.

#include <memory>
#include <string>
#include <vector>

#include "framework/startup/DataAsset.h"
#include "framework/startup/InitModule.h"

namespace Zandrel {

class DataAssetInitModule : public InitModule {
public:
    explicit DataAssetInitModule(std::string name = "Data Assets") : InitModule(std::move(name)) {}

    // Each must provide IInitialized; missing entries are logged and skipped.
    std::vector<std::shared_ptr<DataAsset>> initObjects;

    void CreateComponent(Initialiser& initialiser) override;
};

}  // namespace Zandrel
