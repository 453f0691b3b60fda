#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/dungeons/maze/DataSummonInfo.h"


namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One of the four servant slots of the maze information screen: empty, or
// the servant chosen for it, and locked on a closed floor (then it cannot
// be touched). A touch reports the slot's index.
class UIInstantMazeInfoCombatSummonInfoSummonSlot : public engine::Behaviour {
 public:
  using ClickEvent = std::function<void(int)>;

  // The slot's widgets under `parent`, placed at `position`.
  static UIInstantMazeInfoCombatSummonInfoSummonSlot* Build(engine::Transform* parent, int index, float x);

  engine::Ref<engine::SceneObject> _servantItem;
  engine::Ref<engine::SceneObject> _inactiveObject, _activeObject, _lockObject;
  engine::Ref<engine::Button> _selectButton;

  void SetData(int slotIndex, const Data::InstantMaze::DataSummonInfo* info, ClickEvent onClick);
  void SetLock(bool isLock);
  int SlotIndex() const { return _slotIndex; }

 private:
  bool _isInit = false;
  int _slotIndex = 0;
  ClickEvent _clickEvent;
};
