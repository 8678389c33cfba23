#pragma once
// The scene builders of the store and the screens, on top of the board side
// (app/scene): the store with its catalogue, the UI hub with the HUD, the
// level-complete canvas and the settings window with the button that opens
// it, the store screens and the game sounds. Every pressable widget's
// object carries a stable name so scripts can tap it.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class UIController;
class GameUIController;
class LevelCompleteUIController;
class SettingsUIController;
namespace Zandrel::UI {
class StoreDatabase;
}
namespace Zandrel {
class SettingsPanel;
}

namespace app::screens {

// The store over its catalogue; it answers the board's question for the
// ball skin to start with.
void BuildStore(engine::Scene& scene, std::shared_ptr<const Zandrel::UI::StoreDatabase> catalogue);
// The UI hub and the game's screens on the swipe area's canvas, then the
// game sounds; the HUD's developer panel shows only with `devPanel`.
void BuildUI(engine::Scene& scene, bool devPanel);

// Sorting orders: the HUD over the swipe area, the windows over the HUD, the
// placeholder adverts over everything of the game (900) and the consent
// window over them.
inline constexpr int kHudSortingOrder = 10;
inline constexpr int kSettingsSortingOrder = 20;
inline constexpr int kLevelCompleteSortingOrder = 30;
inline constexpr int kStoreSortingOrder = 40;
inline constexpr int kChestRoomSortingOrder = 45;
inline constexpr int kConsentSortingOrder = 950;
inline constexpr int kTransitionSortingOrder = 40;

// The width of the HUD's tabs on the right edge (replay, skip), open.
inline constexpr float kPressTabWidth = 250;

// A screen's root canvas (MakeCanvas) that applies the screen-ratio rule on
// every change of the screen's size.
engine::SceneObject* MakeScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);

GameUIController* BuildHud(engine::Scene& scene, bool devPanel);
LevelCompleteUIController* BuildLevelComplete(engine::Scene& scene);
// The window, and its open button under `buttonParent` (the HUD's canvas).
SettingsUIController* BuildSettingsWindow(engine::Scene& scene, engine::SceneObject& buttonParent);
// The settings column with its gear, on the HUD's canvas: the links and the
// consent button the window lacks, and quick sound and vibration switches.
Zandrel::SettingsPanel* BuildSettingsColumn(engine::Scene& scene, engine::SceneObject& canvas);

// The consent window, made once by the start-up (content/startup.json names it).
inline constexpr const char* kConsentWindowTemplate = "Consent Window";
void RegisterConsentWindowTemplate();

// The store screen (opened by the HUD's store button and the F key) and
// the chest room (opened by the level-complete screen).
void BuildStoreScreen(engine::Scene& scene);
void BuildChestRoom(engine::Scene& scene);
// The body of a closed chest.
inline constexpr engine::ColorRGBA kChestWood{0.56f, 0.34f, 0.17f, 1};

// The HUD, the level-complete screen and the settings window, handed to the
// hub, with the store screens they open. The developer panel shows only with `devPanel`.
void BuildGameUI(engine::Scene& scene, UIController& hub, bool devPanel);

}  // namespace app::screens
