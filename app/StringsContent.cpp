#include "app/StringsContent.h"

#include "engine/locale/Strings.h"
#include "framework/content/StringsFile.h"

namespace app {

std::shared_ptr<const engine::StringCatalogue> LoadStringsContent(const Options& options) {
    const std::string dir =
        ContentDir(options) + "/strings";
    return std::make_shared<const engine::StringCatalogue>(Zandrel::ReadStringsDirectory(dir).catalogue);
}

void EnsureStrings() {
    if (engine::Strings::Installed()) return;
    // Read once per process: every run after the first finds them here.
    static const std::shared_ptr<const engine::StringCatalogue> shipped = LoadStringsContent(Options{});
    engine::Strings::Install(shipped);
}

}  // namespace app
