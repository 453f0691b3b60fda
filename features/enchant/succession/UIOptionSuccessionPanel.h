#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/enchant/enchant/ItemChangeResCopyData.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class RectTransform;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace KVNF {
class sc_management_item_change_res;
}

class GameItemData;
class GameItemSuccessionData;
class UIEnchantInventoryControl;
class UISuccessionOption;

// The option succession tab: one sub option of a source item replaces one
// of a target item's of the same equipment slot, for the gold price of the
// target's succession row. The player places the source and the target
// from the window's item list, chooses the option to pass on and the one
// to replace (options of the same stat are shown merged, with their values
// summed) and confirms; a success plays on the result screen with the
// carried option marked, and the tab starts over.
class UIOptionSuccessionPanel : public UIWindow {
 public:
  enum class SelectItemMode { None = 0, Source = 1, Dest = 2, Anim = 3, Result = 4 };
  enum class SuccessionFailureType { None = 0, Equipped = 1, NotEnoughElv = 2, NotSameParts = 3, NotEnoughTier = 4 };

  static constexpr int kOptions = 4;

  // One shown option: its stat, number pattern, written and summed value.
  struct OptionTemp {
    std::int32_t stringId = 0;
    std::string numFormat;
    std::string value;
    double fvalue = 0.0;
  };

  static UIOptionSuccessionPanel* BuildTemplate(engine::SceneObject& root);

  // ---- template parts ----
  engine::Ref<engine::RichTextLabel> sourceCaption;
  engine::Ref<engine::SceneObject> sourceIcon;
  engine::Ref<engine::Button> sourceRemoveButton;
  engine::Ref<engine::SceneObject> sourceGlow;
  engine::Ref<engine::RichTextLabel> destCaption;
  engine::Ref<engine::SceneObject> destIcon;
  engine::Ref<engine::Button> destRemoveButton;
  engine::Ref<engine::SceneObject> destGlow;
  engine::Ref<engine::RichTextLabel> guideText;
  engine::Ref<engine::RichTextLabel> leftTitle;
  engine::Ref<engine::RichTextLabel> rightTitle;
  std::array<engine::Ref<UISuccessionOption>, kOptions> leftOptions;
  std::array<engine::Ref<UISuccessionOption>, kOptions> rightOptions;
  engine::Ref<engine::Button> transferButton;
  engine::Ref<engine::RichTextLabel> transferLabel;
  engine::Ref<engine::RichTextLabel> transferPrice;
  engine::Ref<engine::SceneObject> transferGlow;
  engine::Ref<engine::Button> foldToggle;
  engine::Ref<engine::SceneObject> openIcon;
  engine::Ref<engine::SceneObject> foldIcon;
  engine::Ref<engine::SceneObject> optionArea;
  engine::Ref<engine::SceneObject> openRect;
  engine::Ref<engine::SceneObject> foldRect;
  engine::Ref<engine::SceneObject> enchant_animate;

  // The window's item list (set by the tab host).
  void SetInventoryControl(UIEnchantInventoryControl* list);

  bool OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  std::vector<KVNFCopyClass::InvenItem> GetAttachItem() const;
  bool OnCheckVisibleItemIcon(const KVNFCopyClass::InvenItem& item);
  static bool CheckTier(const GameItemSuccessionData& successionData, const KVNFCopyClass::InvenItem* sourceItem,
                        const KVNFCopyClass::InvenItem* targetItem);
  static bool CheckElv(const GameItemSuccessionData& successionData, const KVNFCopyClass::InvenItem* sourceItem,
                       const KVNFCopyClass::InvenItem* targetItem);
  void Clear();
  // The animation layer covers the window's frame (none: its own parent).
  void SetAnimationFullScreen(engine::RectTransform* frame);
  void OnChangedScrollToggle(bool isOn);

  // ---- bound to widgets ----
  void OnClickLeftOption(int position);
  void OnClickLeftSelected();
  void OnClickRightOption(int position);
  void OnClickRightSelected();
  void OnClickTransfer();
  void OnClickRemoveSource();
  void OnClickRemoveDest();
  void OnResponseItemChange(const KVNF::sc_management_item_change_res& res);
  // The full-screen result of this tab's answer closed: the tab starts anew.
  void OnResultClosed();

  SelectItemMode Mode() const { return _SelectItemMode; }
  int SelectedLeftOptionIndex = -1;
  int SelectedRightOptionIndex = -1;
  int LeftOptionCount = 0;
  int RightOptionCount = 0;
  KVNF::TextItem OrigSourceProp;
  KVNF::TextItem OrigDestProp;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitControl();
  void ShowSlot(bool source, const KVNFCopyClass::InvenItem* item);
  // The item's sub options merged by stat, in order of first appearance.
  static std::vector<OptionTemp> Merged(const KVNFCopyClass::InvenItem& item);
  void BuildColumn(bool left);
  void UpdateOptionButtons();
  void UpdateTransfer();
  void SelectOnly(std::array<engine::Ref<UISuccessionOption>, kOptions>& column, int position);
  void DropTarget();
  void ResetTab();
  void SendSuccession();
  int RightPositionOf(std::int32_t stat) const;
  // The first sub option entry of the stat on the item.
  static KVNF::TextItem EntryOf(const KVNFCopyClass::InvenItem& item, std::int32_t stat);
  std::int32_t ChosenStat(bool left) const;
  void RefreshList();

  KVNFCopyClass::InvenItem sourceItem;
  KVNFCopyClass::InvenItem destItem;
  std::shared_ptr<const GameItemData> sourceItemData;
  std::shared_ptr<const GameItemData> destItemData;
  std::shared_ptr<GameItemSuccessionData> sourceOptionSuccessionData;
  std::shared_ptr<GameItemSuccessionData> destOptionSuccessionData;
  std::vector<OptionTemp> leftMerged_;
  std::vector<OptionTemp> rightMerged_;
  SelectItemMode _SelectItemMode = SelectItemMode::None;
  ItemChangeResCopyData result_packet;
  SuccessionFailureType _failureType = SuccessionFailureType::None;
  engine::Ref<UIEnchantInventoryControl> list_;
  bool isInit = false;
};
