/*
 * Ties the shared toggle to the bound vibration setting, and takes a place only while the audio
 * controller reports vibration enabled.
 */
#include "framework/settings/SettingsVibrationToggleButton.h"

#include "framework/audio/AudioController.h"

namespace Zandrel {

bool SettingsVibrationToggleButton::IsActive() { return AudioController::IsVibrationModuleEnabled(); }

bool SettingsVibrationToggleButton::ReadSetting() { return setting.Get(); }

void SettingsVibrationToggleButton::WriteSetting(bool on) { setting.Set(on); }

}  // namespace Zandrel
