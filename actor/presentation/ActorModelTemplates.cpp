/*
 * Builds actor models and parts as scene objects from text parameters, without a prefab. Register
 * ties two builder functions to their template names; each splits its parameters into lists,
 * creates child objects under the root and attaches the components. In a model, bones come first,
 * because sockets and the head bone are looked up by name among the objects already made. A
 * missing parameter reads as an empty string, which skips the optional piece it describes.
 */
#include "actor/presentation/ActorModelTemplates.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actor/presentation/MirelEffectSocket.h"
#include "actor/presentation/MirelModelSocket.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "util/StringHelpers.h"

namespace {

std::string ParamOf(const engine::TemplateParams& params, std::string_view key) {
  const auto it = params.find(key);
  return it == params.end() ? std::string() : it->second;
}

engine::Vector3 VectorOf(const std::string& text) {
  std::istringstream in(text);
  engine::Vector3 v;
  in >> v.x >> v.y >> v.z;
  return v;
}

// "name:parent:x y z" pieces: each object under the named one (the root
// when the parent is empty or unknown).
std::vector<engine::Transform*> BuildTree(engine::SceneObject& root, const std::string& text) {
  // Keeps the order of the text. BuildModel relies on it: the names and transforms given to
  // SetCachedBones pair up by index, and the skinned renderers receive the same bone order.
  std::vector<engine::Transform*> made;
  for (const std::string& entry : StringHelpers::Split(text, ';', StringHelpers::Empty::Skip)) {
    // The added ": " gives a bare name a second field of one blank, which the parent check below
    // reads as no parent.
    const std::vector<std::string> f = StringHelpers::Split(entry + ": ", ':', StringHelpers::Empty::Skip);
    if (f.empty()) continue;
    // Empty fields are skipped by the split, so "Bip001::0 1 0" would yield "0 1 0" as its second
    // field. Looking for "::" stops that position from being taken for a parent name.
    const std::string parentName = entry.find("::") != std::string::npos || f.size() < 2 ? std::string() : f[1];
    engine::Transform* parent = root.transform();
    if (!parentName.empty() && parentName != " ") {
      // Finds just the objects created so far, so a parent must be listed before its children;
      // otherwise the child stays under the root.
      if (engine::Transform* p = root.transform()->FindDeep(parentName)) parent = p;
    }
    engine::SceneObject* obj = engine::SceneObject::Create(f[0], parent);
    // The position is whatever follows the last colon; an entry without a colon keeps the position
    // it was created with.
    const std::size_t at = entry.rfind(':');
    if (at != std::string::npos) obj->transform()->SetLocalPosition(VectorOf(entry.substr(at + 1)));
    made.push_back(obj->transform());
  }
  return made;
}

void BuildModel(engine::SceneObject& root, const engine::TemplateParams& params) {
  MirelModelSocket* socket = root.AddComponent<MirelModelSocket>();
  const std::vector<engine::Transform*> bones = BuildTree(root, ParamOf(params, "bones"));
  std::vector<std::string> names;
  for (engine::Transform* b : bones) names.push_back(b->sceneObject()->name());
  socket->SetCachedBones(names, bones);
  for (engine::Transform* s : BuildTree(root, ParamOf(params, "sockets"))) {
    const int type = BodySocketType::Find(s->sceneObject()->name());
    // Leaves out names Find doesn't know (-1) and also "position" (0), which stands for the model
    // object itself. Such objects are still created, just not registered as sockets.
    if (type > 0) socket->SetSocketTransform(type, s);
  }
  for (const std::string& name : StringHelpers::Split(ParamOf(params, "skinned"), ',', StringHelpers::Empty::Skip)) {
    auto* r = engine::SceneObject::Create(name, root.transform())->AddComponent<engine::SkinnedMeshRenderer>();
    // Each skinned renderer sits on its own child object but shares the full bone list.
    r->SetBones(bones);
    socket->skinnedMeshRenderer.emplace_back(r);
  }
  for (const std::string& name : StringHelpers::Split(ParamOf(params, "mesh"), ',', StringHelpers::Empty::Skip)) {
    auto* r = engine::SceneObject::Create(name, root.transform())->AddComponent<engine::MeshRenderer>();
    socket->meshRenderer.emplace_back(r);
  }
  if (const std::string parts = ParamOf(params, "partsRoot"); !parts.empty()) {
    socket->parts_root = engine::SceneObject::Create(parts, root.transform())->transform();
  }
  if (const std::string head = ParamOf(params, "headBone"); !head.empty()) {
    socket->head_bone = root.transform()->FindDeep(head);
  }
  if (ParamOf(params, "dummy") == "1") {
    engine::SceneObject* dummy = engine::SceneObject::Create("dummy_body", root.transform());
    auto* r = dummy->AddComponent<engine::SkinnedMeshRenderer>();
    r->SetBones(bones);
    socket->dummySkinnedMeshRenderer = r;
    // The placeholder body starts hidden, yet is already bound to the bones, so activating the
    // object is enough to show it.
    dummy->SetActive(false);
  }
  if (const std::string dissolve = ParamOf(params, "dissolve"); !dissolve.empty()) {
    engine::SceneObject* fx = engine::SceneObject::Create("dissolve_fx", root.transform());
    fx->SetActive(false);
    socket->dissolve_template = fx->transform();
    // Unlike the stream reads elsewhere here, std::stof throws when the text doesn't start with a
    // number.
    socket->dissolve_time = std::stof(dissolve);
  }
  // For example, "0 1 0 0.3 1.8" gives center (0, 1, 0), radius 0.3 and height 1.8.
  if (const std::string capsule = ParamOf(params, "capsule"); !capsule.empty()) {
    std::istringstream in(capsule);
    auto* c = root.AddComponent<engine::CapsuleCollider>();
    in >> c->center.x >> c->center.y >> c->center.z >> c->radius >> c->height;
  }
  socket->animator = root.AddComponent<engine::Animator>();
}

// "r g b a;..." colours: the part's material with as many dye channels,
// each starting at its colour (channel 0 is "_Dye_B", 1 "_Dye_G", 2 "_Dye_R").
void GiveDyeChannels(engine::Renderer& renderer, const std::string& text) {
  static constexpr const char* kChannels[] = {"_Dye_B", "_Dye_G", "_Dye_R"};
  const std::vector<std::string> colours = StringHelpers::Split(text, ';', StringHelpers::Empty::Skip);
  // Without colours the renderer is left as it is, with no dye material.
  if (colours.empty()) return;
  auto material = std::make_shared<engine::Material>(engine::Shader::Find("Shader/Toon/MirelCharDye"),
                                                     renderer.sceneObject()->name());
  // Colours beyond the third are ignored. Two colours fill "_Dye_B" and "_Dye_G" and store a
  // "_DyeCount" of 2, the property MirelActorAsset::GetDyeCount looks for.
  const std::size_t count = std::min<std::size_t>(colours.size(), std::size(kChannels));
  for (std::size_t i = 0; i < count; ++i) {
    std::istringstream in(colours[i]);
    // White and opaque to begin with, so an entry that leaves out alpha, such as "1 0 0", stays
    // opaque.
    engine::Color c{1, 1, 1, 1};
    in >> c.r >> c.g >> c.b >> c.a;
    material->SetColor(kChannels[i], c);
  }
  material->SetFloat("_DyeCount", static_cast<float>(count));
  renderer.SetSharedMaterial(std::move(material));
}

void BuildPart(engine::SceneObject& root, const engine::TemplateParams& params) {
  const std::vector<std::string> boneNames = StringHelpers::Split(ParamOf(params, "partBones"), ',', StringHelpers::Empty::Skip);
  engine::Renderer* renderer = nullptr;
  if (!boneNames.empty()) {
    std::vector<engine::Transform*> bones;
    // The part gets its own flat set of objects carrying the bone names, all directly under its
    // root rather than in the skeleton's hierarchy.
    for (const std::string& name : boneNames) bones.push_back(engine::SceneObject::Create(name, root.transform())->transform());
    auto* skinned = root.AddComponent<engine::SkinnedMeshRenderer>();
    skinned->SetBones(bones);
    renderer = skinned;
  } else {
    renderer = root.AddComponent<engine::MeshRenderer>();
  }
  GiveDyeChannels(*renderer, ParamOf(params, "dyes"));
  const std::vector<std::string> effects = StringHelpers::Split(ParamOf(params, "effects"), ';', StringHelpers::Empty::Skip);
  if (effects.empty()) return;
  for (const std::string& name : effects) engine::SceneObject::Create(name, root.transform());
  // ApplySocket runs after the effect objects exist under the root. A part without effects gets no
  // MirelEffectSocket at all.
  root.AddComponent<MirelEffectSocket>()->ApplySocket();
}

}  // namespace

void ActorModelTemplates::Register() {
  engine::TemplateRegistry::Register(std::string(kModelBuilder), &BuildModel);
  engine::TemplateRegistry::Register(std::string(kPartBuilder), &BuildPart);
}
