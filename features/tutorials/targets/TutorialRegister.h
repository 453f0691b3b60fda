#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "services/ITutorialDynamicItem.h"
#include "services/ITutorialMoveScrollview.h"

// The component through which a UI element or scene object announces itself
// as a tutorial target under a tag id. Enabling it registers its stored tag
// id with the tutorial target registry, disabling it removes it.
class TutorialRegister : public engine::Behaviour {
 public:
  enum class RegisterType : int { DEFAULT = 0, DYNAMIC_ITEM = 1, MOVE_SCROLL_VIEW = 2 };
  enum class CompareValueType : int { INDEX = 0, KEY_INT = 1, KEY_STRING = 2, ID = 3 };

  // Trims the tag id; a non-empty one is stored and registered. A blank one
  // changes nothing.
  TutorialRegister& Register(const std::string& tagID);
  TutorialRegister& UnRegister();
  TutorialRegister& SetType(RegisterType type);
  RegisterType Type() const { return _registerType; }
  const std::string& TagID() const { return _tutorial_tagID; }

  // The scene object the registration stands for (its own by default).
  engine::SceneObject* targetObject();
  void SetTargetObject(engine::SceneObject* object) { _targetObject = object; }

  // For DYNAMIC_ITEM registrations the target object's dynamic item, looked
  // up once; none for the other types.
  ITutorialDynamicItem* DynamicItem();
  // A dynamic item that sits elsewhere than on the target object (its row
  // above the row's button); `owner` is the component that implements it.
  TutorialRegister& SetDynamicItem(ITutorialDynamicItem* item, engine::Component* owner);
  // The target object's scroll mover, looked up once on first read.
  ITutorialMoveScrollview* MoveScrollview();
  void SetMoveScrollview(ITutorialMoveScrollview* mover, engine::Component* owner);

  static TutorialRegister* Register(engine::SceneObject* object, const std::string& tagID);
  static void UnRegister(engine::SceneObject* object);
  static TutorialRegister* AddRegister(engine::SceneObject* object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class I>
  engine::Ref<engine::Component> FindOnTarget();

  engine::Ref<engine::SceneObject> _targetObject;
  RegisterType _registerType = RegisterType::DEFAULT;
  std::string _tutorial_tagID;
  engine::Ref<engine::Component> _dynamicItem;
  bool _dynamicLooked = false;
  engine::Ref<engine::Component> _moveScrollview;
  bool _moveLooked = false;
};
