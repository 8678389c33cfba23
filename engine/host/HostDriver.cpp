/*
 * Carries out one HostEvent at a time and reports it through onFed. Frames, screen changes, time
 * away, dumps and marks end in the first switch. Input goes on to the second, where focus and
 * minimising set the two flags behind Paused() and other actions go to the router. Pause() and
 * Resume() run only when an event changes what Paused() answers.
 */
#include "engine/host/HostDriver.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Screen.h"
#include "engine/host/StateFingerprint.h"
#include "engine/platform/Platform.h"

namespace engine {

InputRouter::HostAction HostDriver::Apply(const HostEvent& event) {
    switch (event.kind) {
        case HostEvent::Kind::Frame: {
            host_.Frame(event.seconds);
            // Taken after the frame, so it describes the state the frame left. It walks the scene,
            // so it is worked out only when someone listens.
            if (onFed) Fed(HostEvent::Frame(event.seconds, static_cast<uint8_t>(StateFingerprint(host_.GetScene()))));
            return InputRouter::HostAction::None;
        }
        case HostEvent::Kind::Screen:
            Platform::Current().SetScreenSize(event.width, event.height);
            if (event.dpi > 0) Screen::SetDpi(event.dpi);
            // Reports the values read back, not those asked for: an event with dpi 0 is recorded
            // with the dpi in force.
            Fed(HostEvent::Screen(Platform::Current().ScreenWidth(), Platform::Current().ScreenHeight(), Screen::Dpi()));
            return InputRouter::HostAction::None;
        case HostEvent::Kind::Away:
            Platform::Current().AdvanceClock(event.seconds);
            Fed(event);
            return InputRouter::HostAction::None;
        case HostEvent::Kind::Dump:
        case HostEvent::Kind::Mark: Fed(event); return InputRouter::HostAction::None;
        case HostEvent::Kind::Input: break;
    }

    const InputEvent& in = event.input;
    // Read before the flags change. A window minimised and then unfocused pauses once, and resumes
    // only when both are undone.
    const bool wasPaused = Paused();
    switch (in.action) {
        case InputAction::Quit: return InputRouter::HostAction::Quit;
        case InputAction::FocusLost:
        case InputAction::FocusGained:
            Fed(event);
            if (focused_ == (in.action == InputAction::FocusGained)) break;
            focused_ = in.action == InputAction::FocusGained;
            host_.GetEngine().SetApplicationFocus(focused_);
            break;
        case InputAction::Minimized:
        case InputAction::Restored:
            Fed(event);
            minimized_ = in.action == InputAction::Minimized;
            break;
        default:
            // While away nothing reaches the game but the way back.
            if (Paused()) return InputRouter::HostAction::None;
            if (IsRecordedInput(in.action)) Fed(event);
            return router_.Handle(in);
    }
    if (!wasPaused && Paused()) Pause();
    if (wasPaused && !Paused()) Resume();
    return InputRouter::HostAction::None;
}

void HostDriver::Pause() {
    AudioMixer::SetPaused(true);
    if (wallClock) awaySince_ = wallClock();
    if (onPause) onPause(true);
}

void HostDriver::Resume() {
    AudioMixer::SetPaused(false);
    // Passing through Apply records the time away, after the event that ended the pause. A clock
    // that went backwards counts as 0.
    if (wallClock) Apply(HostEvent::Away(FrameClock::ToMicroseconds(std::max(0.0, wallClock() - awaySince_))));
    if (onPause) onPause(false);
}

}  // namespace engine
