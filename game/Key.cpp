/*
 * The key is marked collected before its event runs, then hidden.
 */
#include "game/Key.h"

#include "game/GameEvents.h"

void Key::Init(GridPos cell) {
    collected = false;
    Place(cell);
}

void Key::Collect() {
    collected = true;
    GameEvents::Raise(&GameEvents::onKeyCollected);
    Hide();
}
