/*
 * Builds and refreshes one reward slot of the mission gauge. Build makes the parts under an
 * inactive slot and then activates it; Awake hides the item icon and wires the chest button to
 * whatever listener is held at press time. Set then fills the slot from a step's info, the reward
 * QuestManager holds for its quest and the quest's status. It also stores _isCompletable, which
 * OnEnable reads to bring the ready effect back after OnDisable has hidden it.
 */
#include "features/quests/mission/UIMissionRewardSlot.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/model/QuestManager.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIMissionRewardSlot::Build(engine::Transform* parent) {
  engine::SceneObject* slot = UiParts::Rect(parent, "PanelRewardSlot", {60, 80});
  // Inactive until every part field is filled, since Awake reads _itemIcon and _buttonReward.
  slot->SetActive(false);
  auto* view = slot->AddComponent<UIMissionRewardSlot>();
  engine::Transform* at = slot->transform();
  view->_itemIcon = UiParts::Rect(at, "UIInvenItem", {50, 50}, {0, 10});
  view->_buttonReward = UiParts::Button(at, "ButtonReward", {60, 60}, {0, 10});
  view->_imageComplete = UiParts::Rect(at, "ImageComplete", {40, 40}, {0, 10});
  view->_dotImage = UiParts::Rect(at, "DotImage", {12, 12}, {0, -20});
  view->_rewardSlotNoti = UiParts::Rect(at, "RewardSlotNoti", {14, 14}, {24, 34});
  view->_effRewardActive = UiParts::Rect(at, "EffRewardActive", {60, 60}, {0, 10});
  view->_count = UiParts::Label(at, "Count", {60, 24}, {0, -34});
  slot->SetActive(true);
  return slot;
}

void UIMissionRewardSlot::Awake() {
  UiParts::Show(_itemIcon.Get(), false);
  // The press handler holds a Ref and tests it first, so a press that outlives the slot does
  // nothing.
  engine::Ref<UIMissionRewardSlot> self(this);
  Core::UI::ExtensionButton::AddOnClick(_buttonReward.Get(), [self] {
    if (self && self->_onClickListener) self->_onClickListener();
  });
}

void UIMissionRewardSlot::Set(const MissionRewardSlotInfo& info, const QuestState* quest) {
  _info = info;
  QuestManager* manager = QuestManager::Current();
  const KVNF::RewardInfo* reward = manager ? manager->GetQuestReward(info.questID) : nullptr;
  // A reward not held yet, or one without items, takes the else branch; of several items only the
  // first is shown.
  if (reward && reward->item_size() > 0 && _itemIcon) {
    KVNFCopyClass::InvenItem item;
    item.CopyEx(reward->item(0));
    _itemIcon->SetActive(true);
    ItemsFace::Get().SetInvenItemData(*_itemIcon, item, InvenItemIconPreset::QuestRewardItem, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*_itemIcon, true);
  } else {
    // A slot serving another step (after a tab change) must not show the
    // item of the step it served before.
    UiParts::Show(_itemIcon.Get(), false);
  }
  // Hidden on each call and shown again below only for a COMPLETABLE quest, so a reused slot drops
  // the chest of its former step.
  UiParts::Show(_buttonReward ? _buttonReward->sceneObject() : nullptr, false);
  UiParts::SetText(_count.Get(), std::to_string(info.totalCount));
  const bool completable = quest && quest->status() == QuestStat::COMPLETABLE;
  // Kept for OnEnable, which has no quest at hand.
  _isCompletable = completable;
  UiParts::Show(_effRewardActive.Get(), completable);
  UiParts::Show(_rewardSlotNoti.Get(), completable);
  if (completable) UiParts::Show(_buttonReward->sceneObject(), true);
  const bool completed = quest && quest->status() == QuestStat::COMPLETED;
  UiParts::Show(_imageComplete.Get(), completed);
  // A step whose quest the window does not hold keeps its dot as it was.
  if (quest) UiParts::Show(_dotImage.Get(), !completed);
}

void UIMissionRewardSlot::OnEnable() { UiParts::Show(_effRewardActive.Get(), _isCompletable); }

void UIMissionRewardSlot::OnDisable() { UiParts::Show(_effRewardActive.Get(), false); }
