/*
 * Drives the screen that enchants one attached item, from choosing it to showing the outcome.
 * Attaching an item asks the server for a preview one level up; the answer fills in the values,
 * material slots, price and success chance, and decides whether the enchant button can be pressed.
 * A press sends the change request, whose answer plays either on the window's result screen or as
 * a coroutine sequence here, after which the bag is read again and the item is attached anew or
 * cleared. isEnchantItem blocks a second request meanwhile, and a zero pendingContext_ means that
 * no answer is awaited, so a late one is dropped. InitControl has to run before the controls are
 * used, so Clear and SetAttachItem both begin with it.
 */
#include "features/enchant/enchant/UIEnchantPanel.h"

#include <algorithm>
#include <string>

#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameEnchantContents.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEnchantData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIMultipleEnchantPercentItem.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ContextPopupToggle.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kUIEnchantPanelTag = "Enchant";
using Define::Inventory::kCharInven;
constexpr std::int32_t kUIEnchantPanelEnableEnchant = 2;
constexpr int kMaterialSlots = 3;
// The cut-scene pairs these effects with curEnchantMaterialSlotList by position, and an effect
// beyond the end of that list stays where it is.
constexpr int kMaterialEffects = 3;
constexpr float kDimAlpha = 0.764f;
// A nonzero value under this key means the confirmation popup is skipped and the protect button
// toggles directly; an absent key reads as 0, so the popup is shown.
constexpr const char* kProtectConfirmPref = "protect_confirm_popup_view_enable";

void SetPressable(const engine::Ref<engine::Button>& button, bool pressable) {
  if (engine::Button* b = button.Get()) b->SetInteractable(pressable);
}

// A float in its shortest form: 5, 0.5.
std::string Shortest(double value) {
  // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5", while 5
  // becomes "5." and loses its point on the next line. Zeros before the point survive, because the
  // search from the end stops at the point: 100 stays "100".
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Finds the row for the level the item would reach, so an item at level 4 looks up level 5. A null
// result means there is no further step, and callers use it as the test for the highest level. The
// row is shared and the next lookup overwrites it, so read its fields before looking up another.
std::shared_ptr<GameItemEnchantData> NextStepOf(const KVNFCopyClass::InvenItem& item) {
  return GameItemEnchantData::FindSingle(NullableString(item.sort()), item.tier(), item.elv() + 1, item.rarity());
}

KVNFCopyClass::InvenItem CopyOf(const KVNF::InvenItem& record) {
  KVNFCopyClass::InvenItem copy;
  copy.CopyEx(record);
  return copy;
}

}  // namespace

// ------------------------------------------------------------ template

void UIEnchantPanel::BuildTemplate(engine::SceneObject& root) {
  // Creates the object tree and stores each part in the panel's fields, without listeners or
  // texts; those come later from InitControl. Parents must exist before their children, since
  // every part is created under a transform made earlier.
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* p = root.AddComponent<UIEnchantPanel>();
  engine::Transform* t = root.transform();
  p->contents = UiParts::Rect(t, "contents");
  engine::Transform* c = p->contents->transform();
  p->acItems = UiParts::Rect(c, "acItems");
  p->acEnchantItemSlot = UiParts::Rect(p->acItems->transform(), "acEnchantItemSlot");
  engine::Transform* slot = p->acEnchantItemSlot->transform();
  p->enchantItemSlot_Pos = UiParts::Rect(slot, "enchantItemSlot_Pos");
  p->acEnchantItemSlot_invenItem = UiParts::Rect(slot, "acEnchantItemSlot_invenItem");
  p->acEnchantItemSlot_removeButton = UiParts::Button(slot, "removeButton");
  // The position in this list matters later: slot i receives stuff(i + 1) of the enchant row, and
  // ResetMaterialSlots treats the first two differently from the third.
  for (int i = 0; i < kMaterialSlots; ++i) {
    p->enchantMaterialSlots.emplace_back(UIEnchantMaterialSlot::BuildTemplate(
        *UiParts::Rect(p->acItems->transform(), "enchantMaterialSlot" + std::to_string(i))));
  }
  p->acUpgradeValues = UiParts::Rect(c, "acUpgradeValues");
  engine::Transform* u = p->acUpgradeValues->transform();
  p->ready = UiParts::Rect(u, "ready");
  p->readyText = UiParts::RichLabel(p->ready->transform(), "readyText");
  p->value_changes = UiParts::Rect(u, "value_changes");
  p->values.BuildTemplate(*p->value_changes);
  p->value_changes_btn_ok = UiParts::Button(u, "value_changes_btn_ok");
  UiParts::RichLabel(p->value_changes_btn_ok->transform(), "okText");
  p->EnchantButton = UiParts::Button(u, "EnchantButton");
  p->EnchantButton_TitleText = UiParts::RichLabel(p->EnchantButton->transform(), "EnchantButton_TitleText");
  p->EnchantButton_GoldText = UiParts::RichLabel(p->EnchantButton->transform(), "EnchantButton_GoldText");
  p->ProtectButton = UiParts::Button(u, "ProtectButton");
  p->ProtectButton_Text = UiParts::RichLabel(p->ProtectButton->transform(), "ProtectButton_Text");
  p->ProtectCheck = UiParts::Rect(p->ProtectButton->transform(), "ProtectCheck");
  p->ProtectButtonDisable = UiParts::Button(u, "ProtectButtonDisable");
  p->ProtectItemCount = UiParts::RichLabel(u, "ProtectItemCount");
  p->successPercent = UIMultipleEnchantPercentItem::Build(u);
  p->successPercent->SetName("successPercent");  // the name the screen's layout places
  // The panel keeps both the object, to show or hide it, and its component, to set the chance; the
  // text label belongs to the component and is merely borrowed here.
  p->_uiMultipleEnchantPercentItem = p->successPercent->GetComponent<UIMultipleEnchantPercentItem>();
  p->successPercentText = p->_uiMultipleEnchantPercentItem->_successPercentText;
  p->result_message = UiParts::Rect(c, "result_message");
  engine::Transform* m = p->result_message->transform();
  p->result_success = UiParts::RichLabel(m, "result_success");
  p->result_fail = UiParts::RichLabel(m, "result_fail");
  p->result_none = UiParts::RichLabel(m, "result_none");
  p->result_break = UiParts::RichLabel(m, "result_break");
  p->enchant_animate = UiParts::Rect(t, "enchant_animate");
  engine::SceneObject* dim = UiParts::Rect(t, "black_dim");
  p->black_dim = dim->AddComponent<engine::Image>();
  engine::Transform* fx = p->enchant_animate->transform();
  p->eff_enchant_2_startact_small_loopglow = UiParts::Rect(fx, "eff_enchant_2_startact_small_loopglow");
  p->eff_enchant_2_startact_small_glow_collision = UiParts::Rect(fx, "eff_enchant_2_startact_small_glow_collision");
  p->eff_enchant_4_endact_item_success_front = UiParts::Rect(fx, "eff_enchant_4_endact_item_success_front");
  p->eff_enchant_4_endact_item_faildown = UiParts::Rect(fx, "eff_enchant_4_endact_item_faildown");
  p->eff_enchant_4_endact_item_failnone = UiParts::Rect(fx, "eff_enchant_4_endact_item_failnone");
  p->eff_enchant_4_endact_item_protect_front = UiParts::Rect(fx, "eff_enchant_4_endact_item_protect_front");
  p->eff_enchant_4_endact_item_protect_back = UiParts::Rect(fx, "eff_enchant_4_endact_item_protect_back");
  p->eff_itemMake_4_Fail = UiParts::Rect(fx, "eff_itemMake_4_Fail");
  for (int i = 0; i < kMaterialEffects; ++i) {
    p->eff_enchant_1_material_changes.emplace_back(
        UiParts::Rect(fx, "eff_enchant_1_material_change" + std::to_string(i)));
  }
  p->fx_protect_icon = UiParts::Rect(fx, "fx_protect_icon");
  p->fx_protect_button = UiParts::Rect(p->ProtectButton->transform(), "fx_protect_button");
  p->eff_skillsetting_skill_enchant_buttonglow =
      UiParts::Rect(p->EnchantButton->transform(), "eff_skillsetting_skill_enchant_buttonglow");
  p->skipButton = UiParts::Button(t, "skipButton");
  p->skipText = UiParts::RichLabel(p->skipButton->transform(), "skipText");
  p->WaitTouchText = UiParts::RichLabel(t, "WaitTouchText");
}

// ------------------------------------------------------------- set-up

void UIEnchantPanel::InitControl() {
  // Clear and SetAttachItem may each come first and both call this repeatedly, so the flag keeps
  // the listeners from being added twice, which would run every click handler twice.
  if (isInit) return;
  isInit = true;
  engine::Ref<UIEnchantPanel> self(this);
  // Wraps a member function as a click handler that looks the panel up through a reference at
  // click time and does nothing if it is gone, instead of holding a bare pointer.
  auto call = [self](void (UIEnchantPanel::*method)()) {
    return [self, method] {
      if (UIEnchantPanel* panel = self.Get()) (panel->*method)();
    };
  };
  // The parent has to be remembered before any cut-scene runs, because the sequence moves the icon
  // to the animation layer and RestoreSlotParts uses this value to bring it back.
  if (engine::SceneObject* icon = acEnchantItemSlot_invenItem.Get()) iconParent_ = icon->transform()->parent();
  if (engine::Button* remove = acEnchantItemSlot_removeButton.Get()) {
    EngineEventExtensions::AddListener(remove->onClick, call(&UIEnchantPanel::OnClickedRemoveEnchantItem), UISoundType::ButtonClick);
    remove->sceneObject()->SetActive(false);
  }
  UiParts::Show(successPercent, false);
  // The level from which OnResponseChangeItemList hands the outcome to the full-screen result
  // screen, compared with the level being tried and not the current one.
  ENCHANT_HIGH_LEVEL = GameSystemValueData::GetValueByKeystring("enchant_high_level");
  _protectItemKey = GameSystemValueData::GetValueByKeystring("enchant_back_protect");
  // The protect item's row may be missing; the button text is then formatted with an empty name.
  const std::shared_ptr<const GameItemData> protect = GameItemData::Find(_protectItemKey);
  UiParts::SetText(ProtectButton_Text, CompositeFormat::Format(StringsFace::Text("enchantUI_protect_btn"),
                                                               {protect ? protect->GetItemName() : std::string()}));
  if (engine::Button* b = EnchantButton.Get())
    EngineEventExtensions::AddListener(b->onClick, call(&UIEnchantPanel::OnClickedEnchantButton), UISoundType::ButtonClick);
  if (engine::Button* b = ProtectButton.Get())
    EngineEventExtensions::AddListener(b->onClick, call(&UIEnchantPanel::OnClickedProtectButton), UISoundType::ButtonClick);
  if (engine::Button* b = ProtectButtonDisable.Get())
    EngineEventExtensions::AddListener(b->onClick, call(&UIEnchantPanel::OnClickedProtectDisable), UISoundType::ButtonClick);
  // Added directly to onClick, so unlike the other buttons this one is registered without a click
  // sound type.
  if (engine::Button* b = skipButton.Get()) b->onClick.Add(call(&UIEnchantPanel::OnClickedSkip));
  if (engine::Button* b = value_changes_btn_ok.Get())
    EngineEventExtensions::AddListener(b->onClick, call(&UIEnchantPanel::OnClickedValueChangesOKButton),
                                       UISoundType::ButtonClick);
  UiParts::SetText(EnchantButton_TitleText, StringsFace::Text("enchant_btn_ok"));
  UiParts::Show(eff_skillsetting_skill_enchant_buttonglow, false);
  UiParts::Show(values.optionDesc, false);
  UiParts::Show(skipButton, false);
  UiParts::SetText(skipText, StringsFace::Text("create_sysmsg_26"));
  UiParts::SetText(WaitTouchText, StringsFace::Text("create_sysmsg_16"));
  UiParts::Show(WaitTouchText, false);
  UiParts::SetText(result_success, StringsFace::Text("enchant_success_title"));
  UiParts::SetText(result_fail, StringsFace::Text("enchant_fail_title"));
  UiParts::SetText(result_none, StringsFace::Text("enchant_stay"));
  UiParts::SetText(result_break, StringsFace::Text("enchantUI_enchantDestroyed_title"));
  UiParts::SetText(readyText, StringsFace::Text("enchantUI_enchant_alram"));
  ResetMaterialSlots();
}

// Passes true to the first two slots and false to the third. It empties what the slots show but
// leaves curEnchantMaterialSlotList alone, which UpdateEnchantCondition rebuilds.
void UIEnchantPanel::ResetMaterialSlots() {
  for (std::size_t i = 0; i < enchantMaterialSlots.size(); ++i) {
    if (UIEnchantMaterialSlot* slot = enchantMaterialSlots[i].Get()) slot->Clear(i < 2);
  }
}

// Returns the panel to its state without an item. It leaves sequence_ running on purpose of its
// callers: OnProcessReceivedPacket can reach it from inside that routine, and FadeOut must still
// follow to give the top bar back.
void UIEnchantPanel::Clear() {
  InitControl();
  values.ClearValues();
  UiParts::Show(successPercent, false);
  EnchantInvenItem = KVNFCopyClass::InvenItem();
  resultPacket = ItemChangeResCopyData();
  UiParts::Show(acEnchantItemSlot_invenItem, false);
  UiParts::Show(acEnchantItemSlot_removeButton, false);
  ResetMaterialSlots();
  InitEffectObjects();
  isEnchantItem = false;
  // With the context at zero, OnResponseChangeItemList ignores an answer still on its way, and
  // stopping the wait keeps its timeout from reporting an error for a request nobody follows any
  // more.
  pendingContext_ = 0;
  if (answerWait_.IsRunning()) StopRoutine(answerWait_);
  UiParts::Show(EnchantButton, false);
  UiParts::Show(ProtectButton, false);
  UiParts::Show(value_changes_btn_ok, false);
  SetUpgradeValueStage(UpgradeValueStage::READY);
  TooltipsFace::Get().HideTwinTooltip();
}

// Switches between the prompt for an item (READY) and the value comparison (VIEW). Leaving VIEW
// also forgets the attached ids in the shared context and empties the material slots, so a caller
// that wants them filled must fill them after this call, as UpdateEnchantCondition does.
void UIEnchantPanel::SetUpgradeValueStage(UpgradeValueStage stage) {
  stage_ = stage;
  const bool view = stage == UpgradeValueStage::VIEW;
  if (!view) {
    if (EnchantContext::IsDefault()) {
      EnchantContext::getDefault()->AttachedEnchantItemID1 = 0;
      EnchantContext::getDefault()->AttachedEnchantItemID2 = 0;
    }
    ResetMaterialSlots();
    UiParts::Show(acUpgradeValues, true);
  }
  UiParts::Show(acItems, true);
  UiParts::Show(acEnchantItemSlot, true);
  UiParts::Show(ready, !view);
  UiParts::Show(value_changes, view);
  UiParts::Show(result_message, false);
  UiParts::Show(value_changes_btn_ok, false);
  if (view) {
    UiParts::Show(EnchantButton, true);
    UiParts::Show(ProtectButton, true);
    // The remove button is moved behind its siblings in order so that the icon, which shares its
    // parent, does not come after it.
    if (HasItem() && acEnchantItemSlot_removeButton.Get()) {
      UiParts::Show(acEnchantItemSlot_removeButton, true);
      acEnchantItemSlot_removeButton->transform()->SetAsLastSibling();
    }
  }
}

void UIEnchantPanel::Start() { Clear(); }

void UIEnchantPanel::OnEnable() {
  if (EnchantContext::IsDefault()) EnchantContext::getDefault()->SingleEnchantShown.Invoke();
  SetUpgradeValueStage(UpgradeValueStage::READY);
}

void UIEnchantPanel::OnDisable() {
  // Hiding ends the sequence before its fade-out would give the top bar back:
  // a panel hidden mid cut-scene (the enchant tab's own tabs still switch)
  // must not leave the window's back and exit buttons dead.
  if (_isTopbarDisable) {
    _isTopbarDisable = false;
    SetTopbarEnabled(true);
  }
  // Also drops a pending request, so its answer will no longer reach OnProcessReceivedPacket.
  Clear();
  isEnchantItem = false;
  if (EnchantContext::IsDefault()) EnchantContext::getDefault()->Clear(EnchantContext::EnchantType::SINGLE);
  // SendItemEnchantRequest holds the common display back until the outcome has been shown. If the
  // panel is hidden before that, the usual release in OnProcessReceivedPacket does not come, so it
  // is done here.
  MirelHelper::PopDelayedCommonDisplay();
}

void UIEnchantPanel::OnDestroy() {
  // The base class teardown comes last, and the top bar is given back first, since a panel
  // destroyed in mid-sequence never reaches the end of FadeOut.
  if (_isTopbarDisable) SetTopbarEnabled(true);
  UITemplateBehaviour<UIEnchantPanel>::OnDestroy();
}

// Uses the same test that SetAttachItem starts with, so an icon hidden by this filter is also
// refused when attached.
bool UIEnchantPanel::OnCheckVisibleItemIcon(const KVNFCopyClass::InvenItem* item) {
  return EnchantContext::IsCheckVisibleItemIcon(item);
}

// ---------------------------------------------------------- attaching

bool UIEnchantPanel::SetAttachItem(const KVNFCopyClass::InvenItem& item) {
  // Returns false before changing any item state when the item is refused, so whatever was
  // attached before stays. On success the comparison does not appear yet: it waits for the preview
  // answer, which moves the panel to VIEW.
  InitControl();
  if (!EnchantContext::IsCheckVisibleItemIcon(&item)) return false;
  if (!EnchantContext::IsCanEnchantItem(item)) return false;
  EnchantItemData = item.itemData();
  // Must be set before SendEnchantItemInfo, which takes the id for its query from here, and
  // OnResponseEnchantItemInfo compares the answer with the same id.
  EnchantInvenItem = item;
  ShowIcon(item);
  if (engine::SceneObject* icon = acEnchantItemSlot_invenItem.Get()) {
    if (UIInvenItem* view = icon->GetComponent<UIInvenItem>()) {
      view->PlayGlowFX(0);
      view->PlayLoopFX(0);
    }
  }
  SendEnchantItemInfo();
  EnchantContext::getDefault()->AttachedEnchantItemID1 = item.Id();
  return true;
}

// The pointer leads into the panel's own field, so its content changes with the next attach or
// Clear; copy the item if it has to be kept.
const KVNFCopyClass::InvenItem* UIEnchantPanel::GetAttachItem() const { return HasItem() ? &EnchantInvenItem : nullptr; }

// Tells the caller whether there was anything to clear; with no item attached the panel is left
// untouched.
bool UIEnchantPanel::OnClearAddedEnchantItem() {
  if (!HasItem()) return false;
  Clear();
  return true;
}

void UIEnchantPanel::ShowIcon(const KVNFCopyClass::InvenItem& item) {
  engine::SceneObject* icon = acEnchantItemSlot_invenItem.Get();
  if (!icon) return;
  icon->SetActive(true);
  ItemsFace::Get().SetInvenItemData(*icon, item, InvenItemIconPreset::ItemGrowthViewIcon, false, false);
}

// Looks the item up afresh in the character's inventory. The result can be null, for instance when
// the item is no longer held, and callers test it before copying.
std::shared_ptr<KVNF::InvenItem> UIEnchantPanel::BagItem(std::int64_t id) const {
  return ItemsFace::Get().GetItem(kCharInven, id);
}

void UIEnchantPanel::SendEnchantItemInfo() {
  // Zeroed before the request so that the destroy warning cannot quote the chance of the item
  // attached before.
  nextItemDestroyPercent = 0.0f;
  KVNF::cs_management_item_info_req req;
  KVNF::InvenItemInfoQuery* query = req.add_query();
  query->set_inven_type(kCharInven);
  query->set_item_id(EnchantInvenItem.Id());
  // Asks for the item as it would be one level higher; the answer's first item becomes
  // NextInvenItem, the right-hand side of the comparison.
  query->set_add_elv(1);
  engine::Ref<UIEnchantPanel> self(this);
  ItemsFace::Get().SendItemInfo(req, [self](const KVNF::sc_management_item_info_res& res) {
    if (UIEnchantPanel* panel = self.Get()) panel->OnResponseEnchantItemInfo(res);
  }, false);
}

void UIEnchantPanel::OnResponseEnchantItemInfo(const KVNF::sc_management_item_info_res& res) {
  // An empty answer leaves the panel as it is instead of clearing it, so the icon stays while no
  // comparison appears.
  if (!EnchantItemData || res.result_size() == 0 || res.result(0).item_size() == 0) {
    engine::Log::Info(kUIEnchantPanelTag, "an empty preview of item {} is passed over", EnchantInvenItem.Id());
    return;
  }
  const KVNF::InvenItemInfoQueryResult& first = res.result(0);
  // An answer about another item than the one attached now is late.
  if (first.has_query() && first.query().item_id() != 0 && first.query().item_id() != EnchantInvenItem.Id()) {
    engine::Log::Info(kUIEnchantPanelTag, "a late preview of item {} is passed over", first.query().item_id());
    return;
  }
  // Kept as a fraction: 0.05 is multiplied by 100 for the warning and shown as 5. A preview
  // without this entry counts as no chance.
  nextItemDestroyPercent = first.enchant_destroy_size() > 0 ? first.enchant_destroy(0) : 0.0f;
  NextInvenItem = CopyOf(first.item(0));
  EnchantMaterialInvenItemDic.clear();
  for (const KVNF::InvenItem& need : first.need_items()) {
    // Keyed by the material's item key, under which UpdateEnchantCondition looks up each stuff of
    // the row. try_emplace keeps the first entry if a key occurs twice.
    EnchantMaterialInvenItemDic.try_emplace(need.item().key(), CopyOf(need));
  }
  // The stage comes first because it sets both buttons visible, and UpdateEnchantCondition may
  // hide them again when the item has no further step.
  SetUpgradeValueStage(UpgradeValueStage::VIEW);
  UpdateEnchantCondition();
}

// ---------------------------------------------------------- conditions

void UIEnchantPanel::UpdateEnchantCondition() {
  // Rebuilds everything that depends on the attached item: values, chance, price, materials and
  // both buttons. It runs after a preview, after a refused or unanswered request, and after an
  // outcome code that OnProcessReceivedPacket does not know.
  if (!EnchantItemData) {
    Clear();
    return;
  }
  SetValuesBeforeEnchant();
  ResetMaterialSlots();
  const std::shared_ptr<GameItemEnchantData> step = NextStepOf(EnchantInvenItem);
  // No row for the next level means nothing to offer, so the item's controls are hidden and the
  // panel falls back to the prompt.
  if (!step) {
    engine::Log::Info(kUIEnchantPanelTag, "item {} ({} tier {}) has no enchant step past level {}", EnchantInvenItem.Id(),
                      EnchantInvenItem.sort(), EnchantInvenItem.tier(), EnchantInvenItem.elv());
    UiParts::Show(acEnchantItemSlot_invenItem, false);
    UiParts::Show(acEnchantItemSlot_removeButton, false);
    UiParts::Show(EnchantButton, false);
    UiParts::Show(ProtectButton, false);
    InitEffectObjects();
    SetUpgradeValueStage(UpgradeValueStage::READY);
    return;
  }
  // The shared row is overwritten by the next lookup: read it out at once.
  const int successPer = step->success_per;
  const int canDrop = step->Enchant_back1;
  std::int64_t price = step->price;
  const std::int32_t stuffs[] = {step->stuff1, step->stuff2, step->stuff3};
  // Not const, because a quest may replace the amounts below; the kinds of material stay those of
  // the row.
  std::int64_t amounts[] = {step->stuff1_value, step->stuff2_value, step->stuff3_value};
  // An accepted quest may set its own cost of an enchant.
  bool isEvent = false;
  for (const std::string& questId : QuestsFace::Get().GetAcceptedQuestIds()) {
    const std::shared_ptr<GameEnchantContents> event =
        GameEnchantContents::Find(NullableString(questId), NullableString("enchant"));
    if (!event) continue;
    // The quest replaces the first two amounts and the price, while the third amount keeps the
    // row's value. The first accepted quest with such an entry wins and the rest are not looked
    // at.
    amounts[0] = event->stuff1_value;
    amounts[1] = event->stuff2_value;
    price = event->price;
    isEvent = true;
    break;
  }
  UiParts::Show(successPercent, true);
  if (UIMultipleEnchantPercentItem* chance = _uiMultipleEnchantPercentItem.Get()) {
    // The row holds the chance in hundredths of a percent point as passed on here: 4550 reaches
    // the widget as 45.5.
    chance->SetSingleEnchant(static_cast<float>(successPer / 100.0));
  }
  UiParts::Show(acEnchantItemSlot_invenItem, true);
  UpdateGold(price, isEvent);
  const bool goldEnough = MirelPlayer::GoldObserver.Value() >= price;
  curEnchantMaterialSlotList.clear();
  bool materialsEnough = true;
  for (std::size_t i = 0; i < enchantMaterialSlots.size() && i < 3; ++i) {
    UIEnchantMaterialSlot* slot = enchantMaterialSlots[i].Get();
    if (!slot) continue;
    const auto material = EnchantMaterialInvenItemDic.find(stuffs[i]);
    // A slot whose SetData returns false is left out of the list and does not block the button.
    // The list therefore closes up: if slots 0 and 2 are in use, they stand at positions 0 and 1,
    // which is also how the cut-scene numbers its effects.
    if (!slot->SetData(stuffs[i], amounts[i], material == EnchantMaterialInvenItemDic.end() ? nullptr : &material->second))
      continue;
    curEnchantMaterialSlotList.push_back(slot);
    materialsEnough = materialsEnough && slot->IsEnoughMaterial;
  }
  // Affordable gold and enough of every listed material are both required; a step without
  // materials depends on the gold alone.
  SetPressable(EnchantButton, goldEnough && materialsEnough);
  UpdateProtect(canDrop >= 1);
  // Protection has to be chosen again after each refresh, so a choice made for one attempt does
  // not carry over to the next.
  SetProtect(false);
}

void UIEnchantPanel::SetValuesBeforeEnchant() {
  if (!EnchantItemData) {
    values.ClearValues();
    InitEffectObjects();
    return;
  }
  values.ShowBeforeEnchant(EnchantInvenItem, NextInvenItem);
}

// Compares against SaveEnchantItem, the copy taken as the request went out, so the left side shows
// the item as it was before the attempt.
void UIEnchantPanel::UpdateValuesAfterEnchant(const KVNFCopyClass::InvenItem& result) {
  values.ShowAfterEnchant(SaveEnchantItem, result);
}

// A zero price reads as free only when a quest set it; a zero from the ordinary row is shown as
// the number 0.
void UIEnchantPanel::UpdateGold(std::int64_t price, bool isEvent) {
  UiParts::SetText(EnchantButton_GoldText,
                   price == 0 && isEvent ? StringsFace::Text("popUp_btn_free") : std::to_string(price));
}

// When the step cannot lower the item, the button with the explaining message is shown, and its
// click leads to OnClickedProtectDisable. The count is red with none owned and green from one
// upwards, the same limit that makes the protect button pressable.
void UIEnchantPanel::UpdateProtect(bool canDrop) {
  UiParts::Show(ProtectButtonDisable, !canDrop);
  const std::int64_t owned = ItemsFace::Get().GetHaveInvenItemTotalCount(_protectItemKey);
  UiParts::SetText(ProtectItemCount,
                   std::string("<color=") + (owned < 1 ? "red" : "green") + ">" +
                       CompositeFormat::Format(StringsFace::Text("smUI_info_stone_text02"), {owned, 1}) + "</color>");
  SetPressable(ProtectButton, owned > 0);
}

// Checks activeInHierarchy, so a button under a hidden parent counts as not pressable even if it
// is active itself.
bool UIEnchantPanel::CanPressEnchant() const {
  engine::Button* button = EnchantButton.Get();
  return button && button->sceneObject()->activeInHierarchy() && button->interactable();
}

// ------------------------------------------------------------- protect

void UIEnchantPanel::SetProtect(bool value) {
  // Holds the choice that SendItemEnchantRequest sends, and keeps the check mark and both glows in
  // step with it; change _isProtect through here so that they agree.
  _isProtect = value;
  UiParts::Show(ProtectCheck, value);
  if (value && fx_protect_icon.Get() && enchantItemSlot_Pos.Get()) {
    // The icon glow is hung on the slot frame each time it is turned on, so it follows the frame
    // when the cut-scene moves it to another parent.
    fx_protect_icon->transform()->SetParent(enchantItemSlot_Pos->transform(), false);
    fx_protect_icon->transform()->SetLocalPosition({0, 0, 0});
  }
  UiParts::Show(fx_protect_icon, value);
  UiParts::Show(fx_protect_button, value);
}

void UIEnchantPanel::OnClickedProtectButton() {
  // Once the player has opted out of the popup, a press simply flips the choice. Otherwise the
  // popup decides: confirming turns protection on, and cancelling turns it off even if it was on.
  if (engine::Prefs::Instance().GetInt(kProtectConfirmPref, 0) != 0) {
    SetProtect(!_isProtect);
    return;
  }
  engine::Ref<UIEnchantPanel> self(this);
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("enchantUI_sysmsg_popup");
  node->AddContens<UI::Common::PopupWindow::ContextPopupToggle>()
      ->AddOnToggle([](bool on) { OnToggleProtectRecheck(on); }, false)
      ->SetMiddleSizeByKey("comn_no_recheck");
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Cancel)->SetOnClick([self] {
    if (UIEnchantPanel* panel = self.Get()) panel->SetProtect(false);
  });
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm)->SetOnClick([self] {
    if (UIEnchantPanel* panel = self.Get()) panel->SetProtect(true);
  });
  node->Execute();
}

// Writes the preference as soon as the toggle is switched on, not when the popup closes, so it
// holds whichever button is pressed afterwards.
void UIEnchantPanel::OnToggleProtectRecheck(bool on) {
  if (!on) return;
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetInt(kProtectConfirmPref, 1);
  prefs.Save();
}

void UIEnchantPanel::OnClickedProtectDisable() { HudFace::Get().OpenTopMessageByKey("enchantUI_sysmsg_nodown"); }

// ------------------------------------------------------------- enchant

void UIEnchantPanel::OnClickedEnchantButton() {
  // Ignored while an attempt is running or without item data. A step that can destroy the item
  // first goes through the warning, and the request is then sent from its confirm button.
  if (isEnchantItem || !EnchantItemData) return;
  TooltipsFace::Get().HideTwinTooltip();
  if (engine::SceneObject* glow = eff_skillsetting_skill_enchant_buttonglow.Get()) SpawnButtonGlow(*glow);
  const std::shared_ptr<GameItemEnchantData> step = NextStepOf(EnchantInvenItem);
  // Whether to warn comes from the table row, while the percentage in the warning comes from the
  // server's preview.
  if (step && step->Enchant_destroy > 0) {
    OpenDestroyWarning();
    return;
  }
  SendItemEnchantRequest();
}

// Each press glows with a copy of its own beside the template's glow, gone
// after 2 seconds; the template's glow stays hidden.
void UIEnchantPanel::SpawnButtonGlow(const engine::SceneObject& glow) {
  const engine::Transform* from = glow.transform();
  engine::SceneObject* copy = engine::SceneObject::CreateWith<engine::RectTransform>(glow.name(), from->parent());
  engine::Transform* to = copy->transform();
  to->SetLocalPosition(from->localPosition());
  to->SetLocalRotation(from->localRotation());
  to->SetLocalScale(from->localScale());
  if (const auto* size = engine::RectTransform::Of(&glow)) engine::RectTransform::Of(copy)->SetSizeDelta(size->sizeDelta());
  copy->SetActive(true);
  engine::Object::Destroy(copy, kButtonGlowSeconds);
}

void UIEnchantPanel::OpenDestroyWarning() {
  engine::Ref<UIEnchantPanel> self(this);
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(StringsFace::Text("popUp_enchant_confirm1"))
      ->SetSubContents(CompositeFormat::Format(StringsFace::Text("popUp_enchant_confirm2"),
                                               {Shortest(nextItemDestroyPercent * 100.0)}))
      ->SetModal(true)
      ->EnableBackground(true);
  box->SetPositiveAction([self] {
    if (UIEnchantPanel* panel = self.Get()) panel->SendItemEnchantRequest();
  });
  box->SetNegativeAction([] {});
  if (engine::Canvas* contents = UIManager::_ContentsCanvas.Get()) box->SetTargetCanvas(contents);
  UIPopupManager::Show(box);
}

void UIEnchantPanel::SendItemEnchantRequest() {
  // Checked again although the button handler has done so, because the confirm button of the
  // warning calls this later, when the state may have changed.
  if (!EnchantItemData || isEnchantItem) return;
  isEnchantItem = true;
  UIFrameworkFace::Get().StartIndicator(true, true, true, kAnswerTimeout);
  isReceivedEnchantPacket = false;
  // Both this copy and the attached item stay at the old level until the outcome is processed; the
  // copy serves the comparison afterwards, when a new item may already be attached.
  SaveEnchantItem = EnchantInvenItem;
  ItemChangeRequest req(Define::Inventory::ChangeAction::Enchant, EnchantInvenItem.Id(), _isProtect ? 1 : 0);
  req.invenType = kCharInven;
  if (!ItemsFace::Get().HasItemQueryManager()) {
    EndRefusedEnchant();
    return;
  }
  // Held back so that gains and losses from the answer are not shown before the result animation;
  // OnProcessReceivedPacket or EndRefusedEnchant releases it.
  MirelHelper::SetDelayedCommonDisplay();
  engine::Ref<UIEnchantPanel> self(this);
  // The panel's own busy indicator above covers the request.
  pendingContext_ = ItemsFace::Get().SendItemChange(req, [self](const KVNF::sc_management_item_change_res& res) {
    if (UIEnchantPanel* panel = self.Get()) panel->OnResponseChangeItemList(res);
  }, false);
  // Zero means nothing was sent and no answer will come, so the panel is unlocked at once. The
  // same value makes OnResponseChangeItemList drop an answer, which is why the callback has to run
  // after this assignment.
  if (pendingContext_ == 0) {
    EndRefusedEnchant();
    return;
  }
  // A lost answer must not leave the panel refusing every enchant.
  answerWait_ = StartRoutine([self]() -> engine::Routine {
    co_await engine::Seconds(kAnswerTimeout);
    if (UIEnchantPanel* panel = self.Get()) panel->OnAnswerTimedOut();
  });
}

void UIEnchantPanel::OnAnswerTimedOut() {
  // The wait may end just as the attempt does; without an open request there is nothing to report.
  if (!isEnchantItem || pendingContext_ == 0) return;
  engine::Log::Warning(kUIEnchantPanelTag, "no answer to the enchant of item {} within {} s", EnchantInvenItem.Id(), kAnswerTimeout);
  // Cleared first so that an answer arriving after the timeout is ignored and does not start a
  // sequence on an unlocked panel.
  pendingContext_ = 0;
  EndRefusedEnchant();
  HudFace::Get().OpenTopMessageByKey("System_error");
}

// Common way out for a request that was not sent or not answered. It undoes the lock, the
// indicator and the held-back display, then refreshes the panel, which also switches protection
// off again.
void UIEnchantPanel::EndRefusedEnchant() {
  isEnchantItem = false;
  UIFrameworkFace::Get().StopIndicator();
  MirelHelper::PopDelayedCommonDisplay();
  UpdateEnchantCondition();
}

void UIEnchantPanel::OnResponseChangeItemList(const KVNF::sc_management_item_change_res& res) {
  // Handles one answer per request: the context is zeroed right after this check, so a repeated or
  // timed-out answer stops here.
  if (!EnchantItemData || pendingContext_ == 0) return;
  pendingContext_ = 0;
  if (answerWait_.IsRunning()) StopRoutine(answerWait_);
  resultPacket = ItemChangeResCopyData(res);
  // The attached item still has its old level here. If the high level were 10, an item at 9 tries
  // 10 and goes to the result screen, while one at 8 tries 9 and plays in this panel.
  const int tried = EnchantInvenItem.elv() + 1;
  // From the high level the answer plays on the window's full-screen result screen.
  EnchantContext* context = EnchantContext::IsDefault() ? EnchantContext::getDefault() : nullptr;
  if (tried < ENCHANT_HIGH_LEVEL || !context || context->EnchantResult.Empty()) {
    // Set before the routine starts, since PostEnchantEffect waits for it before it reads the
    // result.
    isReceivedEnchantPacket = true;
    sequence_ = StartRoutine([this]() -> engine::Routine { co_await _UpdateEnchantProgressBar(); });
    return;
  }
  // Removed before it is added, so the handler is registered once even if an earlier result screen
  // never reported its closing; twice would process the outcome twice.
  context->ResultClosed.Remove(this, &UIEnchantPanel::OnResultClosed);
  context->ResultClosed.Add(this, &UIEnchantPanel::OnResultClosed);
  context->EnchantResult.Invoke(resultPacket, EnchantInvenItem);
}

void UIEnchantPanel::OnResultClosed() {
  // Unsubscribes first, so that a later closing does not process an old outcome. The attempt stays
  // locked until the outcome has been applied.
  EnchantContext::getDefault()->ResultClosed.Remove(this, &UIEnchantPanel::OnResultClosed);
  OnProcessReceivedPacket();
  isEnchantItem = false;
}

// ------------------------------------------------------------- results

void UIEnchantPanel::OnProcessReceivedPacket() {
  // Applies the outcome to the panel, using the bag's current item and not the packet for its new
  // state. It is reached from OnResultClosed or from the end of the local sequence, and both need
  // resultPacket to be still intact, since Clear wipes it.
  MirelHelper::PopDelayedCommonDisplay();
  const int r = resultPacket.result;
  const std::shared_ptr<KVNF::InvenItem> item = BagItem(resultPacket.id);
  // These three outcomes leave the item in existence, so it must be found in the bag. A break is
  // not tested, as it needs no item.
  if (r == kDowngrade || r == kFail || r == kUpgrade) {
    if (!item) {
      // The server named an item the character does not hold.
      engine::Log::Error(kUIEnchantPanelTag, "enchant answer {} names item {} that the bag does not hold", r, resultPacket.id);
      Clear();
      EnchantContext::NotifyItemListChanged();
      return;
    }
  }
  if (r == kDowngrade || r == kFail) {
    ShowIcon(CopyOf(*item));
    OnClickedValueChangesOKButton();
  } else if (r == kBreak) {
    Clear();
  } else if (r == kUpgrade) {
    const KVNFCopyClass::InvenItem now = CopyOf(*item);
    // An item that may no longer be enchanted ends with a message and an empty panel; the message
    // depends on whether it has any level at all.
    if (!DEZExtensions::IsEnable(*item, kUIEnchantPanelEnableEnchant)) {
      HudFace::Get().OpenTopMessageByKey(now.elv() > 0 ? "enchant_impossible_max_level" : "enchant_impossible");
      Clear();
    } else if (!NextStepOf(now)) {
      // Highest level reached: the comparison stays up with an OK button in place of the enchant
      // buttons. Its click finds no next step and clears the panel.
      ShowIcon(now);
      UpdateValuesAfterEnchant(now);
      UiParts::Show(EnchantButton, false);
      UiParts::Show(ProtectButton, false);
      UiParts::Show(value_changes_btn_ok, true);
    } else {
      ShowIcon(now);
      OnClickedValueChangesOKButton();
    }
  } else {
    // An unknown outcome code unlocks and refreshes the panel without announcing a change of the
    // item list.
    isEnchantItem = false;
    UpdateEnchantCondition();
    return;
  }
  EnchantContext::NotifyItemListChanged();
}

// Serves both the OK button and OnProcessReceivedPacket, which calls it to go on with the same
// item. If the bag still holds the item and a next step exists, it is attached again, which
// requests a new preview; otherwise the panel is cleared.
void UIEnchantPanel::OnClickedValueChangesOKButton() {
  const std::shared_ptr<KVNF::InvenItem> item = BagItem(resultPacket.id);
  const KVNFCopyClass::InvenItem copy = item ? CopyOf(*item) : KVNFCopyClass::InvenItem();
  if (item && NextStepOf(copy)) {
    InitEffectObjects();
    values.ClearValues();
    SetUpgradeValueStage(UpgradeValueStage::VIEW);
    SetAttachItem(copy);
  } else {
    Clear();
  }
  TooltipsFace::Get().HideTwinTooltip();
}

void UIEnchantPanel::OnClickedRemoveEnchantItem() {
  // Raises an event and changes nothing in the panel itself; the clearing is left to whoever
  // listens.
  EnchantContext::getDefault()->AttachedItemsCleared.Invoke();
}

// ------------------------------------------------------------ sequence

engine::Routine UIEnchantPanel::_UpdateEnchantProgressBar() {
  // The setting drops the build-up alone; the result phase still runs, because it is the part that
  // applies the outcome.
  if (!SettingsFace::Get().IsSkipEnchantCutscene()) co_await PrevEnchantEffect();
  co_await PostEnchantEffect();
}

engine::Routine UIEnchantPanel::PrevEnchantEffect() {
  // Remembers that the top bar is off, so that OnDisable and OnDestroy can give it back if the
  // sequence is cut short. Apart from the fade, the waits in this phase add up to 2.2 seconds.
  _isTopbarDisable = true;
  SetTopbarEnabled(false);
  UiParts::Show(acEnchantItemSlot_removeButton, false);
  UiParts::Show(skipButton, true);
  co_await engine::Seconds(0.1);
  UIFrameworkFace::Get().StopIndicator();
  // Made transparent before it is activated, so that the dim does not flash with the alpha left
  // from an earlier run.
  SetDimAlpha(0.0f);
  if (engine::Image* dim = black_dim.Get()) dim->sceneObject()->SetActive(true);
  co_await engine::NextFrame();
  for (float alpha = 0.0f; alpha < kDimAlpha;) {
    // Scaled by frame time, so the fade takes about 0.19 seconds (0.764 at 4 per second) at any
    // frame rate; min keeps a long frame from overshooting.
    alpha = std::min(alpha + 4.0f * engine::Time::deltaTime(), kDimAlpha);
    SetDimAlpha(alpha);
    if (alpha < kDimAlpha) co_await engine::NextFrame();
  }
  co_await engine::Seconds(0.1);
  // The icon, the materials and the slot frame move to the animation layer for the build-up. Every
  // move made here has to be undone by RestoreSlotParts, also when the player skips.
  engine::Transform* layer = enchant_animate.Get() ? enchant_animate->transform() : nullptr;
  if (layer) {
    if (engine::SceneObject* icon = acEnchantItemSlot_invenItem.Get()) {
      icon->transform()->SetParent(layer, false);
      icon->transform()->SetAsLastSibling();
    }
    for (std::size_t i = 0; i < curEnchantMaterialSlotList.size(); ++i) {
      curEnchantMaterialSlotList[i]->SetChangeParentInvenItem(layer);
      if (i < eff_enchant_1_material_changes.size()) {
        if (engine::SceneObject* effect = eff_enchant_1_material_changes[i].Get()) {
          effect->transform()->SetParent(curEnchantMaterialSlotList[i]->GetRootTransform(), false);
          effect->transform()->SetAsLastSibling();
        }
      }
    }
    if (engine::SceneObject* frame = enchantItemSlot_Pos.Get()) {
      frame->transform()->SetParent(layer, false);
      frame->transform()->SetAsLastSibling();
    }
  }
  co_await engine::Seconds(0.2);
  PlatformFace::PlayIfPresent("event:/se2d/item/enchant_progress");
  for (auto& effect : eff_enchant_1_material_changes) UiParts::Show(effect, true);
  co_await engine::Seconds(0.2);
  for (UIEnchantMaterialSlot* slot : curEnchantMaterialSlotList) slot->SetEmptySlot();
  co_await engine::Seconds(0.4);
  if (engine::SceneObject* loop = eff_enchant_2_startact_small_loopglow.Get()) {
    // This glow becomes a child of the frame and travels with it, whereas the burst below is just
    // placed at the frame's present position.
    if (enchantItemSlot_Pos.Get()) loop->transform()->SetParent(enchantItemSlot_Pos->transform(), false);
    loop->transform()->SetLocalPosition({0, 0, 0});
    loop->SetActive(true);
  }
  if (engine::SceneObject* burst = eff_enchant_2_startact_small_glow_collision.Get()) {
    if (engine::SceneObject* frame = enchantItemSlot_Pos.Get()) burst->transform()->SetPosition(frame->transform()->position());
    burst->SetActive(true);
  }
  co_await engine::Seconds(1.0);
  for (auto& effect : eff_enchant_1_material_changes) {
    if (engine::SceneObject* e = effect.Get()) {
      // The effects go back to the layer before the slots are put in order, so that none stays
      // attached to a material slot for the next run.
      if (layer) e->transform()->SetParent(layer, false);
      e->SetActive(false);
    }
  }
  co_await engine::Seconds(0.2);
  RestoreSlotParts();
}

// Undoes the moves of PrevEnchantEffect and may be called at any point of it, since it simply sets
// the parents again. Without a parent stored by InitControl it does nothing.
void UIEnchantPanel::RestoreSlotParts() {
  if (!iconParent_) return;
  if (engine::SceneObject* frame = enchantItemSlot_Pos.Get()) frame->transform()->SetParent(iconParent_, false);
  if (engine::SceneObject* icon = acEnchantItemSlot_invenItem.Get()) icon->transform()->SetParent(iconParent_, false);
  for (UIEnchantMaterialSlot* slot : curEnchantMaterialSlotList) slot->SetRevertParentInvenItem();
}

engine::Routine UIEnchantPanel::PostEnchantEffect() {
  // Starts here both after the full build-up and after a skip, so it hides the skip button and
  // sets the dim itself without relying on where the earlier phase stopped.
  UiParts::Show(skipButton, false);
  UiParts::Show(eff_enchant_2_startact_small_glow_collision, false);
  SetDimAlpha(0.2f);
  co_await engine::NextFrame();
  while (!isReceivedEnchantPacket) co_await engine::NextFrame();
  ReadSubOptionChange();
  co_await ShowEnchantResult();
}

// Compares the sub options before and after the attempt and stores the first difference: 0 for
// none, 1 for an option whose id is new, 2 for a changed value. With a=3 before, a=3 and b=1 after
// gives 1, and a=5 after gives 2. The order of the entries does not matter, as they are matched by
// string_id.
void UIEnchantPanel::ReadSubOptionChange() {
  _enchantResultSubOptionState = 0;
  if (!ItemsFace::Get().HasItemQueryManager()) return;
  if (const std::shared_ptr<KVNF::InvenItem> item = BagItem(resultPacket.id)) EnchantResultInvenItem = CopyOf(*item);
  constexpr std::int32_t kSubAbility = 2;
  // Reads the attached item, which still has its old properties here, because it is replaced only
  // when OnProcessReceivedPacket attaches it again.
  const auto before = DEZExtensions::FindAll(&EnchantInvenItem.record().property(), {kSubAbility});
  const auto after = DEZExtensions::FindAll(&EnchantResultInvenItem.record().property(), {kSubAbility});
  for (const KVNF::TextItem* entry : after) {
    const auto same = std::find_if(before.begin(), before.end(),
                                   [entry](const KVNF::TextItem* b) { return b->string_id() == entry->string_id(); });
    if (same == before.end()) {
      _enchantResultSubOptionState = 1;
      return;
    }
    if ((*same)->fvalue() != entry->fvalue()) {
      _enchantResultSubOptionState = 2;
      return;
    }
  }
}

engine::Routine UIEnchantPanel::ShowEnchantResult() {
  const int r = resultPacket.result;
  if (r == kUpgrade) {
    SuccessEffect();
    SuccessMessage();
  } else if (r == kDowngrade) {
    FailEffect();
    FailMessage();
  } else if (r == kFail) {
    KeepEffect();
    KeepMessage();
  } else if (r == kBreak) {
    BreakEffect();
    BreakMessage();
  }
  double hold = 1.0;
  // An upgrade that also changed a sub option shows the new values and stays for 2 seconds instead
  // of 1, because processing the outcome replaces them.
  if (r == kUpgrade && _enchantResultSubOptionState != 0) {
    UpdateValuesAfterEnchant(EnchantResultInvenItem);
    hold = 2.0;
  }
  co_await engine::Seconds(hold);
  // Comes after the hold, since it usually hides the result message and effects by attaching or
  // clearing the item.
  OnProcessReceivedPacket();
  co_await FadeOut();
}

engine::Routine UIEnchantPanel::FadeOut() {
  engine::Image* dim = black_dim.Get();
  // Starts from the alpha the dim has at that moment, so the usual 0.2 is gone in about 0.1
  // seconds, and without a dim image the loop is skipped.
  float alpha = dim ? dim->color().a : 0.0f;
  while (alpha > 0.0f) {
    alpha = std::max(alpha - 2.0f * engine::Time::deltaTime(), 0.0f);
    SetDimAlpha(alpha);
    co_await engine::NextFrame();
  }
  if (engine::Image* d = black_dim.Get()) d->sceneObject()->SetActive(false);
  // The normal end of the sequence: the flag is dropped together with enabling the bar, and the
  // lock is released so that the next attempt can be sent.
  _isTopbarDisable = false;
  SetTopbarEnabled(true);
  isEnchantItem = false;
}

// Tests the lowest bit alone, so 1 and 3 count as spent while 0 and 2 do not.
bool UIEnchantPanel::IsProtectSpent() const { return (resultPacket.value_result & 1) != 0; }

void UIEnchantPanel::SuccessEffect() { ShowResultEffect({eff_enchant_4_endact_item_success_front.Get()}); }

void UIEnchantPanel::FailEffect() { ShowResultEffect({eff_enchant_4_endact_item_faildown.Get()}); }

// The item kept its level. If protection was used up to achieve that, a front and a back effect
// play together instead of the plain one.
void UIEnchantPanel::KeepEffect() {
  if (IsProtectSpent()) {
    ShowResultEffect({eff_enchant_4_endact_item_protect_front.Get(), eff_enchant_4_endact_item_protect_back.Get()});
  } else {
    ShowResultEffect({eff_enchant_4_endact_item_failnone.Get()});
  }
}

void UIEnchantPanel::BreakEffect() { ShowResultEffect({eff_itemMake_4_Fail.Get()}); }

void UIEnchantPanel::SuccessMessage() {
  ShowResultMessage(result_success.Get(), "event:/se2d/item/enchant_success", "enchant_success_title");
}

void UIEnchantPanel::FailMessage() {
  ShowResultMessage(result_fail.Get(), "event:/se2d/item/enchant_fail", "enchant_fail_title");
}

void UIEnchantPanel::KeepMessage() {
  ShowResultMessage(result_none.Get(), "event:/se2d/item/enchant_keep", IsProtectSpent() ? "enchant_protect" : "enchant_stay");
}

void UIEnchantPanel::BreakMessage() {
  ShowResultMessage(result_break.Get(), "event:/se2d/item/enchant_fail", "enchantUI_enchantDestroyed_title");
}

void UIEnchantPanel::ShowResultEffect(const std::vector<engine::SceneObject*>& effects) {
  engine::SceneObject* frame = enchantItemSlot_Pos.Get();
  if (frame) frame->transform()->SetAsLastSibling();
  for (engine::SceneObject* effect : effects) {
    // Missing effect objects are passed over, so callers hand over the pointers without testing
    // them.
    if (!effect) continue;
    if (frame) effect->transform()->SetParent(frame->transform(), false);
    effect->transform()->SetLocalPosition({0, 0, 0});
    effect->SetActive(true);
  }
}

void UIEnchantPanel::ShowResultMessage(engine::RichTextLabel* shown, const char* sound, const char* textKey) {
  UiParts::Show(result_message, true);
  // Exactly one label stays visible, the one passed in; with a null label all four are hidden and
  // the sound is still requested.
  for (engine::RichTextLabel* label : {result_success.Get(), result_fail.Get(), result_none.Get(), result_break.Get()}) {
    if (label) label->sceneObject()->SetActive(label == shown);
  }
  // The text is set on every use because the label for a kept item alternates between two texts,
  // depending on whether protection was spent.
  if (shown) shown->SetText(StringsFace::Text(textKey));
  PlatformFace::PlayIfPresent(sound);
}

// Hides every effect and the dim, and brings the material effects back to their layer. It leaves
// the icon, frame and material items where they are, so a caller that interrupts the cut-scene
// must also call RestoreSlotParts.
void UIEnchantPanel::InitEffectObjects() {
  UiParts::Show(eff_skillsetting_skill_enchant_buttonglow, false);
  if (engine::Image* dim = black_dim.Get()) {
    dim->SetEnabled(false);
    dim->sceneObject()->SetActive(false);
  }
  UiParts::Show(eff_enchant_2_startact_small_glow_collision, false);
  UiParts::Show(eff_enchant_2_startact_small_loopglow, false);
  UiParts::Show(WaitTouchText, false);
  for (auto* effect : {&eff_enchant_4_endact_item_success_front, &eff_enchant_4_endact_item_faildown,
                       &eff_enchant_4_endact_item_failnone, &eff_enchant_4_endact_item_protect_front,
                       &eff_enchant_4_endact_item_protect_back, &eff_itemMake_4_Fail, &fx_protect_icon,
                       &fx_protect_button}) {
    UiParts::Show(*effect, false);
  }
  engine::Transform* layer = enchant_animate.Get() ? enchant_animate->transform() : nullptr;
  for (auto& effect : eff_enchant_1_material_changes) {
    if (engine::SceneObject* e = effect.Get()) {
      if (layer) e->transform()->SetParent(layer, false);
      e->SetActive(false);
    }
  }
}

void UIEnchantPanel::OnClickedSkip() {
  InitEffectObjects();
  // The build-up is stopped wherever it is, so the steps it would still have taken follow by hand:
  // parts back to their places and material slots emptied. The result phase then starts as a
  // routine of its own, after the stop, or it would be stopped as well.
  StopAllRoutines();
  RestoreSlotParts();
  for (UIEnchantMaterialSlot* slot : curEnchantMaterialSlotList) slot->SetEmptySlot();
  sequence_ = StartRoutine([this]() -> engine::Routine { co_await PostEnchantEffect(); });
}

// Enables the image component but not its object. Since InitEffectObjects switches both off, the
// dim becomes visible again only once its object is active too, as PrevEnchantEffect arranges.
void UIEnchantPanel::SetDimAlpha(float alpha) {
  engine::Image* dim = black_dim.Get();
  if (!dim) return;
  engine::Color color = dim->color();
  color.a = alpha;
  dim->SetColor(color);
  dim->SetEnabled(true);
}

void UIEnchantPanel::SetTopbarEnabled(bool enabled) {
  // Without a top bar present there is nothing to switch. Callers keep _isTopbarDisable in step
  // themselves, as this method does not touch it.
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) {
    bar->EnableBackButton(enabled);
    bar->EnableExitButton(enabled);
  }
}
