#pragma once
// The scene builders of the board side of the game scene (everything below
// the UI and the store), one authored area each; each file is what an
// author would set up in one corner of the editor. BuildBoardScene calls
// them in this order; app/GameScene.cpp adds the store and the screens
// (app/screens) and game flow on top. The game's own tests build the board
// side alone, without the UI.

#include <memory>
#include <string>

namespace engine {
class Material;
class Scene;
class SceneObject;
}  // namespace engine
class PlayerController;
class RollerLevelDatabase;
class SkinLibrary;

namespace app::scene {

// The shared materials of the board; the palette reaches the board through them.
struct BoardMaterials {
    std::shared_ptr<engine::Material> floor, wall, top, paintedCell, coin, key, background;
};
BoardMaterials MakeBoardMaterials();

// Everything below the store and the screens: execution order of the
// board's classes, materials, templates (the skins' among them), camera,
// pools, ball, board and theme, in that order. The services it relies on
// (the tween runner) come from the start-up scene, loaded before it.
void BuildBoardScene(engine::Scene& scene, const SkinLibrary& skins);

// Object templates: the board pieces of the pools "wall" and "paintedCell",
// the pickups of "coins" and "keys", and the skins' templates drawn with
// the board's shared materials.
void RegisterBoardTemplates(const BoardMaterials& materials);
void RegisterPickupTemplates(const BoardMaterials& materials);
void RegisterSkinTemplates(const SkinLibrary& skins, const BoardMaterials& materials);
// The tilted camera looking down at the board.
void BuildCamera(engine::Scene& scene);
// The pool manager with the pools "wall", "paintedCell", "coins" and "keys".
void BuildPools(engine::Scene& scene);
// The ball with its trigger volume; its skin is added when the board starts.
PlayerController* BuildBall(engine::Scene& scene);
// The floor plane and the level board.
void BuildBoard(engine::Scene& scene, PlayerController* ball, const BoardMaterials& materials);
// Palette and background.
void BuildTheme(engine::Scene& scene, const BoardMaterials& materials);
// The skins chosen on the command line, worn once the board has put on the
// store's (empty names: nothing; the names are known to `skins`).
void WearRunSkins(engine::Scene& scene, const SkinLibrary& skins, const std::string& ballSkin,
                  const std::string& environment);
// The canvas with its full-screen swipe area under everything else; returns
// the canvas, on which the screens are built.
engine::SceneObject* BuildTouchArea(engine::Scene& scene);
// Game flow over the level database; built last, as its start sets up the first level.
void BuildGameFlow(engine::Scene& scene, std::shared_ptr<const RollerLevelDatabase> levels);

// Names shared between the builders.
inline constexpr const char* kWallTemplate = "Wall";
inline constexpr const char* kPaintedCellTemplate = "Painted Cell";
inline constexpr const char* kCoinTemplate = "Coin";
inline constexpr const char* kKeyTemplate = "Key";

}  // namespace app::scene
