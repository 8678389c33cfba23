/*
 * Checks a skins file, scatters one environment's props in it, or rewrites it in the standard
 * layout. Check and Scatter build a SkinLibrary from the file, register its templates and
 * instantiate environments in a scene that lives only for the call. Scatter and Format also read
 * the file as plain ordered JSON and write that back, so keys they do not touch keep their place.
 * The commands return 0 on success and 1 on failure; results go to the output stream, and the
 * messages printed here about problems go to the error stream.
 */
#include "tools/skins/SkinTool.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/cli/CommandLine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/storage/AtomicFile.h"
#include "framework/content/ContentReader.h"
#include "theme/EnvironmentSkin.h"
#include "theme/PaletteCheck.h"
#include "theme/SkinLibrary.h"
#include "tools/skins/JsonLayout.h"

namespace {

using Json = nlohmann::ordered_json;

// The tool has no scene of its own: plain materials under the shared names.
SharedMaterials StandInMaterials() {
    // One separate material per shared name, stored under the same name it carries.
    SharedMaterials materials;
    for (const char* name : kSharedMaterialNames) {
        auto m = std::make_shared<engine::Material>();
        m->SetName(name);
        materials[name] = m;
    }
    return materials;
}

// Counts distinct prop names, not objects: two entries of one prop and one of another give 2.
size_t Kinds(const std::vector<PropObject>& objects) {
    std::vector<std::string> seen;
    for (const PropObject& p : objects)
        if (std::find(seen.begin(), seen.end(), p.prop) == seen.end()) seen.push_back(p.prop);
    return seen.size();
}

// Adds up problems from three sources: loading the library, each ball skin's palette, and each
// ball skin against each environment's ground. It goes on after a problem, so one run reports them
// all, and the total decides the exit status.
int Check(const std::string& path, std::ostream& out, std::ostream& err) {
    const SkinLibrary library = LoadSkinLibrary(path);
    // Must come before the Instantiate calls below, which ask for environments by name.
    library.RegisterTemplates(StandInMaterials());
    int problems = library.problems;
    for (const auto& skin : library.ballSkins) {
        // One entry per problem found; an empty list means the palette is readable.
        const std::vector<std::string> palette = PaletteProblems(*skin.value);
        out << "ball skin " << skin.name << ": " << (palette.empty() ? "readable" : "NOT readable") << "\n";
        for (const std::string& p : palette) err << path << ": ballSkins." << skin.name << ": " << p << "\n";
        problems += static_cast<int>(palette.size());
    }
    engine::Scene scene;
    for (const std::string& name : library.environments) {
        engine::SceneObject* env = scene.Instantiate(name);
        const EnvironmentSkin* skin = env ? env->GetComponent<EnvironmentSkin>() : nullptr;
        // With no object or no EnvironmentSkin on it there are no props or ground to report.
        if (!skin) continue;
        out << "environment " << name << ": " << skin->bigProp.size() << " big and " << skin->smallProp.size()
            << " small props placed, from " << Kinds(skin->bigPropObjects) << " big and "
            << Kinds(skin->smallPropObjects) << " small kinds\n";
        const std::optional<engine::ColorRGBA> ground = GroundColor(*skin);
        // Without a ground colour there is nothing to compare the walls with, so no ground line is
        // printed either.
        if (!ground) continue;
        // Counted per environment, so the line below speaks of this ground alone. Two problems
        // with one ball skin and one with another print three messages and add 3 to the total.
        int walls = 0;
        for (const auto& ball : library.ballSkins) {
            for (const std::string& p : GroundProblems(*ball.value, *ground)) {
                err << path << ": ballSkins." << ball.name << " on environments." << name << ": " << p << "\n";
                ++walls;
            }
        }
        out << "environment " << name << ": ground " << Zandrel::ContentReader::FormatColor(*ground) << ", "
            << (walls == 0 ? "apart from every ball skin's walls" : "NOT apart from every ball skin's walls") << "\n";
        problems += walls;
    }
    // Tested apart from the total, so a library without ball skins fails even when no problem was
    // counted.
    if (library.ballSkins.empty()) {
        err << path << ": no usable ball skin; the game cannot start\n";
        return 1;
    }
    if (problems > 0) {
        err << path << ": " << problems << " problem(s)\n";
        return 1;
    }
    return 0;
}

// The file as it is, to be written back with only the placed props changed.
bool ReadDocument(const std::string& path, Json& doc) {
    // On a failed read doc keeps its old value, and the caller must stop on false.
    std::optional<Json> read = Zandrel::ContentReader("[Skins]", path).ReadDocument();
    if (read) doc = std::move(*read);
    return read.has_value();
}

// Reports a failed write itself, so callers only turn false into an exit status.
bool WriteDocument(const std::string& path, const Json& doc, std::ostream& err) {
    if (engine::WriteFileAtomically(path, LayOutJson(doc))) return true;
    err << path << ": cannot be written\n";
    return false;
}

// Short numbers keep the file readable: whole ones without a point.
Json Rounded(float v, double perUnit) {
    // perUnit is the number of steps in one unit: with 1000, 1.23456 becomes 1235 steps and then
    // 1.235. Working in double keeps the digits of a float's rounding error out of the file.
    const double r = std::round(static_cast<double>(v) * perUnit) / perUnit;
    // 2.0004 at 1000 steps rounds to 2.0 and is stored as the integer 2. A tiny negative value
    // becomes 0 here, not -0.0.
    if (r == std::round(r)) return static_cast<int64_t>(r);
    return r;
}

Json VectorJson(engine::Vec3 v, double perUnit) {
    return Json::array({Rounded(v.x, perUnit), Rounded(v.y, perUnit), Rounded(v.z, perUnit)});
}

Json PlacedJson(const std::vector<engine::ObjectRef>& props) {
    // Starts as an array, so an environment without props is stored as an empty list; a default
    // Json would be null.
    Json list = Json::array();
    for (const engine::ObjectRef& p : props) {
        // Empty references have no name or transform to store.
        if (!p) continue;
        const engine::Transform& t = p->transform();
        // The transform is local, so it only has meaning together with the parent's name, which is
        // empty for a prop without a parent. Positions keep three decimals, angles two and scales
        // four: a scale of 0.12346 is stored as 0.1235.
        list.push_back({{"prop", p->Name()},
                        {"parent", p->Parent() ? p->Parent()->Name() : ""},
                        {"position", VectorJson(t.LocalPosition(), 1000)},
                        {"rotation", VectorJson(t.LocalEulerAngles(), 100)},
                        {"scale", VectorJson(t.LocalScale(), 10000)}});
    }
    return list;
}

// Every check comes before the write, so a run refused by one of them leaves the file as it was.
int Scatter(const std::string& path, const std::string& name, uint64_t seed, std::ostream& out, std::ostream& err) {
    const SkinFile file = ReadSkinFile(path);
    const SkinLibrary library = BuildSkinLibrary(file);
    library.RegisterTemplates(StandInMaterials());
    if (library.problems > 0) {
        err << path << ": " << library.problems << " problem(s); fix them first (roller-skins check)\n";
        return 1;
    }
    // An unknown name has to stop here: the lookup in doc further down creates missing keys and
    // would add a new environment to the file.
    if (!library.HasEnvironment(name)) {
        err << path << ": no environment named \"" << name << "\"\n";
        return 1;
    }
    Json doc;
    // A second read of the same file, this time as raw JSON, because the library is not what gets
    // written back.
    if (!ReadDocument(path, doc)) return 1;

    engine::Scene scene;
    // Seeded before the environment is instantiated, so whatever is drawn from engine::Random from
    // here on follows from the seed.
    engine::Random::InitState(seed);
    auto* skin = scene.Instantiate(name)->GetComponent<EnvironmentSkin>();
    skin->RearangeProp();
    // A reference into doc, so the two assignments below change the document itself. Only the two
    // prop lists are replaced; the component's other keys stay.
    Json& stored = doc["environments"][name]["components"]["EnvironmentSkin"];
    stored["bigProp"] = PlacedJson(skin->bigProp);
    stored["smallProp"] = PlacedJson(skin->smallProp);
    if (!WriteDocument(path, doc, err)) return 1;
    out << name << ": " << skin->bigProp.size() << " big and " << skin->smallProp.size()
        << " small props placed with seed " << seed << "\n";
    return 0;
}

// Builds no library, so a file that can be read as JSON is laid out even if its skins have
// problems. After a failed read nothing is written.
int Format(const std::string& path, std::ostream& err) {
    Json doc;
    if (!ReadDocument(path, doc)) return 1;
    return WriteDocument(path, doc, err) ? 0 : 1;
}

}  // namespace

int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    engine::CommandLine cli{"roller-skins: check the skins file and scatter environment props"};
    cli.RequireSubcommand(1);
    std::string file, skin;
    uint64_t seed = 0;
    auto* check = cli.Subcommand("check", "Every skin usable and every palette readable; one line per skin");
    check->Add("FILE", file, "Skins file")->Required();
    auto* scatter = cli.Subcommand("scatter", "Place an environment's props at random and store them in the file");
    scatter->Add("FILE", file, "Skins file")->Required();
    scatter->Add("SKIN", skin, "Environment skin")->Required();
    // Required, so a placement is always made from a seed the user knows and can give again.
    scatter->Add("--seed", seed, "Seed of the random source")->Required();
    auto* format = cli.Subcommand("format", "Lay the file out as the tool writes it");
    format->Add("FILE", file, "Skins file")->Required();

    if (const std::optional<int> status = cli.Parse(args, out, err)) return *status;
    if (check->Parsed()) return Check(file, out, err);
    if (scatter->Parsed()) return Scatter(file, skin, seed, out, err);
    if (format->Parsed()) return Format(file, err);
    // Reached only if parsing succeeded without one of the three subcommands; 2 keeps this apart
    // from a command's own failure.
    return 2;
}
