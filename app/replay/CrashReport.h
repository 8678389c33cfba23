#pragma once
// What the desktop leaves when it dies of a fatal signal (a crash, or the
// abort of a failed internal check): "crash-<date>-<time>.txt" in the data
// directory (the working directory without one) naming the signal, the
// version and the way the program got there, and beside it
// "crash-<date>-<time>.replay", the session's recording up to that moment,
// which `roller --headless --replay` plays to the same place. Nothing is
// allocated once the signal has come; the program then dies of it as it
// would have. Where there are no signals (the page) it does nothing.

#include <string>

namespace app {

class SessionRecorder;

// Installs the handler for `recorder`'s session; nullptr takes it away.
void InstallCrashReport(const SessionRecorder* recorder, const std::string& dir);

}  // namespace app
