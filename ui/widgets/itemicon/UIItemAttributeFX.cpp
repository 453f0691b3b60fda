/*
 * Switches the attribute effects of an item icon on and off by child index. Init finds the effect
 * roots and lists their children once; a play call then turns off the remembered pair, stores the
 * new attribute and turns on its pair. Loop and glow each use two lists and keep their own
 * remembered attribute.
 */
#include "ui/widgets/itemicon/UIItemAttributeFX.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

engine::SceneObject* FindChild(engine::Transform* parent, const char* name) {
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::SceneObject* child = parent->GetChild(i)->sceneObject();
    if (child->name() == name) return child;
  }
  return nullptr;
}

std::vector<engine::Ref<engine::SceneObject>> ChildrenOf(engine::SceneObject* root) {
  std::vector<engine::Ref<engine::SceneObject>> children;
  if (!root) return children;
  for (int i = 0; i < root->transform()->childCount(); ++i) children.emplace_back(root->transform()->GetChild(i)->sceneObject());
  return children;
}

}  // namespace

void UIItemAttributeFX::Awake() { Init(); }

// Runs once, from Awake or the first play call. Without a back-glow root the lists stay empty and
// playing lights nothing.
void UIItemAttributeFX::Init() {
  if (_isInit) return;
  _isInit = true;
  engine::Transform* own = transform();
  if (!acGlowBackFX.Get()) acGlowBackFX = FindChild(own, "acGlowBackFX");
  if (!acBorderFX.Get()) acBorderFX = FindChild(own, "acBorderFX");
  if (!acGlowFX.Get()) acGlowFX = FindChild(own, "acGlowFX");
  if (!acLoopFX.Get()) acLoopFX = FindChild(own, "acLoopFX");
  _loopAttribute = 0;
  _glowAttribute = 0;
  if (!acGlowBackFX.Get()) return;
  _glowbackFXs = ChildrenOf(acGlowBackFX.Get());
  _borderFXs = ChildrenOf(acBorderFX.Get());
  _glowFXs = ChildrenOf(acGlowFX.Get());
  _loopFXs = ChildrenOf(acLoopFX.Get());
}

// An index outside the list is ignored, so a root may lack a child for some attribute.
void UIItemAttributeFX::SetChild(const Children& children, int index, bool active) {
  if (index < 0 || index >= static_cast<int>(children.size())) return;
  if (engine::SceneObject* child = children[static_cast<std::size_t>(index)].Get()) child->SetActive(active);
}

void UIItemAttributeFX::Play(const Children& first, const Children& second, int& remembered, int attribute) {
  // Init comes first because both list references point at members it fills, and it resets the
  // remembered attribute. Going from 2 to 4, child 2 goes off in both lists before child 4 goes
  // on.
  Init();
  Stop(first, second, remembered);
  remembered = attribute;
  SetChild(first, attribute, true);
  SetChild(second, attribute, true);
}

void UIItemAttributeFX::Stop(const Children& first, const Children& second, int remembered) {
  if (remembered < 0) return;
  SetChild(first, remembered, false);
  SetChild(second, remembered, false);
}

void UIItemAttributeFX::PlayLoopFX(int attribute) { Play(_borderFXs, _loopFXs, _loopAttribute, attribute); }
void UIItemAttributeFX::StopLoopFX() { Stop(_borderFXs, _loopFXs, _loopAttribute); }
void UIItemAttributeFX::PlayGlowFX(int attribute) { Play(_glowbackFXs, _glowFXs, _glowAttribute, attribute); }
void UIItemAttributeFX::StopGlowFX() { Stop(_glowbackFXs, _glowFXs, _glowAttribute); }
