/*
 * Describes the HUD, the level-complete screen, the settings window, the accessibility options,
 * the sounds and the vibrations as separate JSON sections. DumpUI and DumpAccessibility only read
 * state, while the other two report what is new since the last call: DumpAudio empties the audio
 * controller's record, and DumpVibrations compares the platform's running count with one the
 * caller keeps. A caller must therefore pass the same counter each time.
 */
#include "app/UIStateDump.h"

#include "framework/motion/CountUp.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/locale/Strings.h"
#include "engine/render/Material.h"
#include "engine/storage/Prefs.h"
#include "engine/render/ParticleEffect.h"
#include "framework/access/Accessibility.h"
#include "framework/audio/AudioController.h"
#include "game/LevelController.h"
#include "game/PlayerController.h"
#include "theme/BackgroundWavesBehavior.h"
#include "theme/ColorController.h"
#include "ui/AudioToggle.h"
#include "ui/GameUIController.h"
#include "ui/LevelCompleteUIController.h"
#include "ui/SettingsUIController.h"
#include "ui/VibrationToggle.h"
#include "ui/UIController.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;

// The switch has no default, so a compiler can warn when ButtonState gains a value; the return
// after it covers a value outside the enumeration.
const char* StateName(GameUIController::ButtonState state) {
    switch (state) {
        case GameUIController::ButtonState::Hidden: return "hidden";
        case GameUIController::ButtonState::Shown: return "shown";
        case GameUIController::ButtonState::Opening: return "opening";
        case GameUIController::ButtonState::Open: return "open";
    }
    return "hidden";
}

int KeysLit(const GameUIController& hud) {
    int lit = 0;
    // Sprite and colour must both match: with three active sprites of which one has another tint,
    // the result is 2.
    for (const engine::Image* icon : hud.keys)
        if (icon->Sprite() == hud.activeKeySprite && icon->Color() == hud.activeKeyColor) ++lit;
    return lit;
}

// Accepts a null screen: "open" is then false and the other values are null, so the section has
// the same keys either way.
json LevelComplete(const LevelCompleteUIController* screen) {
    json j;
    j["open"] = screen && screen->IsOpen();
    j["title"] = screen ? json(screen->levelText->GetText()) : json(nullptr);
    j["button_text"] = screen ? json(screen->nextButtonText->GetText()) : json(nullptr);
    j["reward"] = screen ? json(screen->reward) : json(nullptr);  // the coins the level brings
    j["coins_text"] = screen && screen->coinsAmountText ? json(screen->CoinsAmountValue()) : json(nullptr);
    // The x3 offer's amount while it is on screen.
    j["x3"] = screen && screen->IsX3Offered() && screen->x3AmountText ? json(screen->x3AmountText->GetText())
                                                                      : json(nullptr);
    return j;
}

}  // namespace

json DumpUI(const engine::Scene& scene) {
    const GameUIController* hud = UIController::GameUIController();
    if (!hud) return nullptr;
    json j;
    j["level_text"] = hud->levelNumber->GetText();
    j["current_level_text"] = hud->currentLevelText->GetText();
    j["next_level_text"] = hud->nextLevelText->GetText();
    j["progress"] = hud->levelProgressionFill->FillAmount();
    j["keys_lit"] = KeysLit(*hud);
    j["replay"] = StateName(hud->ReplayButtonState());
    j["skip"] = StateName(hud->SkipButtonState());
    j["store_button"] = hud->IsBallsButtonShown() ? "shown" : "hidden";
    j["start_overlay"] = hud->mainMenuButton->object().ActiveInHierarchy();
    // The coins text may be missing from the HUD and then gives null; the other HUD widgets read
    // here must exist.
    j["coins_text"] = hud->coinsText ? json(Zandrel::CountedText(hud->coinsText)) : json(nullptr);
    j["level_complete"] = LevelComplete(UIController::LevelCompleteUIController());
    const auto* settings = scene.FindObjectOfType<SettingsUIController>(true);
    j["settings_open"] = settings && settings->IsWindowOpened();
    const auto* sound = scene.FindObjectOfType<AudioToggle>(true);
    const auto* vibration = scene.FindObjectOfType<VibrationToggle>(true);
    // A switch that is not found reads false, the same as one that is turned off.
    j["settings_switches"] = {{"sound", sound && sound->isActive}, {"vibration", vibration && vibration->isActive}};
    return j;
}

json DumpAccessibility() {
    using Zandrel::Accessibility;
    // Asks whether a setting has been stored, not what it holds: one turned on and later off again
    // still counts as chosen.
    const bool chosen = engine::Prefs::HasKey(Accessibility::COLOUR_BLIND_KEY) ||
                        engine::Prefs::HasKey(Accessibility::REDUCED_MOTION_KEY) ||
                        engine::Prefs::HasKey(Accessibility::LARGE_TEXT_KEY);
    // Reduced motion is tested apart from the stored keys because it can be on without one. In the
    // default language with nothing stored, it alone is enough to bring the section into the dump.
    if (engine::Strings::Language() == engine::Strings::DEFAULT_LANGUAGE && !chosen && !Accessibility::ReducedMotion())
        return nullptr;
    json j;
    j["language"] = engine::Strings::Language();
    j["colour_blind"] = Accessibility::ColourBlind();
    j["reduced_motion"] = Accessibility::ReducedMotion();
    j["large_text"] = Accessibility::LargeText();
    j["text_scale"] = engine::Text::SizeScale();
    const engine::Material* painted = ColorController::PaintedCellMaterial();
    j["painted_pattern"] = painted && painted->MainTexture() != nullptr;
    const auto* waves = Zandrel::BackgroundWavesBehavior::instance;
    j["wave_height"] = waves && waves->backgroundMaterial
                           ? json(waves->backgroundMaterial->GetFloat(Zandrel::BackgroundWavesBehavior::WAVE_HEIGHT_ID))
                           : json(nullptr);
    const PlayerController* ball = LevelController::Ball();
    j["confetti"] = ball && ball->confetti && ball->confetti->IsPlaying();
    return j;
}

json DumpAudio() {
    json played = json::array();
    for (const Zandrel::AudioController::PlayedAudio& p : Zandrel::AudioController::TakePlayedAudio()) {
        // Entries of other types are dropped for good, since TakePlayedAudio has already removed
        // them from the record; music is reported through PlayingMusic instead.
        if (p.type != Zandrel::AudioController::AudioType::Sound) continue;
        json entry;
        entry["clip"] = p.clip;
        entry["volume"] = p.volume;
        entry["pitch"] = p.pitch;
        played.push_back(entry);
    }
    json j;
    j["played"] = played;
    j["music"] = Zandrel::AudioController::PlayingMusic();
    return j;
}

json DumpVibrations(std::size_t& seen) {
    json j = json::array();
    const engine::Platform* platform = &engine::Platform::Current();
    // Only the latest are kept: of more new ones than that, the oldest are gone.
    // A count below `seen` is a platform put in since: all it kept is new.
    const auto& kept = platform->Vibrations();
    const std::size_t count = platform->VibrationCount();
    // With `seen` 10, a count of 13 and 8 kept, 3 are new; with a count of 40 and 16 kept, min(30,
    // 16) gives 16. A count of 2 takes the other branch, where the unsigned subtraction would wrap
    // round.
    const std::size_t fresh = count >= seen ? std::min(count - seen, kept.size()) : kept.size();
    // The newest stand at the end, so the last `fresh` entries are copied, oldest first. `fresh`
    // never exceeds kept.size(), which keeps the start index from wrapping.
    for (std::size_t i = kept.size() - fresh; i < kept.size(); ++i) j.push_back(kept[i]);
    // Assigned, not added, so after a change of platform the counter drops to the new platform's
    // count and the next call compares correctly.
    seen = count;
    return j;
}

}  // namespace app
