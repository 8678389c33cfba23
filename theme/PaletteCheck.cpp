/*
 * Turns sRGB colours into L*a*b*, measures how far apart two of them look and words a line for
 * each pair that falls short. A colour goes through Linear and ToLab, then CIEDE2000 gives one
 * number that is held against kReadableDifference. PaletteProblems judges colours within one
 * BallData, partly after SimulateColourVision, while GroundProblems takes a ground colour from its
 * caller, such as the one GroundColor reads from an environment's materials. No state is kept
 * between calls.
 */
#include "theme/PaletteCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "theme/BallData.h"
#include "theme/ColorController.h"
#include "theme/EnvironmentSkin.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double degrees) { return degrees * kPi / 180.0; }
double Deg(double radians) { return radians * 180.0 / kPi; }

// Undoes the sRGB curve, because the matrices below work only on linear light. The channel is
// clamped first, so out-of-range input counts as 0 or 1. For example, 0.5 becomes (0.555 /
// 1.055)^2.4, about 0.214.
double Linear(float channel) {
    const double c = engine::Mathf::Clamp01(channel);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Cube root above (6/29)^3, about 0.0089, and a straight line below it that meets the curve in
// value and slope, so near-black colours avoid the root's steep start. At 0 it gives 4/29, which
// makes L exactly 0 in ToLab.
double LabF(double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

// The hue angle in degrees, 0 to 360; 0 for a grey.
double Hue(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = Deg(std::atan2(b, a));
    // atan2 answers from -180 to 180, so -90 becomes 270.
    return h < 0 ? h + 360 : h;
}

}  // namespace

Lab ToLab(engine::ColorRGBA c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    // sRGB to XYZ, relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
    // Equal fx, fy and fz cancel in a and b, which leaves a grey; white has all three near 1 and
    // so L near 100.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double CIEDE2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for dull colours: g is near 0.5 for greys, about 0.146 at a mean chroma
    // of 25 and near 0 for vivid colours. Since a changes and b does not, chroma and hue are
    // worked out again from a1 and a2.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
    const double hp1 = Hue(x.b, a1), hp2 = Hue(y.b, a2);

    const double dL = y.L - x.L;
    const double dC = cp2 - cp1;
    double dh = 0;
    // The hue difference goes the short way round the circle: 350 to 10 is first -340, then 20. A
    // grey has no hue, so the difference stays 0 when either chroma is 0.
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    // A chord length rather than an angle, so it can be weighed together with dL and dC.
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Rad(dh / 2));

    const double lMean = (x.L + y.L) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    double hMean = hp1 + hp2;
    // The mean hue also takes the short way: 350 and 10 give (360 - 360) / 2 = 0, not 180, and 300
    // and 20 give (320 + 360) / 2 = 340. With a grey its hue is 0, so the sum is already the other
    // colour's hue.
    if (cp1 * cp2 != 0) {
        if (std::fabs(hp1 - hp2) <= 180) hMean /= 2;
        else hMean = hp1 + hp2 < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Rad(hMean - 30)) + 0.24 * std::cos(Rad(2 * hMean)) +
                     0.32 * std::cos(Rad(3 * hMean + 6)) - 0.20 * std::cos(Rad(4 * hMean - 63));
    // Strongest at hue 275, in the blues, and fading within some tens of degrees; there rt ties
    // chroma and hue differences together.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Rad(2 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    // rt stays between -2 and 2, so the mixed term cannot outweigh c * c + h * h and the root
    // never gets a truly negative sum.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double ColorDifference(engine::ColorRGBA x, engine::ColorRGBA y) { return CIEDE2000(ToLab(x), ToLab(y)); }

const char* ColourVisionName(ColourVision vision) {
    switch (vision) {
        case ColourVision::Protanopia: return "protanopia";
        case ColourVision::Deuteranopia: return "deuteranopia";
        case ColourVision::Tritanopia: return "tritanopia";
    }
    return "?";
}

engine::ColorRGBA SimulateColourVision(engine::ColorRGBA c, ColourVision vision) {
    // Rows give linear red, green and blue from linear red, green and blue (severity 1).
    static constexpr double kMatrices[3][3][3] = {
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
    };
    // The enum value picks the matrix, so ColourVision and kMatrices must keep the same order.
    const auto& m = kMatrices[static_cast<int>(vision)];
    const double in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    float out[3];
    for (int i = 0; i < 3; ++i) {
        // The product can leave the range: pure green gives a red of 1.052583 under protanopia and
        // pure blue gives -0.204868. The result is encoded as sRGB again because ToLab will decode
        // it.
        const double v = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
        out[i] = static_cast<float>(v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
    }
    return {out[0], out[1], out[2], c.a};
}

namespace {

void Compare(std::vector<std::string>& problems, const char* first, engine::ColorRGBA a, const char* second,
             engine::ColorRGBA b) {
    const double d = ColorDifference(a, b);
    // A difference of exactly kReadableDifference passes.
    if (d >= kReadableDifference) return;
    std::ostringstream line;
    line.precision(1);
    line << std::fixed << first << " and " << second << " differ by " << d << ", less than " << kReadableDifference;
    problems.push_back(line.str());
}

}  // namespace

std::vector<std::string> PaletteProblems(const BallData& data) {
    std::vector<std::string> problems;
    auto compare = [&](const char* first, engine::ColorRGBA a, const char* second, engine::ColorRGBA b) {
        Compare(problems, first, a, second, b);
    };
    compare("paintedCellColor", data.PaintedCellColor(), "floorColor", data.FloorColor());
    // Must be read before any later comparison adds a line, so that it speaks for the painted cell
    // and floor pair alone.
    const bool fullColourFails = !problems.empty();
    for (ColourVision vision : {ColourVision::Protanopia, ColourVision::Deuteranopia, ColourVision::Tritanopia}) {
        if (fullColourFails) break;
        const double d = ColorDifference(SimulateColourVision(data.PaintedCellColor(), vision),
                                         SimulateColourVision(data.FloorColor(), vision));
        if (d >= kReadableDifference) continue;
        std::ostringstream line;
        line.precision(1);
        line << std::fixed << "paintedCellColor and floorColor differ by " << d << " under " << ColourVisionName(vision)
             << ", less than " << kReadableDifference;
        problems.push_back(line.str());
    }
    compare("floorColor", data.FloorColor(), "wallColor", data.WallColor());
    if (data.BackgroundGradient().colorKeys.size() < 2)
        problems.push_back("backgroundGradient has " + std::to_string(data.BackgroundGradient().colorKeys.size()) +
                           " keys, 2 or more wanted");
    return problems;
}

std::optional<engine::ColorRGBA> GroundColor(const EnvironmentSkin& skin) {
    std::optional<engine::ColorRGBA> ground;
    float highest = -1e30f;
    for (const engine::ObjectRef& side :
         {skin.leftEnvironment, skin.topEnvironment, skin.rightEnvironment, skin.bottomEnvironment}) {
        if (!side) continue;
        for (engine::Transform* part : side->transform().Children()) {
            const auto* renderer = part->object().GetComponent<engine::MeshRenderer>();
            const engine::Material* material = renderer ? renderer->SharedMaterial().get() : nullptr;
            // Parts without a tint are passed over, so a higher untinted part does not hide a
            // tinted one below it.
            if (!material || !material->HasColor(ColorController::TINT_ID)) continue;
            // A unit cube scaled: its top face is half its height above its middle.
            const float top = part->LocalPosition().y + part->LocalScale().y / 2;
            // On equal heights the first part found wins, in the order left, top, right, bottom.
            if (top <= highest) continue;
            highest = top;
            ground = material->GetColor(ColorController::TINT_ID);
        }
    }
    return ground;
}

std::vector<std::string> GroundProblems(const BallData& data, engine::ColorRGBA ground) {
    std::vector<std::string> problems;
    Compare(problems, "wallColor", data.WallColor(), "the ground", ground);
    Compare(problems, "topColor", data.TopColor(), "the ground", ground);
    return problems;
}
