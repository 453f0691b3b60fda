#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/ItemsFace.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

class UISelectEquipItem;
class UIScrollSnapPager;

// The use-item quick slots laid over the skill HUD's bar: each cell shows
// what its slot holds; pressing a cell puts the item being placed there
// (out of any other cell) and, 0.3 s later, sends the quick-slot
// registration of every cell changed since the panel opened, then closes.
// The registrations come back as use-item updates. While the HUD is open
// its bar hides under the panel, the panel's row sits where the bar was and
// opens on the bar's page, and the bar takes the page the panel ended on.
// Main thread only.
class UISelectUseItemPanel : public UIPanel<UISelectUseItemPanel>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UISelectUseItemPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr float kSendDelay = 0.3f;

  // ---- template references ----
  engine::Ref<engine::RectTransform> _root;
  engine::Ref<engine::Button> _backImageBtn;
  // The row of cells, one page of the HUD's bar after the other.
  engine::Ref<engine::RectTransform> _itemSlot;
  // The paging snap scroll over the row, one page per page of the HUD's
  // bar, and its scroll area.
  engine::Ref<UIScrollSnapPager> _itemSlotscrollSnap;
  engine::Ref<engine::RectTransform> _itemSlotScroll;

  void Show();
  void Hide() override;
  bool IsShow() const override;
  void SetNewUseItemData(const KVNFCopyClass::InvenItem& newItem);
  void OnClickButton(int index);
  void UpdateItemSlotUI(int array_index);
  void OnClickBackImageBtn();

  const std::vector<engine::Ref<UISelectEquipItem>>& Cells() const { return uiSelectEquipItemArray; }
  const std::vector<int>& SelectedArraySet() const { return selectedArraySet; }
  const UseItemData& NewUseItemData() const { return newUseItemData; }
  bool IsSending() const { return _sendRoutine.IsRunning(); }
  // The scroll's current page (0 without one).
  int Page() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void AddSelected(int index);
  void ShowUseItems();
  engine::Routine SendRoutine();

  std::vector<engine::Ref<UISelectEquipItem>> uiSelectEquipItemArray;
  std::vector<int> selectedArraySet;
  UseItemData newUseItemData;
  engine::RoutineHandle _sendRoutine;
};
