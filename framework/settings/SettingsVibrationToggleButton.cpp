/*
 * Routes the switch's reads and writes through one BoundSetting shared by all buttons of this
 * class, which BindSetting connects to outside accessors.
 */
#include "framework/settings/SettingsVibrationToggleButton.h"

#include "framework/BoundSetting.h"
#include "framework/audio/AudioController.h"

namespace Zandrel {
namespace {

// Built on first use, so binding works even during static initialisation elsewhere.
BoundSetting<bool>& Setting() {
    static BoundSetting<bool> setting(true);
    return setting;
}

}  // namespace

void SettingsVibrationToggleButton::BindSetting(std::function<bool()> get, std::function<void(bool)> set) {
    Setting().Bind(std::move(get), std::move(set));
}

bool SettingsVibrationToggleButton::IsActive() { return AudioController::IsVibrationModuleEnabled(); }

bool SettingsVibrationToggleButton::ReadSetting() { return Setting().Get(); }

void SettingsVibrationToggleButton::WriteSetting(bool on) { Setting().Set(on); }

}  // namespace Zandrel
