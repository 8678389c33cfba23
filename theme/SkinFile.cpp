/*
 * Reads a skin file's JSON into a SkinFile of textures, templates, environments and ball skins,
 * keeping the entries that hold up and reporting the rest. ReadSkins goes through the groups in a
 * fixed order, because nodes look up textures and names are checked against entries already
 * accepted. Below it the readers get a JSON value and its path in the file, which goes into the
 * error messages, and either append to the result or pass failure upwards. The ContentReader
 * gathers the problems of the whole run, and they are copied into the result at the end.
 */
#include "theme/SkinFile.h"

#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "framework/content/ContentReader.h"

namespace {

using Zandrel::ContentReader;
using Json = ContentReader::Json;

constexpr const char* kPrefix = "[Skins]";
// Room enough for any scenery; a typo like 1e9 is caught.
constexpr float kFar = 1000.0f;

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Appends one texture to the result or none: the early returns come before the push_back, so a
// rejected pattern never gets in, and nodes that name it are then refused in ReadNode.
void ReadPattern(ContentReader& r, const Json& j, const std::string& where, SkinFile& out, const std::string& name) {
    // The outcome of OnlyKnown is not tested here or in the other readers, so an unknown key does
    // not by itself drop an entry.
    r.OnlyKnown(j, where, {"pattern", "colors", "repeat", "dotSize", "size"});
    engine::SurfacePattern p;
    std::string kind = "solid";
    r.String(j, where, "pattern", kind);
    const auto parsed = engine::SurfacePattern::ParseKind(kind);
    if (!parsed) {
        std::string known;
        for (std::string_view k : engine::SurfacePattern::KindNames()) known += (known.empty() ? "" : ", ") + std::string(k);
        r.Error(where + ".pattern", Quote(kind) + " is not a pattern (" + known + "); texture left out");
        return;
    }
    p.kind = *parsed;
    if (j.contains("colors")) {
        const Json& list = j["colors"];
        // A given list replaces the pattern's default colours instead of adding to them; without
        // the key the defaults stay.
        p.colors.clear();
        for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
            const auto c = list[i].is_string() ? ContentReader::ParseColor(list[i].get<std::string>()) : std::nullopt;
            if (!c) {
                r.Error(where + ".colors[" + std::to_string(i) + "]", "expected a colour \"#rrggbb\", got " +
                                                                        list[i].dump() + "; texture left out");
                return;
            }
            p.colors.push_back(*c);
        }
        if (!list.is_array()) {
            r.Error(where + ".colors", "expected an array of colours; texture left out");
            return;
        }
    }
    r.Integer(j, where, "repeat", p.repeat, 1, 64);
    r.Number(j, where, "dotSize", p.dotSize, 0.05f, 1.0f);
    r.Integer(j, where, "size", p.size, 4, 1024);
    if (const std::string problem = p.Problem(); !problem.empty()) {
        r.Error(where, problem + "; texture left out");
        return;
    }
    out.textures.push_back({name, p});
}

// Starts from the defaults of TrailSpec and lets the file replace single values. The results of
// the reads are not tested, so a trail comes back in every case and a bad number does not cost the
// ball its trail.
std::optional<TrailSpec> ReadTrail(ContentReader& r, const Json& j, const std::string& where) {
    r.OnlyKnown(j, where, {"time", "width", "color", "minVertexDistance"});
    TrailSpec t;
    r.Number(j, where, "time", t.time, 0.01f, 10.0f);
    r.Number(j, where, "width", t.width, 0.01f, 5.0f);
    r.Color(j, where, "color", t.color);
    r.Number(j, where, "minVertexDistance", t.minVertexDistance, 0.001f, 1.0f);
    return t;
}

BallSkinSpec ReadBallSkin(ContentReader& r, const Json& j, const std::string& where) {
    r.OnlyKnown(j, where, {"shouldRotate", "trail"});
    BallSkinSpec s;
    r.Flag(j, where, "shouldRotate", s.shouldRotate);
    // An empty object and no object differ: "trail": {} gives a trail with default values, while
    // leaving the key out sets none.
    if (const Json* trail = r.Object(j, where, "trail", false)) s.trail = ReadTrail(r, *trail, where + ".trail");
    return s;
}

ParticleSpec ReadParticles(ContentReader& r, const Json& j, const std::string& where) {
    r.OnlyKnown(j, where, {"count", "lifetime", "speed", "size", "gravity", "color", "shape", "fadeOut", "playOnAwake"});
    ParticleSpec p;
    engine::ParticleBurst& b = p.burst;
    r.Integer(j, where, "count", b.count, 0, 500);
    r.Number(j, where, "lifetime", b.lifetime, 0.01f, 10.0f);
    r.Number(j, where, "speed", b.speed, 0.0f, 100.0f);
    r.Number(j, where, "size", b.size, 0.001f, 10.0f);
    r.Number(j, where, "gravity", b.gravity, -100.0f, 100.0f);
    r.Color(j, where, "color", b.color);
    std::string shape;
    if (r.String(j, where, "shape", shape)) {
        if (shape == "sphere") b.shape = engine::ParticleShape::Sphere;
        else if (shape == "hemisphere") b.shape = engine::ParticleShape::Hemisphere;
        else if (shape == "circle") b.shape = engine::ParticleShape::Circle;
        else r.Error(where + ".shape", Quote(shape) + " is not a shape (sphere, hemisphere, circle); kept sphere");
    }
    r.Flag(j, where, "fadeOut", b.fadeOut);
    r.Flag(j, where, "playOnAwake", p.playOnAwake);
    return p;
}

// Reads a half-open count range, such as [5, 10] for 5 to 9. An absent key succeeds and keeps the
// default in `out`; a bad value is reported and leaves it untouched too. [10, 5], [5, 10.0] and
// [5] are all refused.
bool ReadRange(ContentReader& r, const Json& j, const std::string& where, const char* key, IntPair& out) {
    if (!j.contains(key)) return true;
    const Json& v = j[key];
    // The type and length tests come first, so the && chain never reads an element that is missing
    // or not an integer.
    const bool ok = v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer() &&
                    v[0].get<int64_t>() >= 0 && v[1].get<int64_t>() <= 1000 && v[0].get<int64_t>() <= v[1].get<int64_t>();
    if (!ok) {
        r.Error(ContentReader::Join(where, key),
                "expected [min, max] with 0 <= min <= max <= 1000 (max not included), got " + v.dump());
        return false;
    }
    out = {static_cast<int>(v[0].get<int64_t>()), static_cast<int>(v[1].get<int64_t>())};
    return true;
}

// Reads the array `key` of records, each through readOne(record, place),
// which returns none for a record it leaves out. False when the array is
// not one or any record was left out.
template <class T, class ReadOne>
bool ReadRecords(ContentReader& r, const Json& j, const std::string& where, const char* key, const char* noun,
                 std::vector<T>& out, ReadOne readOne) {
    // An absent array counts as success and leaves `out` alone. When the array is there, `out`
    // must be empty on entry, since its final size is compared with the array's.
    if (!j.contains(key)) return true;
    const std::string at = ContentReader::Join(where, key);
    if (!j[key].is_array()) {
        r.Error(at, std::string("expected an array of ") + noun + "s");
        return false;
    }
    bool ok = true;
    r.ForEachObject(j[key], at, noun, [&](const Json& e, const std::string& place) {
        // Accepted records are appended at once, even after an earlier failure, so later bad
        // records still get their messages and readOne can look at the ones kept before it.
        std::optional<T> record = readOne(e, place);
        if (record) out.push_back(std::move(*record));
        ok = ok && record.has_value();
    });
    // The size test catches entries that never reached the lambda, which ok alone would not show.
    return ok && out.size() == j[key].size();
}

std::optional<PropObject> ReadPropObject(ContentReader& r, const Json& e, const std::string& place) {
    r.OnlyKnown(e, place, {"prop", "scale"});
    PropObject p;
    if (!r.String(e, place, "prop", p.prop) || p.prop.empty()) {
        r.Error(place + ".prop", "expected the name of a template");
        return std::nullopt;
    }
    r.Number(e, place, "scale", p.scale, 0.001f, 100.0f);
    return p;
}

std::optional<PlacedPropSpec> ReadPlacedProp(ContentReader& r, const Json& e, const std::string& place) {
    r.OnlyKnown(e, place, {"prop", "parent", "position", "rotation", "scale"});
    PlacedPropSpec p;
    if (!r.String(e, place, "prop", p.prop) || !r.String(e, place, "parent", p.parent)) {
        r.Error(place, "needs \"prop\" (a template) and \"parent\" (a node of the environment)");
        return std::nullopt;
    }
    // A vector that is absent passes and keeps its default. In the lines below, `&& ok` stands
    // last so that a field is still read and reported after an earlier failure; with ok in front,
    // && would stop at the first bad one. The readers below use the same order.
    bool ok = !e.contains("position") || r.Vector(e, place, "position", p.position, -kFar, kFar);
    ok = (!e.contains("rotation") || r.Vector(e, place, "rotation", p.rotation, -720.0f, 720.0f)) && ok;
    ok = (!e.contains("scale") || r.Vector(e, place, "scale", p.scale, 0.001f, 100.0f)) && ok;
    if (!ok) return std::nullopt;
    return p;
}

// Gathers the errors of the whole component before giving up, then returns either a complete spec
// or none. The eight node names are required; the lists, rectangles and count ranges may be left
// out and keep the defaults of the spec.
std::optional<EnvironmentSkinSpec> ReadEnvironmentSkin(ContentReader& r, const Json& j, const std::string& where) {
    r.OnlyKnown(j, where,
                {"leftEnvironment", "topEnvironment", "rightEnvironment", "bottomEnvironment", "leftPropParent",
                 "rightPropParent", "topPropParent", "bottomPropParent", "bigPropObjects", "smallPropObjects",
                 "bigProp", "smallProp", "xBoundaries", "zBoundaries", "bigPropAmountMinMax",
                 "smallPropAmountMinMax"});
    EnvironmentSkinSpec e;
    bool ok = true;
    const std::pair<const char*, std::string*> nodes[] = {
        {"leftEnvironment", &e.leftEnvironment}, {"topEnvironment", &e.topEnvironment},
        {"rightEnvironment", &e.rightEnvironment}, {"bottomEnvironment", &e.bottomEnvironment},
        {"leftPropParent", &e.leftPropParent}, {"rightPropParent", &e.rightPropParent},
        {"topPropParent", &e.topPropParent}, {"bottomPropParent", &e.bottomPropParent}};
    for (const auto& [key, out] : nodes) {
        if (!r.String(j, where, key, *out) || out->empty()) {
            r.Error(ContentReader::Join(where, key), "expected the name of a node of the environment");
            ok = false;
        }
    }
    auto propObject = [&](const Json& p, const std::string& at) { return ReadPropObject(r, p, at); };
    auto placedProp = [&](const Json& p, const std::string& at) { return ReadPlacedProp(r, p, at); };
    ok = ReadRecords(r, j, where, "bigPropObjects", "prop object", e.bigPropObjects, propObject) && ok;
    ok = ReadRecords(r, j, where, "smallPropObjects", "prop object", e.smallPropObjects, propObject) && ok;
    ok = ReadRecords(r, j, where, "bigProp", "placed prop", e.bigProp, placedProp) && ok;
    ok = ReadRecords(r, j, where, "smallProp", "placed prop", e.smallProp, placedProp) && ok;
    ok = (!j.contains("xBoundaries") || r.Vector(j, where, "xBoundaries", e.xBoundaries, -kFar, kFar)) && ok;
    ok = (!j.contains("zBoundaries") || r.Vector(j, where, "zBoundaries", e.zBoundaries, -kFar, kFar)) && ok;
    ok = ReadRange(r, j, where, "bigPropAmountMinMax", e.bigPropAmountMinMax) && ok;
    ok = ReadRange(r, j, where, "smallPropAmountMinMax", e.smallPropAmountMinMax) && ok;
    if (ok && e.bigPropObjects.empty() && e.bigPropAmountMinMax.y > e.bigPropAmountMinMax.x + 1) {
        r.Error(where + ".bigPropObjects", "empty, yet bigPropAmountMinMax allows big props");
        ok = false;
    }
    if (ok && e.smallPropObjects.empty() && e.smallPropAmountMinMax.y > e.smallPropAmountMinMax.x + 1) {
        r.Error(where + ".smallPropObjects", "empty, yet smallPropAmountMinMax allows small props");
        ok = false;
    }
    if (!ok) return std::nullopt;
    return e;
}

// False when the node (or one below it) is unusable; the errors are logged.
bool ReadNode(ContentReader& r, const Json& j, const std::string& where, const SkinFile& file, NodeSpec& node) {
    r.OnlyKnown(j, where, {"name", "mesh", "material", "tint", "texture", "position", "rotation", "scale",
                           "components", "children"});
    bool ok = true;
    r.String(j, where, "name", node.name);
    if (r.String(j, where, "mesh", node.mesh) && !engine::Mesh::Named(node.mesh)) {
        std::string known;
        for (std::string_view n : engine::Mesh::Names()) known += (known.empty() ? "" : ", ") + std::string(n);
        r.Error(where + ".mesh", Quote(node.mesh) + " is not a shape (" + known + ")");
        ok = false;
    }
    r.String(j, where, "material", node.material);
    ok = (!j.contains("tint") || r.Color(j, where, "tint", node.tint)) && ok;
    // The lookup sees the textures accepted so far, so it depends on ReadSkins reading that group
    // first; a texture left out for its own fault fails here as well.
    if (r.String(j, where, "texture", node.texture) && !file.FindTexture(node.texture)) {
        r.Error(where + ".texture", "no texture named " + Quote(node.texture) + " (textures come before templates)");
        ok = false;
    }
    // Tests whether the keys are present, not their values, so a tint equal to the default still
    // clashes with a material.
    if (!node.material.empty() && (j.contains("tint") || j.contains("texture"))) {
        r.Error(where, "a shared material brings its own tint and texture; give \"material\" or \"tint\"/\"texture\"");
        ok = false;
    }
    ok = (!j.contains("position") || r.Vector(j, where, "position", node.position, -kFar, kFar)) && ok;
    ok = (!j.contains("rotation") || r.Vector(j, where, "rotation", node.rotation, -720.0f, 720.0f)) && ok;
    ok = (!j.contains("scale") || r.Vector(j, where, "scale", node.scale, 0.001f, 100.0f)) && ok;

    if (const Json* components = r.Object(j, where, "components", false)) {
        const std::string at = where + ".components";
        r.OnlyKnown(*components, at, {"BallSkin", "ParticleEffect", "EnvironmentSkin"});
        if (const Json* c = r.Object(*components, at, "BallSkin", false)) node.ballSkin = ReadBallSkin(r, *c, at + ".BallSkin");
        if (const Json* c = r.Object(*components, at, "ParticleEffect", false))
            node.particles = ReadParticles(r, *c, at + ".ParticleEffect");
        if (const Json* c = r.Object(*components, at, "EnvironmentSkin", false)) {
            node.environmentSkin = ReadEnvironmentSkin(r, *c, at + ".EnvironmentSkin");
            // The only component that can fail the node: the readers of the other two return a
            // spec whatever they find.
            ok = node.environmentSkin.has_value() && ok;
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) {
            r.Error(where + ".children", "expected an array of nodes");
            return false;
        }
        r.ForEachObject(j["children"], where + ".children", "node", [&](const Json& c, const std::string& at) {
            NodeSpec child;
            ok = ReadNode(r, c, at, file, child) && ok;
            // Checked by the parent because a root may go unnamed: ReadSkins names it after its
            // template.
            if (child.name.empty()) {
                r.Error(at + ".name", "missing; every node below the root needs a name");
                ok = false;
            }
            // Pushed even when it failed: ok already holds the failure, so the count below differs
            // only for entries the lambda never saw.
            node.children.push_back(std::move(child));
        });
        ok = ok && node.children.size() == j["children"].size();
    }
    return ok;
}

// Builds the skin in a local BallData and appends it only if ok is still true at the end. A
// missing template name or a bad gradient drops the skin. Colours do not, since an absent one
// draws a warning and the result of reading one is not tested.
void ReadBallData(ContentReader& r, const Json& j, const std::string& where, SkinFile& out, const std::string& name) {
    r.OnlyKnown(j, where,
                {"ballObject", "splashParticleObject", "paintedCellColor", "backgroundColor", "floorColor", "wallColor",
                 "topColor", "backgroundGradient"});
    BallData d;
    bool ok = true;
    for (const auto& [key, field] : {std::pair{"ballObject", &d.ballObject}, {"splashParticleObject", &d.splashParticleObject}}) {
        if (!r.String(j, where, key, *field) || field->empty()) {
            r.Error(ContentReader::Join(where, key), "expected the name of a template; skin left out");
            ok = false;
        }
    }
    const std::pair<const char*, engine::ColorRGBA*> colors[] = {
        {"paintedCellColor", &d.paintedCellColor}, {"backgroundColor", &d.backgroundColor},
        {"floorColor", &d.floorColor},             {"wallColor", &d.wallColor},
        {"topColor", &d.topColor}};
    for (const auto& [key, color] : colors) {
        if (!j.contains(key)) r.Warning(ContentReader::Join(where, key), "missing; white");
        r.Color(j, where, key, *color);
    }
    auto key = [&](const Json& k, const std::string& place) -> std::optional<engine::ColorGradient::ColorKey> {
        r.OnlyKnown(k, place, {"time", "color"});
        engine::ColorGradient::ColorKey c;
        const bool timed = r.Number(k, place, "time", c.time, 0.0f, 1.0f);
        const bool colored = r.Color(k, place, "color", c.color);
        if (!timed || !colored) {
            r.Error(place, "needs a \"time\" from 0 to 1 and a \"color\"");
            return std::nullopt;
        }
        // ReadRecords appends keys as they are accepted, so this list holds the ones before the
        // current key and back() is the latest. Times 0, 0.5, 0.3 lose the third, while 0.5 twice
        // in a row is accepted.
        const auto& keys = d.backgroundGradient.colorKeys;
        if (!keys.empty() && c.time < keys.back().time) {
            r.Error(place + ".time", "earlier than the key before it; keys go in time order");
            return std::nullopt;
        }
        return c;
    };
    if (!ReadRecords(r, j, where, "backgroundGradient", "gradient key", d.backgroundGradient.colorKeys, key)) {
        r.Error(where + ".backgroundGradient", "skin left out");
        ok = false;
    }
    if (ok) out.ballSkins.push_back({name, std::move(d)});
}

// Calls readOne(entry, where, name) for every entry of the object `key`,
// leaving out entries whose name is taken or, when `skinNames`, not a skin name.
template <class ReadOne>
void ForEachNamed(ContentReader& r, const Json& doc, const char* key, bool skinNames, const SkinFile& out,
                  ReadOne readOne) {
    const Json* group = r.Object(doc, "", key, false);
    if (!group) return;
    for (auto it = group->begin(); it != group->end(); ++it) {
        const std::string where = std::string(key) + "." + it.key();
        if (skinNames && !IsSkinName(it.key())) {
            r.Error(where, "a skin name is lower-case letters, digits and single hyphens; left out");
            continue;
        }
        if (!it.value().is_object()) {
            r.Error(where, "expected an object; left out");
            continue;
        }
        // Templates and environments share one set of names, since FindTemplate searches both
        // lists: after templates.forest, environments.forest is left out. The other two groups
        // check their names in their own callbacks.
        const bool template_ = std::string_view(key) == "templates" || std::string_view(key) == "environments";
        if (template_ && out.FindTemplate(it.key())) {
            r.Error(where, "a template of this name exists already; left out");
            continue;
        }
        readOne(it.value(), where, it.key());
    }
}

}  // namespace

// Looks at the node itself, then at its children depth first: an earlier child's whole subtree
// comes before the next child, and the first match wins when names repeat. Returns null when no
// node has the name.
const NodeSpec* NodeSpec::Find(std::string_view nodeName) const {
    if (name == nodeName) return this;
    for (const NodeSpec& child : children)
        if (const NodeSpec* found = child.Find(nodeName)) return found;
    return nullptr;
}

// The pointer leads into the textures vector, so adding a texture afterwards can leave it
// dangling.
const engine::SurfacePattern* SkinFile::FindTexture(std::string_view name) const {
    for (const auto& t : textures)
        if (t.name == name) return &t.value;
    return nullptr;
}

const NodeSpec* SkinFile::FindTemplate(std::string_view name) const {
    for (const auto* list : {&templates, &environments})
        for (const auto& t : *list)
            if (t.name == name) return &t.value;
    return nullptr;
}

bool IsSkinName(std::string_view name) {
    // Ruling out a leading hyphen here is what lets the loop look at name[i - 1], as a hyphen can
    // then only stand at index 1 or later. "red-2" passes; "Red", "red--2" and "red_2" do not.
    if (name.empty() || name.front() == '-' || name.back() == '-') return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c == '-' && name[i - 1] != '-');
        if (!ok) return false;
    }
    return true;
}

namespace {

// The order of the groups matters: nodes need the textures, environments need the template names
// and ball skins need the environment names. `out` is filled while the readers consult it, so an
// entry is checked against those accepted before it.
SkinFile ReadSkins(ContentReader& r, const std::optional<Json>& doc) {
    SkinFile out;
    out.fileName = r.File();
    // Without a document the result holds just the file name and the problems met on the way.
    if (!doc) {
        out.problems = r.problems;
        return out;
    }
    r.OnlyKnown(*doc, "", {"textures", "templates", "ballSkins", "environments"});
    ForEachNamed(r, *doc, "textures", false, out, [&](const Json& j, const std::string& where, const std::string& name) {
        if (out.FindTexture(name)) {
            r.Error(where, "a texture of this name exists already; left out");
            return;
        }
        ReadPattern(r, j, where, out, name);
    });
    auto readTemplate = [&](std::vector<Named<NodeSpec>>& list) {
        return [&](const Json& j, const std::string& where, const std::string& name) {
            NodeSpec node;
            if (!ReadNode(r, j, where, out, node)) {
                r.Error(where, "template left out");
                return;
            }
            node.name = name;  // the root is named after its template
            list.push_back({name, std::move(node)});
        };
    };
    ForEachNamed(r, *doc, "templates", false, out, readTemplate(out.templates));
    ForEachNamed(r, *doc, "environments", true, out, readTemplate(out.environments));
    // Runs once the group is read and before the ball skins, so an environment dropped here no
    // longer blocks its name for a ball skin. The root itself must carry the component, because
    // EnvironmentController looks for it on the root of the object it makes.
    std::erase_if(out.environments, [&](const Named<NodeSpec>& env) {
        if (env.value.environmentSkin) return false;
        r.Error("environments." + env.name + ".components.EnvironmentSkin", "missing; environment left out");
        return true;
    });
    ForEachNamed(r, *doc, "ballSkins", true, out, [&](const Json& j, const std::string& where, const std::string& name) {
        // The store, the command line and the pictures tell skins apart by name alone.
        for (const auto& env : out.environments)
            if (env.name == name) {
                r.Error(where, "an environment skin has this name; left out");
                return;
            }
        ReadBallData(r, j, where, out, name);
    });
    // Copied last, so that the list takes in the problems of all four groups.
    out.problems = r.problems;
    return out;
}

}  // namespace

// Takes text already in memory; fileName goes to the reader as the label for it.
SkinFile ParseSkinFile(std::string_view text, const std::string& fileName) {
    ContentReader r(kPrefix, fileName);
    return ReadSkins(r, r.ParseDocument(text));
}

// Does the same from a path: only the way the document is obtained differs, and both end in
// ReadSkins.
SkinFile ReadSkinFile(const std::string& path) {
    ContentReader r(kPrefix, path);
    return ReadSkins(r, r.ReadDocument());
}
