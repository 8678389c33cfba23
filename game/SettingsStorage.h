#pragma once
// The platform's key-value store as the settings store sees it: texts by
// name. Minimal form until the engine's store lands; then this becomes a thin
// adapter over it.

#include <map>
#include <string>

namespace Zandrel {

class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    // The text stored under `name`, or the empty text when there is none.
    virtual std::string GetString(const std::string& name) const = 0;
    virtual void SetString(const std::string& name, const std::string& value) = 0;
};

// Keeps the texts in memory only: the store of a run with no device storage,
// and of tests.
class MemorySettingsStorage : public SettingsStorage {
public:
    std::string GetString(const std::string& name) const override {
        auto it = values.find(name);
        return it == values.end() ? std::string{} : it->second;
    }
    void SetString(const std::string& name, const std::string& value) override { values[name] = value; }

    std::map<std::string, std::string> values;
};

}  // namespace Zandrel
