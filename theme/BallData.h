#pragma once
// The authored record of a ball skin: its visual, its splash effect and the
// palette it gives the board and the background. Shared and read-only.

#include <string>

#include "engine/core/Math.h"

class BallData {
public:
    std::string splashParticleObject;  // template name
    std::string ballObject;            // template name; its root carries a BallSkin
    engine::ColorRGBA paintedCellColor = engine::ColorRGBA::White();
    engine::ColorRGBA backgroundColor = engine::ColorRGBA::White();
    engine::ColorRGBA floorColor = engine::ColorRGBA::White();
    engine::ColorRGBA wallColor = engine::ColorRGBA::White();
    engine::ColorRGBA topColor = engine::ColorRGBA::White();
    engine::ColorGradient backgroundGradient;

    const std::string& SplashParticleObject() const { return splashParticleObject; }
    const std::string& BallObject() const { return ballObject; }
    engine::ColorRGBA PaintedCellColor() const { return paintedCellColor; }
    engine::ColorRGBA BackgroundColor() const { return backgroundColor; }
    engine::ColorRGBA FloorColor() const { return floorColor; }
    engine::ColorRGBA WallColor() const { return wallColor; }
    engine::ColorRGBA TopColor() const { return topColor; }
    const engine::ColorGradient& BackgroundGradient() const { return backgroundGradient; }
};
