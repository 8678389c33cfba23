/*
 * Raises the collected event once per placement; Init makes the coin collectable again.
 */
#include "game/Coin.h"

#include "game/GameEvents.h"

void Coin::Init(GridPos cell) {
    collecting = false;
    Place(cell);
}

void Coin::Collect() {
    if (collecting) return;
    collecting = true;
    Hide();
    GameEvents::Raise(&GameEvents::onCoinCollected);
}
