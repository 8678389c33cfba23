/*
 * Polls the source's colour in LateUpdate and writes only to parts that differ.
 */
#include "ui/TintFollower.h"

#include "engine/ui/Graphic.h"

void TintFollower::LateUpdate() {
    if (!source) return;
    const engine::ColorRGBA tint = source->Color();
    for (engine::Graphic* part : parts)
        if (part->Color() != tint) part->SetColor(tint);
}
