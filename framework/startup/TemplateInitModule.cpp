/*
 * Instantiates the listed templates in order under the start-up object; an empty or unknown name
 * is logged and skipped, so the templates after it are still made.
 */
#include "framework/startup/TemplateInitModule.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "framework/startup/Initialiser.h"

namespace Zandrel {

void TemplateInitModule::CreateComponent(Initialiser& initialiser) {
    for (const std::string& name : templates) {
        if (name.empty() || !engine::Templates::Has(name)) {
            engine::Log::Error("[Initialiser]: Custom prefab can't be null!");
            continue;
        }
        initialiser.scene().Instantiate(name, &initialiser.object());
    }
}

}  // namespace Zandrel
