/*
 * Turns the text parameters of capsule, portal and prop templates into scene objects and
 * components. Register hands one builder per kind to the template registry, and the registry calls
 * it with the root object and the parameters. BuildCapsule adds the identifier first, passes each
 * parameter to its helper, and adds MirelCapsule last with the occluders collected on the way. A
 * missing parameter reads as empty text, which leaves its feature out or at its default. Lists are
 * split at ';', and an entry that cannot be read is dropped while the rest are still built.
 */
#include "world/capsule/CapsuleTemplates.h"

#include <sstream>
#include <string>

#include "assets/MirelAddressables.h"
#include "data/store/LegacyStringHash.h"
#include "engine/anim/Animator.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGeometry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "services/FaceSlot.h"
#include "services/PlatformFace.h"
#include "util/StringHelpers.h"
#include "world/capsule/CapsuleIdentifierTemplate.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/capsule/MirelCapsuleLOD.h"
#include "engine/render/MeshRenderer.h"
#include "world/portal/MirelPortal.h"
#include "world/portal/MirelPortalAnimTrigger.h"
#include "world/portal/MirelPortalIdentifier.h"
#include "world/portal/MirelStreamDeferredLoadRegister.h"
#include "world/render/MirelBlendObject.h"
#include "world/render/KvWater.h"
#include "world/render/KvWaterControl.h"
#include "world/render/MirelInstancedGrass.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace {

constexpr const char* kCapsuleTemplatesTag = "CapsuleTemplates";

// An absent key and an empty value look the same to the builders: both come back as an empty
// string.
std::string ParamOf(const engine::TemplateParams& params, std::string_view key) {
  const auto it = params.find(key);
  return it == params.end() ? std::string() : it->second;
}

// Reads four numbers separated by blanks: "1 2 3 4.5" gives centre (1, 2, 3) and radius 4.5, while
// "1 2 3" gives nothing because the radius is missing. Text after the fourth number is ignored.
std::optional<Sphere> SphereOf(const std::string& text) {
  std::istringstream in(text);
  Sphere s;
  if (!(in >> s.center.x >> s.center.y >> s.center.z >> s.radius)) return std::nullopt;
  return s;
}

// Ground that fails to parse is logged and leaves the capsule without a "ground" child; the rest
// of the capsule is still built.
void AddGround(engine::SceneObject& root, const std::string& text) {
  std::string error;
  const std::optional<engine::NavGeometry> geometry = engine::NavGeometry::Parse(text, error);
  if (!geometry) {
    engine::Log::Error(kCapsuleTemplatesTag, "capsule {} has ground that does not parse: {}", root.name(), error);
    return;
  }
  std::vector<engine::Vector3> vertices;
  // The parsed vertices are a flat run of floats, three per point. The bound i + 2 drops an
  // incomplete last point: 7 floats give two vertices and the seventh is left out. The order must
  // stay as parsed, since the triangles refer to vertices by index.
  for (std::size_t i = 0; i + 2 < geometry->vertices.size(); i += 3) {
    vertices.emplace_back(geometry->vertices[i], geometry->vertices[i + 1], geometry->vertices[i + 2]);
  }
  engine::SceneObject* ground = engine::SceneObject::Create("ground", root.transform());
  // MirelCapsule::CheckInCapsule casts its ray against this layer and then looks for the capsule
  // among the parents of the collider it hits, so both the layer and the place under the root
  // matter.
  ground->SetLayer(CapsuleTemplates::WalkableGroundLayer());
  ground->AddComponent<engine::MeshCollider>()->SetTriangles(std::move(vertices), geometry->triangles);
}

// "path x y z rx ry rz sx sy sz culling option" per entry, entries apart
// by ';'.
void AddStreamObjects(engine::SceneObject& root, const std::string& text) {
  // The register component holds the entries; nothing is loaded here. The caller skips this
  // function for empty text, so a capsule without stream objects has no such component.
  MirelStreamDeferredLoadRegister* streams = root.AddComponent<MirelStreamDeferredLoadRegister>();
  std::istringstream list(text);
  std::string one;
  while (std::getline(list, one, ';')) {
    std::istringstream in(one);
    SavedStreamObjectEntryData e;
    int culling = 0, option = 0;
    // All twelve fields are required. The path is read up to the first blank, so it cannot contain
    // spaces.
    if (!(in >> e.templatePathName >> e.position.x >> e.position.y >> e.position.z >> e.rotation.x >> e.rotation.y >>
          e.rotation.z >> e.scale.x >> e.scale.y >> e.scale.z >> culling >> option)) {
      // Text such as "a;;b", or a line break after the last ';', leaves a piece with nothing but
      // blanks. Such a piece is passed over without an error; only real text that fails to parse
      // is logged.
      if (one.find_first_not_of(" \t\r\n") != std::string::npos) {
        engine::Log::Error(kCapsuleTemplatesTag, "capsule {} has a stream object that does not parse: {}", root.name(), one);
      }
      continue;
    }
    e.isCulling = culling != 0;
    e.option = static_cast<StreamObjectEntryOption>(option);
    streams->objectEntryDatas.push_back(std::move(e));
  }
}

// "cx cy cz sx sy sz alpha" per occluder (a box at a capsule-local centre,
// alpha 1 fades its material, 0 switches its renderer), apart by ';'.
std::vector<engine::Ref<engine::Behaviour>> AddOccluders(engine::SceneObject& root, const std::string& text) {
  std::vector<engine::Ref<engine::Behaviour>> blends;
  std::istringstream list(text);
  std::string one;
  while (std::getline(list, one, ';')) {
    std::istringstream in(one);
    engine::Vector3 centre, size;
    int alpha = 1;
    // All seven numbers are required: an entry without alpha is dropped, it does not fall back to
    // 1. Blank and unreadable entries are skipped alike, without a log line.
    if (!(in >> centre.x >> centre.y >> centre.z >> size.x >> size.y >> size.z >> alpha)) continue;
    engine::SceneObject* wall = engine::SceneObject::Create("occluder", root.transform());
    wall->transform()->SetLocalPosition(centre);
    wall->AddComponent<engine::BoxCollider>()->size = size;
    // Each wall gets a material of its own, so a value changed on one occluder does not show on
    // the others.
    auto material = std::make_shared<engine::Material>(nullptr, "occluder");
    material->SetFloat(MirelBlendObject::kClipControl, 1.0f);
    engine::MeshRenderer* renderer = wall->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    // The bounds are centred on zero because the wall's transform already carries the centre;
    // adding it here again would shift them twice.
    renderer->SetLocalBounds(engine::Bounds(engine::Vector3(), size));
    MirelBlendObject* blend = wall->AddComponent<MirelBlendObject>();
    blend->isAlphaBlend = alpha != 0;
    // The collected references end up in MirelCapsule::blends, which EnableBlendObjects walks to
    // switch the occluders on again.
    blends.emplace_back(blend);
  }
  return blends;
}

// "cx cy cz sx sz" per water surface (capsule-local centre, size).
void AddWater(engine::SceneObject& root, const std::string& text) {
  std::istringstream list(text);
  std::string one;
  while (std::getline(list, one, ';')) {
    std::istringstream in(one);
    engine::Vector3 centre;
    float sx = 0.0f, sz = 0.0f;
    // Five numbers are required, and other entries are skipped without a log line. There is no
    // height, as the surface is level.
    if (!(in >> centre.x >> centre.y >> centre.z >> sx >> sz)) continue;
    engine::SceneObject* water = engine::SceneObject::Create("water", root.transform());
    water->SetLayer(KvWaterControl::kWaterLayer);
    water->transform()->SetLocalPosition(centre);
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Mirel/Water"), "water");
    material->SetOverrideTag("WATERMODE", "Refractive");
    material->SetVector("WaveSpeed", engine::Vector4(19.0f, 9.0f, -16.0f, -7.0f));
    material->SetFloat("_WaveScale", 0.063f);
    engine::MeshRenderer* renderer = water->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    // The size has no thickness: "0 2 0 20 30" gives bounds of 20 by 0 by 30 around a surface
    // whose centre is 2 above the capsule's origin.
    renderer->SetLocalBounds(engine::Bounds(engine::Vector3(), engine::Vector3(sx, 0.0f, sz)));
    // The marker hangs under the water object and gets no offset of its own, so it moves along
    // with the surface.
    engine::SceneObject* plane = engine::SceneObject::Create("ReflectPlane", water->transform());
    KvWater* surface = water->AddComponent<KvWater>();
    surface->ReflectPlane.emplace_back(plane->transform());
    surface->bNoDistortion = true;  // the waves move
  }
}

// "material address,shader family" per swappable material, apart by ';'
// (the family as MirelCapsuleMaterials lists it, "Cartoon Fluid").
void AddChangeAbleShaderMaterials(MirelCapsuleIdentifier& ident, const std::string& text) {
  std::istringstream list(text);
  std::string one;
  while (std::getline(list, one, ';')) {
    const std::size_t comma = one.find(',');
    // Only the first comma splits the entry, and blanks around both halves are trimmed, so a
    // family name may contain spaces. Without a comma, substr takes the whole entry as the address
    // and the check below rejects it.
    const std::string address(StringHelpers::Trim(one.substr(0, comma), " \t\r\n"));
    if (address.empty()) continue;
    const auto* asset = MirelAddressables::LoadAsset<engine::MaterialAsset>(address);
    if (comma == std::string::npos || !asset || !asset->material()) {
      engine::Log::Error(kCapsuleTemplatesTag, "capsule {} has a swappable material that does not load: {}",
                         ident.sceneObject()->name(), one);
      continue;
    }
    // The two lists run in parallel: the hash at an index belongs to the material at the same
    // index. Both are appended together, after every check has passed, so a rejected entry cannot
    // shift the pairs.
    ident.capsuleChangeAbleShaderMaterials.push_back(asset->material());
    ident.capsuleChangeAbleShaderHashKey.push_back(LegacyStringHash::Get(StringHelpers::Trim(one.substr(comma + 1), " \t\r\n")));
  }
}

// "index capsuleUid linkCapsuleUid x y z" per portal marker of the scene
// (capsule-local position), apart by ';'. Each marker carries its effect
// as the child "portal".
void AddPortalMarkers(engine::SceneObject& root, const std::string& text) {
  std::istringstream list(text);
  std::string one;
  while (std::getline(list, one, ';')) {
    std::istringstream in(one);
    int index = 0;
    std::string capsuleUid, linkCapsuleUid;
    engine::Vector3 position;
    // The fields are told apart by blanks alone, so neither uid may be empty or contain a space; a
    // missing uid would shift the numbers after it and make the entry fail.
    if (!(in >> index >> capsuleUid >> linkCapsuleUid >> position.x >> position.y >> position.z)) {
      if (one.find_first_not_of(" \t\r\n") != std::string::npos) {
        engine::Log::Error(kCapsuleTemplatesTag, "capsule {} has a portal marker that does not parse: {}", root.name(), one);
      }
      continue;
    }
    engine::SceneObject* marker = engine::SceneObject::Create("portal_marker", root.transform());
    marker->transform()->SetLocalPosition(position);
    // The effect child is created before MirelPortal is added, so it is in place from the
    // component's first run.
    engine::SceneObject::Create(MirelPortal::kEffectName, marker->transform());
    MirelPortal* portal = marker->AddComponent<MirelPortal>();
    portal->portalIndex = static_cast<PortalIndex>(index);
    portal->capsuleUid = std::move(capsuleUid);
    portal->linkCapsuleUid = std::move(linkCapsuleUid);
  }
}

// "event cx cy cz sx sy sz fade" per sound area of the scene (the event's
// path, a capsule-local box, fade 1 to fade in and out, 0 to start and
// stop at once), apart by ';'.
void AddSoundAreas(engine::SceneObject& root, const std::string& text) {
  std::istringstream list(text);
  std::string one;
  while (std::getline(list, one, ';')) {
    std::istringstream in(one);
    std::string eventPath;
    engine::Vector3 centre, size;
    int fade = 1;
    // The event path ends at the first blank, and the fade number must be present; the initial 1
    // does not serve as a default.
    if (!(in >> eventPath >> centre.x >> centre.y >> centre.z >> size.x >> size.y >> size.z >> fade)) {
      if (one.find_first_not_of(" \t\r\n") != std::string::npos) {
        engine::Log::Error(kCapsuleTemplatesTag, "capsule {} has a sound area that does not parse: {}", root.name(), one);
      }
      continue;
    }
    // This is tested after parsing, so bad entries are logged even when no platform face is
    // provided; good ones then make no sound area.
    if (!FaceSlot<PlatformFace>::IsProvided()) continue;
    PlatformFace::Get().CreateSoundArea(eventPath, root.transform(), centre, size, fade != 0);
  }
}

void BuildProp(engine::SceneObject& root, const engine::TemplateParams&) { root.AddComponent<engine::MeshRenderer>(); }

// The identifier comes first because later steps write into it.
void BuildCapsule(engine::SceneObject& root, const engine::TemplateParams& params) {
  MirelCapsuleIdentifier* ident = root.AddComponent<MirelCapsuleIdentifier>();
  CapsuleIdentifierTemplate::Read(*ident, params);
  // A sphere that is missing or does not parse leaves mainSphere as the identifier template's Read
  // left it.
  if (std::optional<Sphere> main = SphereOf(ParamOf(params, "mainSphere"))) ident->mainSphere = main;
  const std::string details = ParamOf(params, "detailSpheres");
  if (!details.empty()) {
    // The list exists as soon as the parameter has any text. That alone makes CheckInCapsule
    // decide by detail spheres and not by the ground below the position.
    ident->detailSphere.emplace();
    std::istringstream list(details);
    std::string one;
    while (std::getline(list, one, ';')) {
      if (std::optional<Sphere> s = SphereOf(one)) ident->detailSphere->push_back(*s);
    }
  }
  const std::string ground = ParamOf(params, "ground");
  if (!ground.empty()) AddGround(root, ground);
  if (ParamOf(params, "deco") == "1") engine::SceneObject::Create("capsule_deco", root.transform());
  const std::string streams = ParamOf(params, "streamObjects");
  if (!streams.empty()) AddStreamObjects(root, streams);
  std::vector<engine::Ref<engine::Behaviour>> blends = AddOccluders(root, ParamOf(params, "occluders"));
  if (ParamOf(params, "grass") == "1") {
    MirelInstancedGrass* grass = root.AddComponent<MirelInstancedGrass>();
    root.AddComponent<MirelCapsuleLOD>()->SetInstancedGrass(grass);
  }
  AddWater(root, ParamOf(params, "water"));
  AddPortalMarkers(root, ParamOf(params, "portalMarkers"));
  AddSoundAreas(root, ParamOf(params, "areaSounds"));
  AddChangeAbleShaderMaterials(*ident, ParamOf(params, "changeAbleShaders"));
  // MirelCapsule is added last, so the child "capsule_deco" that its Awake searches for already
  // exists.
  root.AddComponent<MirelCapsule>()->blends = std::move(blends);
}

// Builds only the shape of a portal: the trigger, the door and an empty identifier. Which capsules
// it joins is filled in later by MirelCapsule on the instance.
void BuildPortal(engine::SceneObject& root, const engine::TemplateParams& params) {
  engine::SphereCollider* trigger = root.AddComponent<engine::SphereCollider>();
  trigger->isTrigger = true;
  const std::string radius = ParamOf(params, "radius");
  // A given radius has to start with a number, because std::stof throws on other text.
  trigger->radius = radius.empty() ? 1.0f : std::stof(radius);
  engine::SceneObject* door = engine::SceneObject::Create("portal", root.transform());
  door->AddComponent<engine::Animator>();
  // An animated door that opens as the player comes near.
  engine::Vector3 size;
  std::istringstream doorBox(ParamOf(params, "doorTrigger"));
  // All three sizes are needed. With the parameter absent or only "3 4" given, the read fails and
  // the portal has no door trigger.
  if (doorBox >> size.x >> size.y >> size.z) {
    engine::SceneObject* doorTrigger = engine::SceneObject::Create("door_trigger", root.transform());
    engine::BoxCollider* box = doorTrigger->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    doorTrigger->AddComponent<engine::Animator>();
    doorTrigger->AddComponent<MirelPortalAnimTrigger>();
  }
  // MirelCapsule::AddPortal and AddSummonedPortal look for this component on the instance's root
  // and destroy an instance that lacks it.
  root.AddComponent<MirelPortalIdentifier>();
}

}  // namespace

// Returns the layer that already bears the name, whatever its number. If there is none, the
// default layer is given the name, so later calls find it by the first lookup and ground and ray
// tests agree.
int CapsuleTemplates::WalkableGroundLayer() {
  const int layer = engine::Layers::NameToLayer(kWalkableGround);
  if (layer >= 0) return layer;
  engine::Layers::SetLayerName(kDefaultWalkableGroundLayer, std::string(kWalkableGround));
  return kDefaultWalkableGroundLayer;
}

// Has to run before a template that names one of these builders is instantiated.
void CapsuleTemplates::Register() {
  engine::TemplateRegistry::Register(std::string(kCapsuleBuilder), &BuildCapsule);
  engine::TemplateRegistry::Register(std::string(kPortalBuilder), &BuildPortal);
  engine::TemplateRegistry::Register(std::string(kPropBuilder), &BuildProp);
}
