#pragma once
// The authored areas of the game scene, one builder each. BuildGameScene
// calls them in this order; each file is what an author would set up in
// one corner of the editor.

#include <memory>

namespace engine {
class Material;
class Scene;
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

// Services the scene's objects need from their first frame (the tween runner).
void BuildServices(engine::Scene& scene);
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
// Palette, background and the store, whose first product is the first ball skin.
void BuildTheme(engine::Scene& scene, const BoardMaterials& materials, const SkinLibrary& skins);
// The canvas with the full-screen swipe area, the UI hub and the game's
// screens; the HUD's developer panel shows only with `devPanel`.
void BuildUI(engine::Scene& scene, bool devPanel);
// Game flow over the level database.
void BuildGameFlow(engine::Scene& scene, std::shared_ptr<const RollerLevelDatabase> levels);

// Names shared between the builders.
inline constexpr const char* kWallTemplate = "Wall";
inline constexpr const char* kPaintedCellTemplate = "Painted Cell";
inline constexpr const char* kCoinTemplate = "Coin";
inline constexpr const char* kKeyTemplate = "Key";
inline constexpr int kDefaultBallSkinId = 1;

}  // namespace app::scene
