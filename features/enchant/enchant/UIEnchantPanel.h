#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/enchant/enchant/EnchantValueComparison.h"
#include "features/enchant/enchant/ItemChangeResCopyData.h"
#include "features/enchant/enchant/UIEnchantMaterialSlot.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine
class UIMultipleEnchantPercentItem;

namespace KVNF {
class sc_management_item_change_res;
class sc_management_item_info_res;
}  // namespace KVNF

// The single enchant: one weapon, armour or accessory is attached; the
// panel asks the server for the item one level up and shows the value
// changes, the success chance, the gold and materials the level costs and
// whether a protect item can keep the level; the enchant button (after a
// destruction warning where the level can destroy the item) sends one
// enchant request. The server decides; the panel presents the answer with
// its own sequence below the high level, or hands it to the full-screen
// result from the high level on, then re-attaches the item from the
// inventory for the next try or empties itself.
class UIEnchantPanel : public KVUI::UITemplateBehaviour<UIEnchantPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIEnchantPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class UpgradeValueStage { READY = 0, VIEW = 1 };

  // Results of an enchant answer.
  static constexpr int kUpgrade = 0;
  static constexpr int kDowngrade = 2;
  static constexpr int kFail = 3;
  static constexpr int kBreak = 10;
  // How long the panel waits for an enchant answer before it gives up.
  static constexpr float kAnswerTimeout = 30.0f;
  static constexpr double kButtonGlowSeconds = 2.0;

  // ---- template parts ----
  engine::Ref<engine::SceneObject> contents;
  engine::Ref<engine::SceneObject> enchant_animate;
  engine::Ref<engine::SceneObject> acItems;
  engine::Ref<engine::SceneObject> acEnchantItemSlot;
  engine::Ref<engine::Button> acEnchantItemSlot_removeButton;
  engine::Ref<engine::SceneObject> enchantItemSlot_Pos;
  engine::Ref<engine::SceneObject> acEnchantItemSlot_invenItem;
  std::vector<engine::Ref<UIEnchantMaterialSlot>> enchantMaterialSlots;
  engine::Ref<engine::SceneObject> acUpgradeValues;
  engine::Ref<engine::SceneObject> ready;
  engine::Ref<engine::RichTextLabel> readyText;
  engine::Ref<engine::SceneObject> value_changes;
  engine::Ref<engine::Button> value_changes_btn_ok;
  engine::Ref<engine::Button> EnchantButton;
  engine::Ref<engine::RichTextLabel> EnchantButton_TitleText;
  engine::Ref<engine::RichTextLabel> EnchantButton_GoldText;
  engine::Ref<engine::Button> ProtectButton;
  engine::Ref<engine::RichTextLabel> ProtectButton_Text;
  engine::Ref<engine::Button> ProtectButtonDisable;
  engine::Ref<engine::SceneObject> ProtectCheck;
  engine::Ref<engine::RichTextLabel> ProtectItemCount;
  engine::Ref<engine::SceneObject> successPercent;
  engine::Ref<UIMultipleEnchantPercentItem> _uiMultipleEnchantPercentItem;
  engine::Ref<engine::RichTextLabel> successPercentText;
  EnchantValueComparison values;
  engine::Ref<engine::SceneObject> result_message;
  engine::Ref<engine::RichTextLabel> result_success;
  engine::Ref<engine::RichTextLabel> result_fail;
  engine::Ref<engine::RichTextLabel> result_none;
  engine::Ref<engine::RichTextLabel> result_break;
  engine::Ref<engine::Image> black_dim;
  engine::Ref<engine::Button> skipButton;
  engine::Ref<engine::RichTextLabel> skipText;
  // The touch prompt of the cut-scene; it stays hidden.
  engine::Ref<engine::RichTextLabel> WaitTouchText;
  engine::Ref<engine::SceneObject> eff_enchant_2_startact_small_loopglow;
  engine::Ref<engine::SceneObject> eff_enchant_2_startact_small_glow_collision;
  engine::Ref<engine::SceneObject> eff_enchant_4_endact_item_success_front;
  engine::Ref<engine::SceneObject> eff_enchant_4_endact_item_faildown;
  engine::Ref<engine::SceneObject> eff_enchant_4_endact_item_failnone;
  engine::Ref<engine::SceneObject> eff_enchant_4_endact_item_protect_front;
  engine::Ref<engine::SceneObject> eff_enchant_4_endact_item_protect_back;
  engine::Ref<engine::SceneObject> eff_itemMake_4_Fail;
  std::vector<engine::Ref<engine::SceneObject>> eff_enchant_1_material_changes;
  engine::Ref<engine::SceneObject> fx_protect_icon;
  engine::Ref<engine::SceneObject> fx_protect_button;
  engine::Ref<engine::SceneObject> eff_skillsetting_skill_enchant_buttonglow;

  // ---- called by the enchant window ----
  bool SetAttachItem(const KVNFCopyClass::InvenItem& item);
  // The attached copy; null when nothing is attached.
  const KVNFCopyClass::InvenItem* GetAttachItem() const;
  bool OnClearAddedEnchantItem();
  void Clear();
  bool IsEnchantEffectPlay() const { return isEnchantItem; }
  // The remove button and each showing are reported on the window's state
  // (AttachedItemsCleared; SingleEnchantShown, on which the window hands the
  // item list this panel's visible-icon test, OnCheckVisibleItemIcon).

  // ---- bound to widgets ----
  void OnClickedEnchantButton();
  void OnClickedProtectButton();
  // The protect popup's "do not ask again": on is kept and saved at once;
  // off keeps nothing.
  static void OnToggleProtectRecheck(bool on);
  void OnClickedProtectDisable();
  void OnClickedRemoveEnchantItem();
  void OnClickedValueChangesOKButton();
  void OnClickedSkip();
  static bool OnCheckVisibleItemIcon(const KVNFCopyClass::InvenItem* item);

  // ---- answers ----
  void OnResponseEnchantItemInfo(const KVNF::sc_management_item_info_res& res);
  void OnResponseChangeItemList(const KVNF::sc_management_item_change_res& res);
  // The full-screen result of this tab's answer closed: the answer is
  // processed now.
  void OnResultClosed();
  void OnProcessReceivedPacket();

  // The comparison of the attached item with the server's preview of it one
  // level up; without an item row the values are blanked and the effects
  // reset.
  void SetValuesBeforeEnchant();
  // The comparison of the item as it was sent with `result`.
  void UpdateValuesAfterEnchant(const KVNFCopyClass::InvenItem& result);

  bool IsProtect() const { return _isProtect; }
  void SetProtect(bool value);
  int HighLevel() const { return ENCHANT_HIGH_LEVEL; }
  UpgradeValueStage Stage() const { return stage_; }
  bool CanPressEnchant() const;
  const ItemChangeResCopyData& ResultPacket() const { return resultPacket; }
  float NextItemDestroyPercent() const { return nextItemDestroyPercent; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void ResetMaterialSlots();
  void SetUpgradeValueStage(UpgradeValueStage stage);
  void SendEnchantItemInfo();
  void UpdateEnchantCondition();
  // The price as a number, or the free text for an event's price of 0.
  void UpdateGold(std::int64_t price, bool isEvent);
  void UpdateProtect(bool canDrop);
  void SendItemEnchantRequest();
  void OpenDestroyWarning();
  void SpawnButtonGlow(const engine::SceneObject& glow);
  void ShowIcon(const KVNFCopyClass::InvenItem& item);
  bool HasItem() const { return EnchantInvenItem.Key() >= 1; }
  std::shared_ptr<KVNF::InvenItem> BagItem(std::int64_t id) const;
  void EndRefusedEnchant();
  void OnAnswerTimedOut();

  // ---- the sequence ----
  engine::Routine _UpdateEnchantProgressBar();
  engine::Routine PrevEnchantEffect();
  engine::Routine PostEnchantEffect();
  engine::Routine ShowEnchantResult();
  engine::Routine FadeOut();
  void InitEffectObjects();
  // The result presenters: the effect on the slot frame, and the message
  // with its sound.
  void SuccessEffect();
  void FailEffect();
  // The protect effects when the protection was spent, else the no-change one.
  void KeepEffect();
  void BreakEffect();
  void SuccessMessage();
  void FailMessage();
  void KeepMessage();
  void BreakMessage();
  bool IsProtectSpent() const;
  void ShowResultEffect(const std::vector<engine::SceneObject*>& effects);
  void ShowResultMessage(engine::RichTextLabel* shown, const char* sound, const char* textKey);
  void ReadSubOptionChange();
  void RestoreSlotParts();
  void SetTopbarEnabled(bool enabled);
  void SetDimAlpha(float alpha);

  KVNFCopyClass::InvenItem EnchantInvenItem;
  std::shared_ptr<const GameItemData> EnchantItemData;
  KVNFCopyClass::InvenItem NextInvenItem;
  KVNFCopyClass::InvenItem SaveEnchantItem;
  KVNFCopyClass::InvenItem EnchantResultInvenItem;
  std::map<std::int32_t, KVNFCopyClass::InvenItem> EnchantMaterialInvenItemDic;
  std::vector<UIEnchantMaterialSlot*> curEnchantMaterialSlotList;
  float nextItemDestroyPercent = 0.0f;
  ItemChangeResCopyData resultPacket;
  bool isEnchantItem = false;
  bool isReceivedEnchantPacket = false;
  bool _isProtect = false;
  std::int32_t _protectItemKey = 0;
  std::int32_t ENCHANT_HIGH_LEVEL = 13;
  bool _isTopbarDisable = false;
  int _enchantResultSubOptionState = 0;
  bool isInit = false;
  UpgradeValueStage stage_ = UpgradeValueStage::READY;
  engine::Transform* iconParent_ = nullptr;
  engine::RoutineHandle sequence_;
  engine::RoutineHandle answerWait_;
  // The context of the enchant request waiting for its answer.
  std::int64_t pendingContext_ = 0;
};
