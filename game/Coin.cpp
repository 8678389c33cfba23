#include "game/Coin.h"

#include "ui/GameAudioController.h"

void Coin::Init(GridPos cell) {
    collecting = false;
    Place(cell);
}

void Coin::Collect() {
    if (collecting) return;
    collecting = true;
    Hide();
    GameAudioController::PlayPickingCoinAudio();
}
