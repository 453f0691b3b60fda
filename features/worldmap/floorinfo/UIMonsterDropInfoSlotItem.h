#pragma once

#include <functional>

#include "data/rows/GameActorData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/worldmap/floorinfo/TTowerAppearMonsterData.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One monster slot of the monster and drop info: portrait, name, level
// range, grade and race of an active monster, a lock with the not-visited
// text for a locked one, or an empty filler slot. A tap tells the owner
// (index, active) and marks the slot selected.
class UIMonsterDropInfoSlotItem : public engine::Behaviour {
 public:
  using ClickListener = std::function<void(int index, bool isActive)>;

  static UIMonsterDropInfoSlotItem* Build(engine::Transform* parent);

  void SetData(const TTowerAppearMonsterData& data);
  void SetData(bool isActive, int index, const TTowerAppearMonsterData& data, bool isSelected,
               ClickListener onClick);
  void SetEmptySlot(bool isEmpty);
  void SetSlotState(bool isActive, bool isSelected);

  bool IsActive() const { return _isActive; }
  bool IsSelected() const { return _isSelected; }
  int Index() const { return _index; }

  engine::Ref<engine::Image> _uiServantItem;
  engine::Ref<engine::Image> _uiServantAttributeIcon;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::Text> _lockText;
  engine::Ref<engine::Text> _monsterGradeLabelText;
  engine::Ref<engine::Image> _normalBackgroundImage;
  engine::Ref<engine::Image> _selectBackgroundImage;
  engine::Ref<engine::Image> _monsterGradeLabelImage;
  engine::Ref<engine::Button> _selectButton;
  engine::Ref<engine::SceneObject> _lockObject;
  engine::Ref<engine::Image> MonsterTypeIcon;
  engine::Ref<engine::Text> acMonsterText;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void OnClickSelect();
  void SetWeaponTypeIcon(const std::string& klass);
  // Gives the type icon's sprite back to the loader and empties the icon.
  void ReleaseTypeIcon();
  void ShowPortrait();

  GameActorData::Ptr _actorData;
  TTowerAppearMonsterData _monsterData;
  ClickListener _onClickListner;
  int _index = -1;
  bool _isInit = false;
  bool _isActive = false;
  bool _isSelected = false;
  bool _portraitBuilt = false;
};
