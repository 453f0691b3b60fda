/*
 * Lets the player move an enchant level from one gear item to another: pick the source, pick the
 * target, look at the server's preview, confirm. The current step, the three slots and the
 * succession row found for the source decide what the list offers, what is drawn and what is sent.
 * A pick goes through OnAttachEnchantItem, SetSlot and Refresh, and a new target also asks for the
 * preview that fills the result slot. After a success the panel starts anew once the result screen
 * has closed, or at once if nobody shows one. Messages held back while the request runs must be
 * released on refusal, restart and disable alike.
 */
#include "features/enchant/succession/UIEnchantSuccessionPanel.h"

#include <algorithm>
#include <string>

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEnchantSuccessionData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/EnchantUIParts.h"
#include "features/enchant/enchant/UIEnchantSkill.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/succession/UIEnchantSuccessionSlot.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

namespace {

using Define::Inventory::kCharInven;
constexpr std::int32_t kEnableEnchant = 2;
// Row id of the system value that holds the lowest level a source may have.
constexpr std::int32_t kMinLevelValueId = 294;
constexpr std::int32_t kSkill = 7;
constexpr float kUIEnchantSuccessionPanelAnswerTimeout = 30.0f;
// The confirm button's glow plays this long.
constexpr float kGlowSeconds = 2.0f;

using Items = std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>;

// An item without a table row does not count as gear.
bool IsGear(const KVNFCopyClass::InvenItem& item) {
  const std::shared_ptr<const GameItemData> row = item.itemData();
  return row && EnchantContext::IsEnchantAbleItemSort(*row);
}

// Null means that the refusal has no message of its own, and the caller then stays silent.
const char* MessageOf(UIEnchantSuccessionPanel::SuccessionErrorType error) {
  using Error = UIEnchantSuccessionPanel::SuccessionErrorType;
  switch (error) {
    case Error::Equipped:
      return "comn_equipItemErr";
    case Error::NotEnoughElv:
      return "enchantSuccession_err_enchant";
    case Error::NotSameParts:
      return "enchantSuccession_err_same_parts";
    case Error::NotEnoughTier:
      return "enchantSuccession_err_tier";
    default:
      return nullptr;
  }
}

// Gives the first skill property or null. The pointer is borrowed from the item, so the item has
// to outlive its use.
const KVNF::TextItem* SkillOf(const KVNFCopyClass::InvenItem& item) {
  const auto skills = DEZExtensions::FindAll(&item.record().property(), {kSkill});
  return skills.empty() ? nullptr : skills.front();
}

}  // namespace

UIEnchantSuccessionPanel* UIEnchantSuccessionPanel::BuildTemplate(engine::SceneObject& root) {
  auto* p = root.AddComponent<UIEnchantSuccessionPanel>();
  engine::Transform* t = root.transform();
  // The names stand in the order of the slot constants, because the loop index is also the slot
  // number.
  const char* slotNames[] = {"materialSlot", "targetSlot", "resultSlot"};
  for (int i = 0; i < MAX; ++i) p->_slots[i] = UIEnchantSuccessionSlot::BuildTemplate(*UiParts::Rect(t, slotNames[i]));
  p->_infoRoot = UiParts::Rect(t, "infoRoot");
  for (int i = 0; i < 3; ++i)
    p->_infoTexts.emplace_back(UiParts::RichLabel(p->_infoRoot->transform(), "infoText" + std::to_string(i)));
  p->_abilitiesRoot = UiParts::Rect(t, "abilitiesRoot");
  p->values.BuildTemplate(*p->_abilitiesRoot);
  // The skills lie under the abilities root, so hiding that root in the selection steps hides them
  // too.
  p->_skillRoot = UiParts::Rect(p->_abilitiesRoot->transform(), "skillRoot");
  for (int i = 0; i < 2; ++i)
    p->_skills.emplace_back(
        UIEnchantSkill::BuildTemplate(*UiParts::Rect(p->_skillRoot->transform(), "skill" + std::to_string(i))));
  p->_stepText = UiParts::RichLabel(t, "stepText");
  p->_successionButton = UiParts::Button(t, "successionButton");
  p->_successionButtonText = UiParts::RichLabel(p->_successionButton->transform(), "titleText");
  p->_successionButtonGlow = UiParts::Rect(p->_successionButton->transform(), "glow");
  return p;
}

// Runs once. OnEnable and OnDisable do nothing until the flag is set, which is why Start calls
// OnEnable itself after this.
void UIEnchantSuccessionPanel::InitControl() {
  if (_isInit) return;
  _isInit = true;
  SUCCESSION_MIN_LEVEL = GameSystemValueData::GetValueById(kMinLevelValueId);
  // Indexed by the current step, so the order of the texts must match the order of the steps.
  const char* steps[] = {"enchantSuccession_desc_step1", "enchantSuccession_desc_step2", "enchantSuccession_desc_step3"};
  for (std::size_t i = 0; i < STEPS_DESC.size(); ++i) STEPS_DESC[i] = StringsFace::Text(steps[i]);
  UiParts::SetText(_stepText, STEPS_DESC[0]);
  const char* infos[] = {"enchantSuccession_desc_1", "enchantSuccession_desc_2", "enchantSuccession_desc_3"};
  for (std::size_t i = 0; i < _infoTexts.size(); ++i) UiParts::SetText(_infoTexts[i], StringsFace::Text(infos[i]));
  // The listener holds a reference that it tests on each click, so a click after the panel is gone
  // does nothing. The other callbacks here follow the same pattern.
  engine::Ref<UIEnchantSuccessionPanel> self(this);
  if (engine::Button* b = _successionButton.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] {
      if (UIEnchantSuccessionPanel* panel = self.Get()) panel->OnClickSuccessionButton();
    }, UISoundType::ButtonClick);
  }
  UiParts::SetText(_successionButtonText, StringsFace::Text("enchantSuccession_comn"));
  UiParts::Show(_successionButtonGlow, false);
  UiParts::Show(values.MainAbilities, true);
}

// The list has to be set before the panel is enabled, since OnEnable installs the icon check only
// on a list it already has.
void UIEnchantSuccessionPanel::SetInventoryControl(UIEnchantInventoryControl* list) { list_ = list; }

void UIEnchantSuccessionPanel::Start() {
  InitControl();
  OnEnable();
}

void UIEnchantSuccessionPanel::OnEnable() {
  if (!_isInit) return;
  engine::Ref<UIEnchantSuccessionPanel> self(this);
  if (UIEnchantInventoryControl* list = list_.Get()) {
    list->SetVisibleIconCallback([self](const KVNFCopyClass::InvenItem& item) {
      UIEnchantSuccessionPanel* panel = self.Get();
      return panel && panel->CheckVisibleItem(item);
    });
  }
  // The step is set before the refresh, which picks the text, the boards and the list's filter
  // from it.
  _curStep = SuccessionStep::SourceSelect;
  Refresh();
}

void UIEnchantSuccessionPanel::OnDisable() {
  if (!_isInit) return;
  // Takes the check off the list, which may go on showing items for other uses, and then releases
  // messages still held for a running request.
  if (UIEnchantInventoryControl* list = list_.Get()) list->SetVisibleIconCallback(nullptr);
  MirelHelper::PopDelayedCommonDisplay();
}

// ------------------------------------------------------------- drawing

void UIEnchantSuccessionPanel::Refresh() {
  UiParts::SetText(_stepText, STEPS_DESC[static_cast<std::size_t>(_curStep)]);
  engine::Ref<UIEnchantSuccessionPanel> self(this);
  auto onRemove = [self](int slot) {
    if (UIEnchantSuccessionPanel* panel = self.Get()) panel->OnRemoveSlot(slot);
  };
  for (int i = 0; i < MAX; ++i) {
    std::vector<int> tiers;
    // A filled slot shows its item's tier. An empty target slot shows the tiers the source's row
    // accepts, so a row with tiers 4 and 5 displays both as a hint; other empty slots get no tier.
    if (hasSlot_[i]) {
      tiers.push_back(_slotInvenItems[i].tier());
    } else if (i == Target && _curEnchantSuccessionData && _curEnchantSuccessionData->tier_Succession) {
      tiers = *_curEnchantSuccessionData->tier_Succession;
    }
    if (UIEnchantSuccessionSlot* slot = _slots[i].Get())
      slot->SetData(i, hasSlot_[i] ? &_slotInvenItems[i] : nullptr, tiers, onRemove);
  }
  RefreshStep();
  // The target alone enables the button; the preview need not have arrived.
  if (engine::Button* b = _successionButton.Get()) b->SetInteractable(hasSlot_[Target]);
}

// The info texts and the comparison exclude each other: the comparison appears only in the last
// step, and leaving that step clears its values and skills so that old ones do not return.
void UIEnchantSuccessionPanel::RefreshStep() {
  const bool ready = _curStep == SuccessionStep::ReadyToSuccession;
  UiParts::Show(_infoRoot, !ready);
  UiParts::Show(_abilitiesRoot, ready);
  if (ready) {
    ShowComparison();
  } else {
    values.ClearValues();
    for (auto& skill : _skills) {
      if (UIEnchantSkill* s = skill.Get()) s->SetSkill(nullptr, false, false);
    }
  }
  UIEnchantInventoryControl* list = list_.Get();
  if (!list) return;
  engine::Ref<UIEnchantSuccessionPanel> self(this);
  // The filter keeps the step as it is now, so a change of step needs another refresh to swap the
  // filter.
  const bool first = _curStep == SuccessionStep::SourceSelect;
  list->SetFilter([self, first](Items items) {
    UIEnchantSuccessionPanel* panel = self.Get();
    if (!panel) return items;
    return first ? panel->FilterInEnchantSuccessionStep1(std::move(items))
                 : panel->FilterInEnchantSuccessionStep2(std::move(items));
  });
  // Comes after SetFilter so that the list is rebuilt with the new filter.
  list->RefreshInventory();
}

void UIEnchantSuccessionPanel::ShowComparison() {
  if (!hasSlot_[Target]) {
    values.ClearValues();
    return;
  }
  const KVNFCopyClass::InvenItem& current = _slotInvenItems[Target];
  // Until the preview arrives an empty item stands for the result. It is a local copy that lives
  // to the end of the method, as the skill pointer taken from it requires.
  const KVNFCopyClass::InvenItem next = hasSlot_[Result] ? _slotInvenItems[Result] : KVNFCopyClass::InvenItem();
  values.ShowSuccession(current, next);
  const KVNF::TextItem* a = SkillOf(current);
  const KVNF::TextItem* b = hasSlot_[Result] ? SkillOf(next) : nullptr;
  // The skill part needs a skill on both sides; with one missing it is hidden, though both cells
  // are still set.
  UiParts::Show(_skillRoot, a && b);
  if (_skills.size() < 2) return;
  if (UIEnchantSkill* s = _skills[0].Get()) s->SetSkill(a, false, true);
  // The first flag tells that the skill keeps its value, for example 3 before and 3 after; it is
  // false when either skill is missing.
  if (UIEnchantSkill* s = _skills[1].Get()) s->SetSkill(b, a && b && a->fvalue() == b->fvalue(), false);
}

// ------------------------------------------------------------- filters

std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> UIEnchantSuccessionPanel::FilterInEnchantSuccessionStep1(
    Items items) const {
  // One failed condition removes the item. With a minimum level of 7, an item at 6 is dropped and
  // one at 7 stays.
  std::erase_if(items, [this](const auto& item) {
    return !item || !UIEnchantInventoryControl::IsFreeEquipment(*item) || item->elv() < SUCCESSION_MIN_LEVEL;
  });
  return items;
}

std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> UIEnchantSuccessionPanel::FilterInEnchantSuccessionStep2(
    Items items) const {
  const std::string sort = hasSlot_[Material] ? _slotInvenItems[Material].sort() : std::string();
  // A target must be free, still at level 0, open to enchanting, of the source's sort, and of a
  // tier and kind that the source's row accepts. Failing one of these removes it from the list.
  std::erase_if(items, [this, &sort](const auto& item) {
    return !item || !UIEnchantInventoryControl::IsFreeEquipment(*item) || item->elv() > 0 ||
           !DEZExtensions::IsEnable(item->record(), kEnableEnchant) || item->sort() != sort || !IsTargetTier(*item) ||
           !IsTargetKind(*item);
  });
  return items;
}

bool UIEnchantSuccessionPanel::IsTargetKind(const KVNFCopyClass::InvenItem& item) const {
  // No row or no list of kinds means no restriction, whereas a list that is present but empty
  // accepts nothing.
  if (!_curEnchantSuccessionData || !_curEnchantSuccessionData->receive_itemType) return true;
  const auto& kinds = *_curEnchantSuccessionData->receive_itemType;
  return std::any_of(kinds.begin(), kinds.end(), [&item](const NullableString& k) { return k.str() == item.itemType(); });
}

bool UIEnchantSuccessionPanel::IsTargetTier(const KVNFCopyClass::InvenItem& item) const {
  // A missing tier list lets the item pass here; CheckVisibleItem refuses it in that case.
  if (!_curEnchantSuccessionData || !_curEnchantSuccessionData->tier_Succession) return true;
  const auto& tiers = *_curEnchantSuccessionData->tier_Succession;
  return std::find(tiers.begin(), tiers.end(), item.tier()) != tiers.end();
}

// Serves both the list's icons and the check of a pick. It leaves the reason for a refusal in
// _errorType, which the next call overwrites, so the reason must be read right after the call it
// belongs to.
bool UIEnchantSuccessionPanel::CheckVisibleItem(const KVNFCopyClass::InvenItem& item) {
  _errorType = SuccessionErrorType::None;
  if (!item.itemData()) return false;
  if (_curStep == SuccessionStep::SourceSelect) {
    if (item.equipped()) {
      _errorType = SuccessionErrorType::Equipped;
      return false;
    }
    return IsGear(item);
  }
  if (!_curEnchantSuccessionData || !hasSlot_[Material]) return false;
  // The item already in the target slot is refused without a reason, so tapping it again brings up
  // no message.
  if (hasSlot_[Target] && _slotInvenItems[Target].Id() == item.Id()) return false;
  // The order of the checks decides which message appears: an item of the wrong kind that is also
  // at level 3 is reported for its kind, not its level.
  if (!IsTargetKind(item)) {
    _errorType = SuccessionErrorType::NotSameParts;
    return false;
  }
  const auto& tiers = _curEnchantSuccessionData->tier_Succession;
  if (!tiers || tiers->empty() || std::find(tiers->begin(), tiers->end(), item.tier()) == tiers->end()) {
    _errorType = SuccessionErrorType::NotEnoughTier;
    return false;
  }
  if (item.elv() >= 1) {
    _errorType = SuccessionErrorType::NotEnoughElv;
    return false;
  }
  return IsGear(item);
}

// ------------------------------------------------------------- picking

bool UIEnchantSuccessionPanel::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  _errorType = SuccessionErrorType::None;
  if (!CheckVisibleItem(item)) {
    if (const char* key = MessageOf(_errorType)) EnchantUIParts::ShowNotice(key);
    return false;
  }
  if (_curStep == SuccessionStep::SourceSelect) {
    // A source needs a succession row for its exact sort, type, tier and level. Without one the
    // pick fails silently, since no target could be worked out for it.
    if (!GameItemEnchantSuccessionData::Find(NullableString(item.sort()), NullableString(item.itemType()), item.tier(),
                                             item.elv()))
      return false;
  } else if (_curStep == SuccessionStep::TargetSelect && !DEZExtensions::IsEnable(item.record(), kEnableEnchant)) {
    HudFace::Get().OpenTopMessageByKey("enchant_impossible");
    return false;
  }
  // In the last step a pick replaces the target and the step stays.
  if (_curStep == SuccessionStep::ReadyToSuccession) {
    SetSlot(Target, &item);
  } else {
    SetSlot(_curStep == SuccessionStep::SourceSelect ? Material : Target, &item);
    // Counts on the steps being consecutive: from source to target, then from target to ready.
    _curStep = static_cast<SuccessionStep>(static_cast<int>(_curStep) + 1);
  }
  Refresh();
  return true;
}

// Returns copies in slot order. The preview is included once it has arrived, so the result can
// hold more than the items the player picked.
std::vector<KVNFCopyClass::InvenItem> UIEnchantSuccessionPanel::GetAttachItem() const {
  std::vector<KVNFCopyClass::InvenItem> attached;
  for (int i = 0; i < MAX; ++i) {
    if (hasSlot_[i]) attached.push_back(_slotInvenItems[i]);
  }
  return attached;
}

void UIEnchantSuccessionPanel::FindRow(const KVNFCopyClass::InvenItem& source) {
  _curEnchantSuccessionData = GameItemEnchantSuccessionData::Find(NullableString(source.sort()),
                                                                  NullableString(source.itemType()), source.tier(),
                                                                  source.elv());
}

// Slots are filled and emptied here, except for the arriving preview, so that the succession row
// and the attached ids in the shared context follow the items. A null item empties the slot.
void UIEnchantSuccessionPanel::SetSlot(SlotType slot, const KVNFCopyClass::InvenItem* item) {
  // The old target's id has to be read before the slot is overwritten below.
  const bool hadTarget = hasSlot_[Target];
  const std::int64_t oldTarget = hadTarget ? _slotInvenItems[Target].Id() : 0;
  hasSlot_[slot] = item != nullptr;
  _slotInvenItems[slot] = item ? *item : KVNFCopyClass::InvenItem();
  EnchantContext& context = *EnchantContext::getDefault();
  if (slot == Material) {
    if (item) {
      FindRow(*item);
    } else {
      _curEnchantSuccessionData = nullptr;
    }
    context.AttachedEnchantItemID1 = item ? item->Id() : 0;
  }
  if (slot == Target) {
    context.AttachedEnchantItemID2 = item ? item->Id() : 0;
    // The preview is requested only when the target really changes. The source must be in its slot
    // by then, as SendItemInfo returns without it.
    if (item && (!hadTarget || oldTarget != item->Id())) SendItemInfo();
  }
}

void UIEnchantSuccessionPanel::SendItemInfo() {
  if (!hasSlot_[Material] || !hasSlot_[Target] || !_curEnchantSuccessionData) return;
  KVNF::cs_management_item_info_req req;
  KVNF::InvenItemInfoQuery* query = req.add_query();
  query->set_inven_type(kCharInven);
  query->set_item_id(_slotInvenItems[Target].Id());
  // The level to preview is the source's level less the row's loss: a source at 9 with a decrease
  // of 2 asks for the target with 7 added.
  query->set_add_elv(_slotInvenItems[Material].elv() - _curEnchantSuccessionData->enchantLv_decrease);
  engine::Ref<UIEnchantSuccessionPanel> self(this);
  ItemsFace::Get().SendItemInfo(req, [self](const KVNF::sc_management_item_info_res& res) {
    if (UIEnchantSuccessionPanel* panel = self.Get()) panel->OnResponseItemInfo(res);
  }, false);
}

void UIEnchantSuccessionPanel::OnResponseItemInfo(const KVNF::sc_management_item_info_res& res) {
  // The player may have removed the target while the answer was on its way; the preview is then
  // dropped and the panel just redrawn.
  if (_curStep != SuccessionStep::ReadyToSuccession || !hasSlot_[Target]) {
    Refresh();
    return;
  }
  if (res.result_size() == 0 || res.result(0).item_size() == 0) return;
  KVNFCopyClass::InvenItem preview;
  preview.CopyEx(res.result(0).item(0));
  // An answer for a target that has since been replaced carries another id and must not fill the
  // result slot.
  if (preview.Id() != _slotInvenItems[Target].Id()) return;
  hasSlot_[Result] = true;
  _slotInvenItems[Result] = preview;
  Refresh();
}

// ----------------------------------------------------------- succession

void UIEnchantSuccessionPanel::OnClickSuccessionButton() {
  // Sends nothing by itself; the request goes out from the confirm callback.
  if (!hasSlot_[Target]) return;
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("popUp_enchantSuccession_confirm");
  engine::Ref<UIEnchantSuccessionPanel> self(this);
  box.onConfirm = [self] {
    if (UIEnchantSuccessionPanel* panel = self.Get()) panel->SendSuccession();
  };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

void UIEnchantSuccessionPanel::SendSuccession() {
  // Checked again because the slots may have been emptied while the box was open.
  if (!hasSlot_[Target] || !hasSlot_[Material]) return;
  PlatformFace::PlayIfPresent("event:/se2d/item/enchant_progress");
  if (engine::SceneObject* glow = _successionButtonGlow.Get()) {
    MirelUtil::ShowParticlePlay(glow->transform(), kGlowSeconds, true);
  }
  // Messages are held back from before the request is sent, so those caused by the change do not
  // appear ahead of the result. OnResponseItemChange, StartAnew or OnDisable releases them.
  MirelHelper::SetDelayedCommonDisplay();
  // The target is the item being changed, and the source goes along as the part used for it.
  ItemChangeRequest req(Define::Inventory::ChangeAction::EnchantSuccession, _slotInvenItems[Target].Id());
  req.invenType = kCharInven;
  req.parts.push_back(_slotInvenItems[Material].Id());
  UIFrameworkFace::Get().StartIndicator(true, true, true, kUIEnchantSuccessionPanelAnswerTimeout);
  engine::Ref<UIEnchantSuccessionPanel> self(this);
  // The panel's own busy indicator above covers the request.
  ItemsFace::Get().SendItemChange(req, [self](const KVNF::sc_management_item_change_res& res) {
    if (UIEnchantSuccessionPanel* panel = self.Get()) panel->OnResponseItemChange(res);
  }, false);
}

void UIEnchantSuccessionPanel::OnResponseItemChange(const KVNF::sc_management_item_change_res& res) {
  // Comes before the result is looked at, so a refusal also takes the busy indicator away. The
  // slots and the step stay after a refusal, and the player can confirm again.
  UIFrameworkFace::Get().StopIndicator();
  result_packet = ItemChangeResCopyData(res);
  if (result_packet.result != 0) {
    // Nothing changed: the held messages need not wait for a result.
    MirelHelper::PopDelayedCommonDisplay();
    return;
  }
  // Copies, so the items handed to the result screen stay intact even if the slots are emptied
  // meanwhile.
  const KVNFCopyClass::InvenItem target = _slotInvenItems[Target];
  // The preview names the item after the change; before the preview of
  // this target has come, the target itself does.
  const bool current = hasSlot_[Result] && _slotInvenItems[Result].Id() == target.Id();
  const KVNFCopyClass::InvenItem after = current ? _slotInvenItems[Result] : target;
  // A success plays on the window's full-screen result screen.
  EnchantContext* context = EnchantContext::IsDefault() ? EnchantContext::getDefault() : nullptr;
  // With a listener for the result, the reset waits for ResultClosed; without one that event might
  // not come, so the panel starts anew right away.
  if (context && !context->EnchantSuccessionResult.Empty()) {
    // Removing the handler before adding it keeps it registered once, even if an earlier result
    // was not closed.
    context->ResultClosed.Remove(this, &UIEnchantSuccessionPanel::OnResultClosed);
    context->ResultClosed.Add(this, &UIEnchantSuccessionPanel::OnResultClosed);
    context->EnchantSuccessionResult.Invoke(result_packet, target, after);
  } else {
    StartAnew();
  }
}

void UIEnchantSuccessionPanel::OnResultClosed() {
  // Works for one result: the handler takes itself off so that results closed for other panels do
  // not reset this one.
  EnchantContext::getDefault()->ResultClosed.Remove(this, &UIEnchantSuccessionPanel::OnResultClosed);
  StartAnew();
}

void UIEnchantSuccessionPanel::StartAnew() {
  // Slots and step are both reset before the redraw, which reads them together. The held messages
  // come last, when the panel already shows its first step.
  ResetSlots();
  _curStep = SuccessionStep::SourceSelect;
  Refresh();
  MirelHelper::PopDelayedCommonDisplay();
}

void UIEnchantSuccessionPanel::ResetSlots() {
  // Emptying the source also drops the succession row and both attached ids end at 0. Null items
  // send no preview request.
  SetSlot(Result, nullptr);
  SetSlot(Target, nullptr);
  SetSlot(Material, nullptr);
}

// Removing the target keeps the source and its row, so only the second pick is repeated. Removing
// the source empties the other slots as well, because the target was chosen to fit it.
void UIEnchantSuccessionPanel::OnRemoveSlot(int slot) {
  if (slot == Target) {
    _curStep = SuccessionStep::TargetSelect;
    SetSlot(Result, nullptr);
    SetSlot(Target, nullptr);
  } else {
    _curStep = SuccessionStep::SourceSelect;
    ResetSlots();
  }
  Refresh();
}
