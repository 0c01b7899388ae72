/*
 * Turns the weapon designs into templates, and builds the pickups that heal or hand out a weapon.
 * A design's meshes are made once, as separate pieces, as a merged whole and as coarser versions
 * of it; the template captures them, and BuildWeapon assembles body, triggers, model, breaker and
 * halo around them for each copy. Tuning values come from the weapon catalog at the moment a copy
 * is built, so the catalog must be loaded by then. CheckWeaponRows finds missing or faulty rows
 * ahead of that.
 */
#include "content/weapons/weapons.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "content/look/palette.h"
#include "content/weapons/weapon_models.h"
#include "data/catalogs.h"
#include "data/data_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "engine/render/shapes.h"
#include "fighters/attack_part.h"
#include "fighters/weapons/interactable_object.h"
#include "foundation/layers.h"
#include "foundation/object_pool.h"
#include "match/props/break_manager.h"

namespace kb {
namespace {

// A pickup is taken on entry, and not by the knocked down. Its trigger blinks, so that whoever was thrown onto it
// enters anew after getting up; a rival would otherwise wait there for ever.
class TriggerBlink : public Component {
public:
    Handle<Collider> trigger;

    // Off for one physics step in 25 and on again at the next: the 25th step disables the trigger,
    // the 26th enables it.
    void EveryPhysicsStep() override { trigger->SetEnabled(++steps % kStepsPerBlink != 0); }

private:
    static constexpr unsigned kStepsPerBlink = 25;
    unsigned steps = 0;
};

// Shows a ring under a weapon while it can be picked up. None is yellow: that is the player's own ring.
class WeaponHalo : public Component {
public:
    Handle<Weapon> weapon;
    Handle<SceneObject> ring;

    void AfterFrame() override { ring->SetActive(weapon->IsFree()); }
};

// A weapon that lies on the floor hides its own shadow, so it casts one only off the ground: held, or in flight.
class ShadowOffTheGround final : public Component {
public:
    explicit ShadowOffTheGround(MeshRenderer& model) : renderer(model) {}

    void AfterFrame() override {
        constexpr float kLying = 0.3f;  // Metres. A dropped weapon rests with its origin at 0.1.
        renderer->castsShadows = transform.Position().y > kLying;
    }

private:
    Handle<MeshRenderer> renderer;
};

SceneObject& AddModel(SceneObject& parent, const char* name, std::shared_ptr<const Mesh> mesh) {
    SceneObject& model = parent.AddChild(name);
    model.Add<MeshRenderer>(std::move(mesh));
    return model;
}

SceneObject& AddRing(SceneObject& parent, Vec3 center, float radius, Color color) {
    // One mesh of radius 1 serves all rings; scale gives the size and the material the colour. The
    // band from 0.86 outwards is the bright edge, and the disc inside it is fainter.
    static const auto mesh = MeshBuilder().Sides(24).Disc(1, 0.86f).Disc(0.86f).Paint(kWhite.WithAlpha(0.3f)).Build();
    SceneObject& ring = parent.AddChild("Ring");
    ring.transform.SetLocalPosition(center);
    ring.transform.SetLocalScale(Vec3{radius});
    auto& renderer = ring.Add<MeshRenderer>(mesh, Material::Unlit(color.WithAlpha(0.8f), Blend::Transparent));
    renderer.castsShadows = renderer.receivesShadows = false;
    return ring;
}

// The trigger gets a child of its own because tag and layer belong to an object: the root can stay
// on the body's layer while this one is on the weapon triggers' layer.
BoxCollider& AddWeaponTrigger(SceneObject& root, const char* name, Vec3 size, Vec3 center) {
    SceneObject& child = root.AddChild(name);
    child.tag = Tags::kWeapon;
    child.SetLayer(Layers::WeaponTrigger);
    auto& box = child.Add<BoxCollider>(size, center);
    box.SetTrigger(true);
    return box;
}

BreakManager& AddBreaker(SceneObject& root, const WeaponDesign::Pieces& pieces, SceneObject& model, Vec3 middle) {
    SceneObject& child = root.AddChild("Breaker");
    child.SetLayer(Layers::GameCore);
    child.transform.SetLocalPosition(middle);  // The pieces burst from here.
    for (const auto& mesh : pieces) {
        // A piece is thrown from its own middle.
        const Bounds& bounds = mesh->LocalBounds();
        SceneObject& piece = child.AddChild("Piece");
        // The two offsets cancel out, so an unbroken piece sits exactly where the whole model
        // shows it. With the piece's centre at z 0.5 and the middle at 0.3, the piece stands at
        // 0.2 under the breaker, 0.5 under the root, and its mesh is moved back by 0.5.
        piece.transform.SetLocalPosition(bounds.Center() - middle);
        AddModel(piece, "Model", mesh).transform.SetLocalPosition(-bounds.Center());
        auto& body = piece.Add<RigidBody>();
        // A kinematic body ignores gravity and forces, so the pieces stay with the weapon until
        // they are released.
        body.SetKinematic(true);
        body.drag = 1;
        // Smaller than the piece, but at least 0.08 along each axis, so flat pieces keep a usable
        // collider. The pan's egg white is about 0.053 high: 85% of that is 0.045, which becomes
        // 0.08.
        piece.Add<BoxCollider>(glm::max(bounds.Size() * 0.85f, Vec3{0.08f}));
        piece.Add<BreakObj>();
    }
    auto& breaker = child.Add<BreakManager>();
    breaker.gfx = model;
    breaker.extraPosForce = {0, -0.1f, 0};
    breaker.rigidbodyMass = 0.018f;
    auto& destroyer = child.Add<AutoDestroyer>();
    destroyer.ScheduledOffTime = 3;
    destroyer.SetEnabled(false);
    return breaker;
}

// Gives null when no row has the id. The row belongs to the catalog, so don't keep the pointer
// longer than the catalog.
const WeaponData* RowOf(const WeaponDatas& catalog, const std::string& id) {
    const auto row = std::ranges::find(catalog.list, id, [](const auto& item) { return item->id; });
    return row == catalog.list.end() ? nullptr : row->get();
}

// What the weapon's row gives, over the default row.
WeaponTuning TuningOf(const std::string& id) {
    const auto catalog = DataManager::WeaponDatas();
    const WeaponData* row = catalog ? RowOf(*catalog, id) : nullptr;
    if (!row) throw std::logic_error("A weapon is made without a row in a loaded weapon catalog: " + id);
    return row->tuning.Values();
}

void BuildWeapon(SceneObject& root, const WeaponDesign& design, const WeaponDesign::Pieces& pieces,
                 const std::shared_ptr<Mesh>& whole) {
    const bool melee = design.type == WeaponType::Melee;
    // Just the z of the model's centre: the triggers are centred along the weapon's length but
    // stay on the line through its grip.
    const Vec3 middle{0, 0, whole->LocalBounds().Center().z};
    const float length = whole->LocalBounds().Size().z;

    root.SetLayer(Layers::WeaponBody);
    auto& body = root.Add<RigidBody>();
    body.SetRotationFrozen(true);
    root.Add<BoxCollider>(Vec3{0.3f, 0.2f, 0.3f}).SetFriction(2);

    auto& weapon = root.Add<Weapon>();
    weapon.weaponType = design.type;
    weapon.rigid = body;
    // Raised by 0.3 and 0.8 high, it reaches from 0.1 below the origin, the floor of a lying
    // weapon, to 0.7 above it.
    weapon.PickUpCollider = AddWeaponTrigger(root, "PickUp", {0.6f, 0.8f, length}, middle + kUp * 0.3f);
    weapon.AttackCollider = AddWeaponTrigger(root, "Strike", {0.5f, 0.5f, length + 0.1f}, middle);
    // Starts off, so a weapon that merely lies there strikes nobody.
    weapon.AttackCollider->SetEnabled(false);
    SceneObject& model = AddModel(root, "Model", whole);
    model.Add<ShadowOffTheGround>(*model.Get<MeshRenderer>());
    // Takes the full centre and not the flattened middle, so that a model with a raised part, such
    // as the mallet's head, bursts from its real centre.
    weapon.breaker = AddBreaker(root, pieces, model, whole->LocalBounds().Center());
    // The cast limits the assignment to the WeaponTuning part and leaves the type, colliders and
    // breaker set above as they are. A tuning field set before this line would be overwritten.
    // Throws if the catalog isn't loaded or lacks the row.
    static_cast<WeaponTuning&>(weapon) = TuningOf(design.id);

    auto& halo = root.Add<WeaponHalo>();
    halo.weapon = weapon;
    // 0.07 below the origin is 0.03 above the floor, which keeps the ring from flickering against
    // it. The radius is half the length plus a margin: a weapon 1.4 long gets 0.84.
    halo.ring = AddRing(root, middle - kUp * 0.07f, length * 0.5f + 0.14f, melee ? look::kTeal.light : kWhite);
}

const WeaponDesign& DesignOf(const std::string& id) {
    const auto design = std::ranges::find(WeaponDesigns(), id, &WeaponDesign::id);
    if (design == WeaponDesigns().end()) throw std::invalid_argument("There is no weapon '" + id + "'");
    return *design;
}

std::shared_ptr<Mesh> Merged(const WeaponDesign::Pieces& pieces) {
    MeshBuilder merged;
    for (const auto& piece : pieces) merged.Add(*piece);
    return merged.Build();
}

// Held or lying, a weapon is small on the screen: half its sides look the same there, and its shadow needs fewer.
std::shared_ptr<Mesh> WholeModel(const WeaponDesign& design, const WeaponDesign::Pieces& pieces) {
    constexpr float kCoarseBelow = 0.09f;  // Of the picture's height, by a metre: 0.07 in a match.
    const auto whole = Merged(pieces);
    std::shared_ptr<Mesh> coarse;
    {
        // The coarsening acts on meshes built while this object lives, so the model function has
        // to run again inside the block; merging the finished pieces would keep their full number
        // of sides. The braces end it before the shadow's stronger setting begins.
        const MeshBuilder::Coarsening fewerSides(0.5f);
        coarse = Merged(design.model());
    }
    const MeshBuilder::Coarsening fewestSides(0.35f, 4);
    // The caster must be set before the next line moves the coarse mesh away.
    coarse->SetCaster(Merged(design.model()));
    whole->SetCoarser(std::move(coarse), kCoarseBelow);
    return whole;
}

// Meshes are built here once and shared by all copies made from the template. The design is held
// by reference, so it must be an entry of WeaponDesigns and not a temporary.
Template TemplateOf(const WeaponDesign& design) {
    const auto pieces = design.model();
    return {design.id, [&design, pieces, whole = WholeModel(design, pieces)](SceneObject& root) {
                BuildWeapon(root, design, pieces, whole);
            }};
}

// Bobs and turns the child "Model", to be noticed.
void AddHover(SceneObject& gfx, float height) {
    auto graph = std::make_shared<StateGraph>();
    // The clip sets the model's position outright, so the height must be the one at which the
    // model was placed, or it would jump when the animation starts.
    const Vec3 low = kUp * height, high = kUp * (height + 0.14f);
    // Both tracks end on the values they start with, which makes the loop seamless. The model bobs
    // twice for each swing from side to side and back.
    graph->AddState("Hover", Clip("Hover", 2.4f)
                                 .Looping()
                                 .Move("Model", {{0, low}, {0.6f, high}, {1.2f, low}, {1.8f, high}, {2.4f, low}})
                                 .Turn("Model", {{0, {0, -35, 0}}, {1.2f, {0, 35, 0}}, {2.4f, {0, -35, 0}}})
                                 .Share());
    gfx.Add<Animator>(graph);
}

// Builds what the pickups have in common, and returns the item so that the caller can set what it
// gives. Item must be a component with a gfx member.
template <class Item>
Item& AddPickup(SceneObject& root, std::shared_ptr<const Mesh> mesh, float height, Color ringColor) {
    root.SetLayer(Layers::Zone);
    auto& trigger = root.Add<BoxCollider>(Vec3{0.9f, 1.2f, 0.9f}, kUp * 0.5f);
    trigger.SetTrigger(true);
    root.Add<TriggerBlink>().trigger = trigger;
    SceneObject& gfx = root.AddChild("Gfx");
    AddModel(gfx, "Model", std::move(mesh)).transform.SetLocalPosition(kUp * height);
    AddRing(gfx, kUp * 0.03f, 0.55f, ringColor);
    AddHover(gfx, height);
    auto& item = root.Add<Item>();
    item.gfx = gfx;
    return item;
}

std::shared_ptr<Mesh> Heart() {
    const Color red = Color::Hex(0xFF3D5E);
    // Half a heart is one slanted limb, mirrored for the other half. Flattened to 0.65 it is 0.26
    // deep, and the white cross is 0.27 deep, so the cross stands out by 0.005 on both faces.
    const auto heart = MeshBuilder()
                           .Sides(14)
                           .Using(red)
                           .Limb({0.16f, 0.12f, 0}, {0, -0.24f, 0}, 0.2f, 0.06f)
                           .Scaled(1, 1, 0.65f)
                           .Mirrored()
                           .Using(kWhite)
                           .Box({0.26f, 0.085f, 0.27f}, 0.02f)
                           .At(0, 0.05f, 0)
                           .Box({0.085f, 0.26f, 0.27f}, 0.02f)
                           .At(0, 0.05f, 0)
                           .Build();
    // Adding the finished heart as a single shape lets the tilt and the scale act on it as a
    // whole.
    return MeshBuilder().Add(*heart).Turned(25, 0, 0).Scaled(1.1f).Build();
}

std::shared_ptr<Mesh> Crate() {
    MeshBuilder crate;
    crate.Box(Vec3{0.56f}, 0.03f).Paint(Color::Hex(0x2B9EF7)).Using(Color::Hex(0xFFF4DE));
    for (const float y : {-0.25f, 0.25f}) crate.Box({0.62f, 0.12f, 0.62f}, 0.025f).At(0, y, 0);
    crate.Using(Color::Hex(0xFFCB2E)).Extrude(Outlines::Star(5, 0.24f, 0.11f), 0.04f).At(0, 0.32f, 0);
    // Each star is a bar 0.6 long through the box of 0.56, so it stands out by 0.02 on two
    // opposite sides. The turns of 0 and 90 degrees cover the four sides.
    for (const float turn : {0.0f, 90.0f}) crate.Extrude(Outlines::Star(5, 0.17f, 0.08f), 0.6f).Turned(-90, turn, 0);
    const auto whole = crate.Build();
    // In a shadow map its bevels and stars are lost: a box with its two bands casts the same.
    MeshBuilder caster;
    caster.Box(Vec3{0.56f});
    for (const float y : {-0.25f, 0.25f}) caster.Box({0.62f, 0.12f, 0.62f}).At(0, y, 0);
    whole->SetCaster(caster.Build());
    return whole;
}

}  // namespace

std::vector<std::string> WeaponIds(WeaponType type) {
    std::vector<std::string> ids;
    for (const WeaponDesign& design : WeaponDesigns()) {
        if (design.type == type) ids.push_back(design.id);
    }
    return ids;
}

const Template& WeaponTemplate(const std::string& id) {
    // The first call builds the templates of all designs, whichever id was asked for; later calls
    // just look one up. That also keeps the returned references valid.
    static const auto templates = [] {
        std::map<std::string, Template> made;
        for (const WeaponDesign& design : WeaponDesigns()) made[design.id] = TemplateOf(design);
        return made;
    }();
    // DesignOf comes first so that an unknown id fails with a message that names it, which the
    // map's own exception would not do.
    return templates.at(DesignOf(id).id);
}

std::shared_ptr<Sprite> WeaponPicture(const std::string& id) {
    SceneObject& stand = SceneObject::Create("Stand");
    // Inactive, so that the stand isn't drawn in the running scene while it is photographed.
    stand.SetActive(false);
    for (const auto& piece : DesignOf(id).model()) stand.AddChild("Piece").Add<MeshRenderer>(piece);
    const auto picture = TakePortrait(stand, {.width = 160, .height = 160, .viewAngles{65, -45, 0}, .fill = 0.98f});
    stand.Destroy();
    return Sprite::Create(picture);
}

std::vector<Template> WeaponTemplates(WeaponType type) {
    std::vector<Template> templates;
    for (const std::string& id : WeaponIds(type)) templates.push_back(WeaponTemplate(id));
    return templates;
}

void CheckWeaponRows(const WeaponDatas& catalog, std::string_view file) {
    for (const WeaponDesign& design : WeaponDesigns()) {
        const WeaponData* row = RowOf(catalog, design.id);
        if (!row) throw std::runtime_error(fmt::format("{}: list: no row for {}", file, design.id));
        // The callback throws, so checking stops at the first problem, and the message gives the
        // row's index and the field.
        row->tuning.Check(design.type, [&](std::string_view field, std::string_view problem) {
            throw std::runtime_error(fmt::format("{}: list[{}].tuning.{}: {}", file, row->index, field, problem));
        });
    }
}

const Template& HealthItemTemplate() {
    static const Template item("HealthItem", [mesh = Heart()](SceneObject& root) {
        AddPickup<ItemHealthObject>(root, mesh, 0.55f, Color::Hex(0xFF8FA5)).healing = 0.35f;
        auto& destroyer = root.Add<AutoDestroyer>();
        destroyer.ScheduledOffTime = 0.5f;
        destroyer.SetEnabled(false);
    });
    return item;
}

Template WeaponCrateTemplate(const std::string& weaponId) {
    // The weapon's template is looked up now and copied into the crate's, so an unknown id throws
    // here and not when a crate is placed.
    return {"WeaponCrate", [mesh = Crate(), weapon = WeaponTemplate(weaponId)](SceneObject& root) {
                AddPickup<ItemWeaponObject>(root, mesh, 0.4f, Color::Hex(0x62D2FF)).weapon = weapon;
            }};
}

}  // namespace kb
