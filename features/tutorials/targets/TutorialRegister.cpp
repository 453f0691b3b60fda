/*
 * Ties a scene object to the installed tutorial target control. Register stores a trimmed tag id
 * and adds the component to the control, UnRegister takes it out, and the enable and disable
 * callbacks run the same pair for the stored id. The static forms find the component on a given
 * object, and AddRegister creates it when there is none. Lookups on the target object are cached,
 * so a target object set after the first lookup doesn't change what was found.
 */
#include "features/tutorials/targets/TutorialRegister.h"

#include "features/tutorials/targets/MirelTutorialTargetControl.h"
#include "util/StringHelpers.h"

namespace {

}  // namespace

// Returns the first match in component order. It is held as a component reference, and the readers
// cast it back to the interface on each call.
template <class I>
engine::Ref<engine::Component> TutorialRegister::FindOnTarget() {
  engine::SceneObject* object = targetObject();
  if (!object) return {};
  for (int i = 0; i < object->componentCount(); ++i) {
    engine::Component* component = object->GetComponentAt(i);
    if (dynamic_cast<I*>(component)) return engine::Ref<engine::Component>(component);
  }
  return {};
}

TutorialRegister& TutorialRegister::Register(const std::string& tagID) {
  const std::string tag(StringHelpers::Trim(tagID, " \t\r\n"));
  // The result is dropped because the call is there to fill the cache, and it does so even when
  // the tag turns out blank.
  if (_registerType == RegisterType::MOVE_SCROLL_VIEW) MoveScrollview();
  if (tag.empty()) return *this;
  _tutorial_tagID = tag;
  if (MirelTutorialTargetControl* control = MirelTutorialTargetControl::Installed()) control->AddRegister(this);
  return *this;
}

TutorialRegister& TutorialRegister::UnRegister() {
  if (MirelTutorialTargetControl* control = MirelTutorialTargetControl::Installed()) control->RemoveRegister(this);
  return *this;
}

TutorialRegister& TutorialRegister::SetType(RegisterType type) {
  _registerType = type;
  return *this;
}

engine::SceneObject* TutorialRegister::targetObject() {
  // The fallback is stored, so later calls return the same object without asking again.
  if (!_targetObject.Get()) _targetObject = sceneObject();
  return _targetObject.Get();
}

ITutorialDynamicItem* TutorialRegister::DynamicItem() {
  if (_registerType == RegisterType::DYNAMIC_ITEM && !_dynamicLooked) {
    // Set before the search, so a miss is cached too. Other types leave the flag clear, and a
    // later switch to DYNAMIC_ITEM still searches.
    _dynamicLooked = true;
    _dynamicItem = FindOnTarget<ITutorialDynamicItem>();
  }
  return dynamic_cast<ITutorialDynamicItem*>(_dynamicItem.Get());
}

TutorialRegister& TutorialRegister::SetDynamicItem(ITutorialDynamicItem* item, engine::Component* owner) {
  _dynamicLooked = true;
  // What is kept is the owner; the item only decides whether there is one. A null item clears the
  // reference and, with the flag set, also stops the search.
  _dynamicItem = item ? engine::Ref<engine::Component>(owner) : engine::Ref<engine::Component>();
  return *this;
}

ITutorialMoveScrollview* TutorialRegister::MoveScrollview() {
  if (!_moveLooked) {
    _moveLooked = true;
    _moveScrollview = FindOnTarget<ITutorialMoveScrollview>();
  }
  return dynamic_cast<ITutorialMoveScrollview*>(_moveScrollview.Get());
}

void TutorialRegister::SetMoveScrollview(ITutorialMoveScrollview* mover, engine::Component* owner) {
  _moveLooked = true;
  _moveScrollview = mover ? engine::Ref<engine::Component>(owner) : engine::Ref<engine::Component>();
}

TutorialRegister* TutorialRegister::Register(engine::SceneObject* object, const std::string& tagID) {
  if (!object) return nullptr;
  TutorialRegister* component = AddRegister(object);
  component->Register(tagID);
  return component;
}

void TutorialRegister::UnRegister(engine::SceneObject* object) {
  if (!object) return;
  if (TutorialRegister* component = object->GetComponent<TutorialRegister>()) component->UnRegister();
}

TutorialRegister* TutorialRegister::AddRegister(engine::SceneObject* object) {
  if (!object) return nullptr;
  if (TutorialRegister* found = object->GetComponent<TutorialRegister>()) return found;
  return object->AddComponent<TutorialRegister>();
}

// Before a tag id is stored this passes an empty string, which registers nothing, so a component
// fresh from AddRegister waits for its first Register.
void TutorialRegister::OnEnable() { Register(_tutorial_tagID); }

void TutorialRegister::OnDisable() { UnRegister(); }
