/*
 * Turns a parsed skins file into plans that are checked once and can then build scene objects many
 * times over. BuildSkinLibrary plans plain templates first, then environments, which may use those
 * templates as props, then ball skins, which need finished plans; a failed entry is logged and
 * dropped at its own stage, so later stages find no plan for it. RegisterTemplates wraps each plan
 * in a factory function that the engine runs later, when an object is wanted. Plans, factories and
 * built objects share the meshes and materials made during planning.
 */
#include "theme/SkinLibrary.h"

#include <set>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "framework/content/ContentReader.h"
#include "theme/BallSkin.h"
#include "theme/ColorController.h"

namespace {

using Zandrel::ContentReader;

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

// A node ready to build: the authored node with its mesh and own material made.
struct NodePlan {
    // Points into the tree owned by TemplatePlan::authored, so a NodePlan must not outlive that
    // tree, and the tree must not change once planned.
    const NodeSpec* authored = nullptr;
    // Null when the node names no mesh; BuildNode then adds no renderer.
    std::shared_ptr<const engine::Mesh> mesh;
    // Also null for a node without a mesh, since nothing would be drawn with it.
    std::shared_ptr<engine::Material> material;  // none: the shared one the node names
    std::vector<NodePlan> children;
};

// Keeps the authored tree and the plan made from it together. The tree sits behind a shared
// pointer, so the raw pointers in the plan stay good even if the TemplatePlan itself is copied or
// moved.
struct TemplatePlan {
    std::shared_ptr<const NodeSpec> authored;  // owns what the plan points into
    NodePlan root;
};

namespace {

// Builds materials for nodes that bring their own tint and texture; nodes
// alike share one, so a prop drawn a hundred times uses one material.
class MaterialMaker {
public:
    // Holds the file by reference, so the maker must not outlive it. The materials it hands out
    // are shared pointers and may live on after both.
    explicit MaterialMaker(const SkinFile& file) : file_(file) {}

    std::shared_ptr<engine::Material> For(const NodeSpec& node) {
        // The key is the formatted tint, a slash and the texture name, so an untextured node's key
        // ends in the slash. Anything else that should make materials differ has to go into this
        // key, or unlike nodes would share one material.
        const std::string key = ContentReader::FormatColor(node.tint) + "/" + node.texture;
        // The lookup inserts an empty pointer for a new key, and assigning through the reference
        // stores the new material in the cache.
        auto& material = made_[key];
        if (!material) {
            material = std::make_shared<engine::Material>("Standard");
            material->SetName(key);
            material->SetColor(ColorController::TINT_ID, node.tint);
            if (!node.texture.empty()) material->SetMainTexture(Texture(node.texture));
        }
        return material;
    }

private:
    // Cached apart from the materials, so two nodes with the same pattern but different tints get
    // two materials and one texture.
    std::shared_ptr<engine::Texture2D> Texture(const std::string& name) {
        auto& texture = textures_[name];
        if (!texture) texture = engine::MakePatternTexture(*file_.FindTexture(name));
        return texture;
    }

    const SkinFile& file_;
    std::unordered_map<std::string, std::shared_ptr<engine::Material>> made_;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>> textures_;
};

// Fills `plan` for one node and, by recursion, for its subtree. The result is false if this node
// or one below it names an unknown shared material. `where` grows with the depth, for instance to
// "templates.X.children[0].children[2]", so that a log line leads to the exact node.
bool PlanNode(const NodeSpec& authored, const std::string& where, MaterialMaker& materials, ContentReader& r,
              NodePlan& plan) {
    plan.authored = &authored;
    bool ok = true;
    if (!authored.mesh.empty()) plan.mesh = engine::Mesh::Named(authored.mesh);
    if (authored.material.empty()) {
        // A node with neither mesh nor material gets no material made for it.
        if (plan.mesh) plan.material = materials.For(authored);
    } else if (std::find_if(std::begin(kSharedMaterialNames), std::end(kSharedMaterialNames),
                            [&](const char* name) { return authored.material == name; }) == std::end(kSharedMaterialNames)) {
        std::string known;
        for (const char* name : kSharedMaterialNames) known += (known.empty() ? "" : ", ") + std::string(name);
        // Listing the known names in the message spares the author of the skins file a look into
        // the code.
        r.Error(where + ".material", "no shared material named " + Quote(authored.material) + " (" + known + ")");
        ok = false;
    }
    // Sized once before the recursion, so the references passed down to the elements stay valid.
    plan.children.resize(authored.children.size());
    for (size_t i = 0; i < authored.children.size(); ++i)
        ok = PlanNode(authored.children[i], where + ".children[" + std::to_string(i) + "]", materials, r, plan.children[i]) && ok;
    // In the loop above, the recursive call stands left of `&& ok` on purpose: the other way
    // round, the first failure would stop the remaining children from being checked and logged.
    return ok;
}

// Every name an environment refers to: its own nodes and usable templates.
bool CheckEnvironment(const NodeSpec& root, const std::string& where, const std::set<std::string, std::less<>>& usable,
                      ContentReader& r) {
    // The root must carry an EnvironmentSkin, as the optional is read without a test.
    const EnvironmentSkinSpec& e = *root.environmentSkin;
    const std::string at = where + ".components.EnvironmentSkin";
    bool ok = true;
    // The key strings serve only for log lines; they repeat the field names of the file so that
    // the message points at the field to edit.
    const std::pair<const char*, const std::string*> nodes[] = {
        {"leftEnvironment", &e.leftEnvironment}, {"topEnvironment", &e.topEnvironment},
        {"rightEnvironment", &e.rightEnvironment}, {"bottomEnvironment", &e.bottomEnvironment},
        {"leftPropParent", &e.leftPropParent}, {"rightPropParent", &e.rightPropParent},
        {"topPropParent", &e.topPropParent}, {"bottomPropParent", &e.bottomPropParent}};
    for (const auto& [key, name] : nodes) {
        if (!root.Find(*name)) {
            r.Error(at + "." + key, "no node named " + Quote(*name) + " in this environment");
            ok = false;
        }
    }
    // Looks only among plain templates that were planned without errors. A prop that names an
    // environment, or a template already left out, is therefore refused.
    auto checkProp = [&](const std::string& prop, const std::string& place) {
        if (usable.count(prop)) return;
        r.Error(place, "no usable template named " + Quote(prop));
        ok = false;
    };
    for (const auto& [key, list] : {std::pair{"bigPropObjects", &e.bigPropObjects}, {"smallPropObjects", &e.smallPropObjects}})
        for (size_t i = 0; i < list->size(); ++i)
            checkProp((*list)[i].prop, at + "." + key + "[" + std::to_string(i) + "].prop");
    // Placed props carry two references, a template and a parent node within this environment.
    // Both are checked for each prop, so one pass logs both mistakes.
    for (const auto& [key, list] : {std::pair{"bigProp", &e.bigProp}, {"smallProp", &e.smallProp}}) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string place = at + "." + key + "[" + std::to_string(i) + "]";
            checkProp((*list)[i].prop, place + ".prop");
            if (!root.Find((*list)[i].parent)) {
                r.Error(place + ".parent", "no node named " + Quote((*list)[i].parent) + " in this environment");
                ok = false;
            }
        }
    }
    return ok;
}

using NodeIndex = std::unordered_map<std::string_view, engine::SceneObject*>;

// Builds the node, its components and then its children, and returns the new object. `index`
// collects the objects by name as they are made; its keys are views of the authored names, so the
// plan must outlive the index.
engine::SceneObject* BuildNode(engine::Scene& scene, engine::SceneObject* parent, const NodePlan& plan,
                              const SharedMaterials& shared, NodeIndex& index) {
    const NodeSpec& authored = *plan.authored;
    engine::SceneObject* o = scene.CreateObject(authored.name, parent);
    // emplace leaves an existing entry alone, and a parent is entered before its children, which
    // gives the same depth-first order as the check made with Find.
    index.emplace(authored.name, o);  // the first of a name wins, as NodeSpec::Find
    engine::Transform& t = o->transform();
    t.SetLocalPosition(authored.position);
    t.SetLocalEulerAngles(authored.rotation);
    t.SetLocalScale(authored.scale);
    if (plan.mesh) {
        auto* renderer = o->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(plan.mesh);
        if (plan.material) {
            // The plan's own material comes first. Otherwise the shared one is looked up by name
            // at build time, and if the map lacks it the renderer is left without a material.
            renderer->SetSharedMaterial(plan.material);
        } else if (auto it = shared.find(authored.material); it != shared.end()) {
            renderer->SetSharedMaterial(it->second);
        }
    }
    if (authored.particles) {
        auto* particles = o->AddComponent<engine::ParticleEffect>();
        particles->burst = authored.particles->burst;
        particles->SetPlayOnAwake(authored.particles->playOnAwake);
    }
    if (authored.ballSkin) {
        auto* skin = o->AddComponent<BallSkin>();
        skin->shouldRotate = authored.ballSkin->shouldRotate;
        if (const auto& trail = authored.ballSkin->trail) {
            // The trail renderer sits on the same object as the BallSkin, which keeps a pointer to
            // it.
            auto* renderer = o->AddComponent<engine::TrailRenderer>();
            renderer->SetTime(trail->time);
            renderer->SetWidth(trail->width);
            renderer->SetColor(trail->color);
            renderer->SetMinVertexDistance(trail->minVertexDistance);
            skin->trail = renderer;
        }
    }
    for (const NodePlan& child : plan.children) BuildNode(scene, o, child, shared, index);
    return o;
}

// Needs the index of the whole finished tree, because the skin may refer to nodes at any depth.
// CheckEnvironment has already confirmed these names for the environments kept in the library.
void AddEnvironmentSkin(engine::Scene& scene, engine::SceneObject& root, const EnvironmentSkinSpec& e, const NodeIndex& index) {
    auto node = [&](const std::string& name) -> engine::SceneObject* {
        auto it = index.find(name);
        return it == index.end() ? nullptr : it->second;
    };
    auto* skin = root.AddComponent<EnvironmentSkin>();
    skin->leftEnvironment = node(e.leftEnvironment);
    skin->topEnvironment = node(e.topEnvironment);
    skin->rightEnvironment = node(e.rightEnvironment);
    skin->bottomEnvironment = node(e.bottomEnvironment);
    skin->leftPropParent = node(e.leftPropParent);
    skin->rightPropParent = node(e.rightPropParent);
    skin->topPropParent = node(e.topPropParent);
    skin->bottomPropParent = node(e.bottomPropParent);
    skin->bigPropObjects = e.bigPropObjects;
    skin->smallPropObjects = e.smallPropObjects;
    skin->xBoundaries = e.xBoundaries;
    skin->zBoundaries = e.zBoundaries;
    skin->bigPropAmountMinMax = e.bigPropAmountMinMax;
    skin->smallPropAmountMinMax = e.smallPropAmountMinMax;
    for (const auto& [placed, list] : {std::pair{&e.bigProp, &skin->bigProp}, {&e.smallProp, &skin->smallProp}}) {
        for (const PlacedPropSpec& p : *placed) {
            // Props are made through the template registry by name, so their templates must be
            // registered before an environment is built.
            engine::SceneObject* prop = scene.Instantiate(p.prop, node(p.parent));
            if (!prop) continue;
            // Building the prop set its root to the template's own transform; the placed values
            // replace that and are local to the parent node. Doing this earlier is not possible,
            // as the object does not exist yet.
            prop->transform().SetLocalPosition(p.position);
            prop->transform().SetLocalEulerAngles(p.rotation);
            prop->transform().SetLocalScale(p.scale);
            list->emplace_back(prop);
        }
    }
}

}  // namespace

// Null when no usable skin has that name, which includes skins that were left out while building.
std::shared_ptr<const BallData> SkinLibrary::FindBallSkin(std::string_view name) const {
    for (const auto& skin : ballSkins)
        if (skin.name == name) return skin.value;
    return nullptr;
}

bool SkinLibrary::HasEnvironment(std::string_view name) const {
    for (const std::string& env : environments)
        if (env == name) return true;
    return false;
}

// The new materials replace the contents of the one shared map instead of the map itself.
// Factories registered by an earlier call hold the same map and so draw with the new materials
// too.
void SkinLibrary::RegisterTemplates(const SharedMaterials& materials) const {
    *shared_ = materials;
    for (const auto& [name, plan] : plans_) {
        // The factory holds shared pointers to its plan and to the material map, so it keeps
        // working after the library is gone.
        engine::Templates::Register(name, [plan = plan, shared = shared_](engine::Scene& scene, engine::SceneObject* parent) {
            NodeIndex index;
            engine::SceneObject* root = BuildNode(scene, parent, plan->root, *shared, index);
            // Must follow BuildNode, which fills the index. Only a skin on the template's root is
            // considered.
            if (plan->authored->environmentSkin) AddEnvironmentSkin(scene, *root, *plan->authored->environmentSkin, index);
            return root;
        });
    }
}

// Errors do not stop the build: each is logged and counted, and the library holds what is left.
SkinLibrary BuildSkinLibrary(const SkinFile& file) {
    ContentReader r("[Skins]", file.fileName);
    MaterialMaker maker(file);
    std::map<std::string, std::shared_ptr<const TemplatePlan>> plans;
    SkinLibrary library;

    // Copies the authored tree first and plans from the copy, so the plan does not depend on
    // `file` after this function returns. Null means the reason has already been logged.
    auto plan = [&](const Named<NodeSpec>& t, const std::string& where) -> std::shared_ptr<TemplatePlan> {
        auto p = std::make_shared<TemplatePlan>();
        p->authored = std::make_shared<const NodeSpec>(t.value);
        if (!PlanNode(*p->authored, where, maker, r, p->root)) {
            r.Error(where, "template left out");
            return nullptr;
        }
        return p;
    };
    // Plain templates first: environments refer to them as props.
    std::set<std::string, std::less<>> usable;
    for (const auto& t : file.templates) {
        if (auto p = plan(t, "templates." + t.name)) {
            plans[t.name] = p;
            usable.insert(t.name);
        }
    }
    for (const auto& env : file.environments) {
        const std::string where = "environments." + env.name;
        auto p = plan(env, where);
        // A null plan must be caught before the check reads it. The extra line below is only for a
        // failed check, because the lambda has already logged a failed plan.
        if (!p || !CheckEnvironment(*p->authored, where, usable, r)) {
            if (p) r.Error(where, "environment left out");
            continue;
        }
        plans[env.name] = p;
        library.environments.push_back(env.name);
    }

    for (const auto& skin : file.ballSkins) {
        const std::string where = "ballSkins." + skin.name;
        const BallData& d = skin.value;
        // Skins refer to templates by name, so a template dropped above shows up here as missing
        // and takes the skin with it.
        auto ball = plans.find(d.ballObject);
        auto splash = plans.find(d.splashParticleObject);
        bool ok = true;
        // The component has to be on the template's root; one on a child node does not count. The
        // test for a missing plan comes first, since the iterator must not be read at the end.
        if (ball == plans.end() || !ball->second->authored->ballSkin) {
            r.Error(where + ".ballObject", (ball == plans.end() ? "no usable template named " + Quote(d.ballObject)
                                                                : Quote(d.ballObject) + " has no BallSkin on its root") +
                                               "; skin left out");
            ok = false;
        }
        // Checked even if the ball failed, so a skin with two bad references logs both in one run.
        if (splash == plans.end() || !splash->second->authored->particles) {
            r.Error(where + ".splashParticleObject",
                    (splash == plans.end() ? "no usable template named " + Quote(d.splashParticleObject)
                                           : Quote(d.splashParticleObject) + " has no ParticleEffect on its root") +
                        "; skin left out");
            ok = false;
        }
        if (ok) library.ballSkins.push_back({skin.name, std::make_shared<const BallData>(d)});
    }

    library.plans_ = std::move(plans);
    // Counts log lines, not entries: an environment whose only mistake is one unknown prop adds
    // two, one for the prop and one for being left out.
    library.problems = file.problems + r.problems;
    return library;
}

SkinLibrary LoadSkinLibrary(const std::string& path) { return BuildSkinLibrary(ReadSkinFile(path)); }
