#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class ToggleGroup;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class UIInvenItem;

// The items attached to the multi-level enchant: their count, a reset
// button, an empty notice, and the items in a scrolling strip, each with the
// icon's own close button that detaches it and a touch that opens its tooltip. The
// reset and the detaches are reported on the enchant window's state.
class UIMultipleEnchantAddedEquipItems : public engine::Behaviour {
 public:
  static UIMultipleEnchantAddedEquipItems* BuildTemplate(engine::SceneObject& root);

  void Reset();
  void SetSelectedEquipItemCount(int count);
  void MakeScrollAddedEquipItem(int count);
  // The cell bound to element `index`; none out of view.
  UIInvenItem* Cell(int index) const;
  // Detaches the attached item of that id (nothing when none is attached).
  void OnClickCloseButton(std::int64_t itemId);
  void OnClickCell(int index);

  engine::Ref<engine::SceneObject> _readyMessage, _emptyUI;
  engine::Ref<engine::RichTextLabel> _selectedEquipItemCountText, _resetTitleText;
  engine::Ref<engine::Button> _resetBtn;
  engine::Ref<engine::ScrollRect> _addedEquipItemsScrollView;
  // The strip's icons toggle as one group: one is on at a time.
  engine::Ref<engine::ToggleGroup> _addedEquipItemsScrollViewToggleGroup;
  engine::Ref<UIInvenItem> _cellTemplate;

 protected:
  void Start() override;

 private:
  void InitControl();
  void OnUpdateCell(int index, UIInvenItem* cell);
  std::shared_ptr<KVNFCopyClass::InvenItem> ItemAt(int index) const;

  std::unique_ptr<UICommonScrollView<UIInvenItem>> _list;
  int _count = 0;
  bool _isInit = false;
};
