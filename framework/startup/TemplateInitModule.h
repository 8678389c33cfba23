#pragma once
// A start-up module that makes authored objects which must exist from the
// first frame and outlive scene loads: each template's instance becomes a
// child of the start-up object.

#include <string>
#include <vector>

#include "framework/startup/InitModule.h"

namespace Zandrel {

class TemplateInitModule : public InitModule {
public:
    explicit TemplateInitModule(std::string name = "Templates") : InitModule(std::move(name)) {}

    std::vector<std::string> templates;  // template names, made in order

    void CreateComponent(Initialiser& initialiser) override;
};

}  // namespace Zandrel
