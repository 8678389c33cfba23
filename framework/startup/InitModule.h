#pragma once
// One authored start-up module: creates or initialises one service on the
// start-up object. Modules are shared data, run once per run by
// ProjectInitSettings in the authored order.

#include <memory>
#include <string>

namespace Zandrel {

class Initialiser;

class InitModule : public std::enable_shared_from_this<InitModule> {
public:
    explicit InitModule(std::string name = "Default Module") : moduleName(std::move(name)) {}
    InitModule(const InitModule&) = delete;
    InitModule& operator=(const InitModule&) = delete;
    virtual ~InitModule() = default;

    // A label for the authoring tools and the start-up file.
    std::string moduleName;

    virtual void CreateComponent(Initialiser& initialiser) = 0;
};

}  // namespace Zandrel
