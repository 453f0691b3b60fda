#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"
#include "ui/framework/MirelImage.h"

class GameConstellationData;
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One cell of the constellation window's preview list: the constellation's
// big icon and name in a selected or an unselected look, and a mark when
// it is the chosen one. A touch on the unselected look reports the cell's
// position to the window and selects the cell.
class UIConstellationSlotItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a constellation slot by (its position as INDEX).
  static constexpr const char* kTutorialTag = "d_constellation_slot_item";
  static UIConstellationSlotItem* Build(engine::Transform* parent, float y);

  engine::Ref<engine::Button> _nonSelectedButton, _selectedButton;
  std::vector<MirelImage> _IconConstellationArray;
  std::vector<engine::Ref<engine::RichTextLabel>> _TextConstellationArray;
  std::vector<engine::Ref<engine::SceneObject>> _EquipedIconImageArray;
  std::function<void(int)> _onClickItemEvent;

  void SetSymbol(const GameConstellationData& row, bool selected, int position, bool chosen);
  void SetSelected();
  void NonSelected();
  bool IsSelected() const;
  void OnClickNonSelected();
  int Index() const { return _index; }
  int ConstellationKey() const { return _constellationSkillKey; }
  // The tutorial's dynamic item question: the position for INDEX, else -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) override {
    return valueType == kIndex ? _index : -1;
  }

 protected:
  // Gives the pictures it shows back.
  void OnDestroy() override;

 private:
  int _index = -1;
  int _constellationSkillKey = -1;
};
