#include "game/Key.h"

#include "ui/GameAudioController.h"

void Key::Init(GridPos cell) {
    collected = false;
    Place(cell);
}

void Key::Collect() {
    collected = true;
    GameAudioController::PlayPickingKeyAudio();
    Hide();
}
