#pragma once
// Authored data assets that the start-up can hand to its data-asset module,
// and the interface of those that want to be initialised there.

#include <string>

namespace Zandrel {

class DataAsset {
public:
    explicit DataAsset(std::string assetName) : name(std::move(assetName)) {}
    virtual ~DataAsset() = default;
    std::string name;
};

class IInitialized {
public:
    virtual void Init() = 0;

protected:
    ~IInitialized() = default;
};

}  // namespace Zandrel
