#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/enchant/enchant/EnchantValueComparison.h"
#include "features/enchant/enchant/ItemChangeResCopyData.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace KVNF {
class sc_management_item_change_res;
class sc_management_item_info_res;
}  // namespace KVNF

class GameItemEnchantSuccessionData;
class UIEnchantInventoryControl;
class UIEnchantSkill;
class UIEnchantSuccessionSlot;

// The enchant succession tab: the enchant level of a source item (which
// the server consumes) passes to an unenchanted item of a kind the
// source's succession row lets receive it. The player picks the source,
// then the target, from the window's item list; the tab asks the server
// for the target as it would be after the transfer, shows both side by
// side, asks for confirmation and sends one request; a success plays on
// the result screen and the tab starts over.
class UIEnchantSuccessionPanel : public UIWindow {
 public:
  enum class SuccessionStep { SourceSelect = 0, TargetSelect = 1, ReadyToSuccession = 2 };
  enum SlotType { Material = 0, Target = 1, Result = 2, MAX = 3 };
  enum class SuccessionErrorType { None = 0, Equipped = 1, NotEnoughElv = 2, NotSameParts = 3, NotEnoughTier = 4 };


  static UIEnchantSuccessionPanel* BuildTemplate(engine::SceneObject& root);

  std::array<engine::Ref<UIEnchantSuccessionSlot>, MAX> _slots;
  engine::Ref<engine::SceneObject> _infoRoot;
  std::vector<engine::Ref<engine::RichTextLabel>> _infoTexts;
  engine::Ref<engine::SceneObject> _abilitiesRoot;
  EnchantValueComparison values;
  engine::Ref<engine::SceneObject> _skillRoot;
  std::vector<engine::Ref<UIEnchantSkill>> _skills;
  engine::Ref<engine::RichTextLabel> _stepText;
  engine::Ref<engine::Button> _successionButton;
  engine::Ref<engine::RichTextLabel> _successionButtonText;
  engine::Ref<engine::SceneObject> _successionButtonGlow;

  // The window's item list (set by the tab host).
  void SetInventoryControl(UIEnchantInventoryControl* list);

  bool OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item);
  std::vector<KVNFCopyClass::InvenItem> GetAttachItem() const;
  bool CheckVisibleItem(const KVNFCopyClass::InvenItem& item);
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> FilterInEnchantSuccessionStep1(
      std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> items) const;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> FilterInEnchantSuccessionStep2(
      std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> items) const;

  // ---- bound to widgets ----
  void OnClickSuccessionButton();
  void OnRemoveSlot(int slot);
  void OnResponseItemInfo(const KVNF::sc_management_item_info_res& res);
  void OnResponseItemChange(const KVNF::sc_management_item_change_res& res);
  // The full-screen result of this tab's answer closed: the tab starts anew.
  void OnResultClosed();

  SuccessionStep Step() const { return _curStep; }
  int SuccessionMinLevel() const { return SUCCESSION_MIN_LEVEL; }
  bool HasSlot(SlotType slot) const { return hasSlot_[slot]; }
  const KVNFCopyClass::InvenItem& SlotItem(SlotType slot) const { return _slotInvenItems[slot]; }
  SuccessionErrorType ErrorType() const { return _errorType; }
  const ItemChangeResCopyData& ResultPacket() const { return result_packet; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitControl();
  void Refresh();
  void RefreshStep();
  void SetSlot(SlotType slot, const KVNFCopyClass::InvenItem* item);
  void FindRow(const KVNFCopyClass::InvenItem& source);
  void SendItemInfo();
  void SendSuccession();
  void ResetSlots();
  // After a succession: empty slots, the source to choose, the held
  // messages shown.
  void StartAnew();
  void ShowComparison();
  bool IsTargetKind(const KVNFCopyClass::InvenItem& item) const;
  bool IsTargetTier(const KVNFCopyClass::InvenItem& item) const;

  int SUCCESSION_MIN_LEVEL = 4;
  std::array<std::string, 3> STEPS_DESC;
  SuccessionStep _curStep = SuccessionStep::TargetSelect;
  std::shared_ptr<GameItemEnchantSuccessionData> _curEnchantSuccessionData;
  std::array<KVNFCopyClass::InvenItem, MAX> _slotInvenItems;
  std::array<bool, MAX> hasSlot_{};
  ItemChangeResCopyData result_packet;
  SuccessionErrorType _errorType = SuccessionErrorType::None;
  engine::Ref<UIEnchantInventoryControl> list_;
  bool _isInit = false;
};
