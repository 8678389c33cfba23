/*
 * Ties one SessionRecorder to the life of a windowed session through the host's hooks. beforeLoad
 * makes the recorder and hands it to the crash handler, and onEnd finishes it and takes the
 * handler away. The hooks capture this object, so it must outlive them.
 */
#include "app/replay/LiveRecording.h"

#include "app/StateDump.h"
#include "app/replay/CrashReport.h"
#include "engine/storage/PersistentData.h"

namespace app {

engine::HostHooks LiveRecording::Hooks() {
    engine::HostHooks hooks;
    hooks.beforeLoad = [this] {
        recorder_ = std::make_unique<SessionRecorder>(StartingHeader(options_, host_));
        if (!options_.record.empty()) recorder_->StreamTo(options_.record);
        InstallCrashReport(recorder_.get(), engine::PersistentData::Directory());
    };
    hooks.onFed = [this](const engine::HostEvent& e) {
        if (recorder_) recorder_->Fed(e);
    };
    hooks.onToggleRecording = [this](engine::Scene& scene) {
        if (recorder_) recorder_->Toggle(scene, vibrationsDumped_, engine::PersistentData::Directory());
    };
    hooks.onEnd = [this](engine::Scene& scene) {
        if (!recorder_) return;
        recorder_->Finish(scene, vibrationsDumped_);
        InstallCrashReport(nullptr, {});
    };
    return hooks;
}

// Works without a recorder too, with a plain dump. Both ways pass the same vibrationsDumped_ that
// the other hooks use.
std::string LiveRecording::Dump(engine::Scene& scene) {
    return recorder_ ? recorder_->Dump(scene, vibrationsDumped_) : DumpText(scene, vibrationsDumped_);
}

std::optional<std::string> LiveRecording::Snapshot(engine::Scene& scene) {
    if (!recorder_) return std::nullopt;
    return recorder_->Snapshot(scene, vibrationsDumped_);
}

}  // namespace app
