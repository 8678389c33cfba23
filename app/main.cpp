#include <iostream>

#include "app/HeadlessHost.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    // Until the desktop front end lands every run is headless.
    return app::RunHeadless(options, std::cout);
}
