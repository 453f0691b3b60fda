/*
 * Builds a quest row in code, fills it from a quest reward record and asks the server to complete
 * the quest when the row is pressed. Build makes the parts and wakes the row, which hooks the
 * button to OnClick; Set then supplies the record, whose copy OnClick reads for the quest id. The
 * refresh callback given to Set runs from the server's answer, not from the press.
 */
#include "ui/hud/menu/UIViewGuideWebViewQuestItem.h"

#include <utility>

#include "data/rows/GameItemData.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/Text.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/ReturnQuestAction.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace UI::HUD::AlertTutorial {

engine::SceneObject* UIViewGuideWebViewQuestItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, kTemplateName, {360, 80});
  row->SetActive(false);  // wakes with its parts in place
  row->AddComponent<engine::RecyclingListItem>();
  row->AddComponent<engine::Image>();
  auto* item = row->AddComponent<UIViewGuideWebViewQuestItem>();
  item->_button = row->AddComponent<engine::Button>();
  // The title on the left, the first reward's icon and count on the right.
  item->_title = UiParts::Rect(row->transform(), "Title", {200, 40}, {-70, 0})->AddComponent<engine::Text>();
  item->_title->SetSupportRichText(false);
  item->_rewardIcon = UiParts::Image(row->transform(), "RewardIcon", {60, 60}, {70, 0});
  item->_rewardCount = UiParts::Rect(row->transform(), "RewardCount", {70, 30}, {140, 0})->AddComponent<engine::Text>();
  item->_rewardCount->SetSupportRichText(false);
  // Activation comes last because Awake reads _button, which is assigned above.
  row->SetActive(true);
  return row;
}

void UIViewGuideWebViewQuestItem::Awake() {
  EngineEventExtensions::AddListener(
      _button.Get(), [self = engine::Ref<UIViewGuideWebViewQuestItem>(this)] {
        // The listener holds a Ref and tests it, so a press that arrives after the row is gone
        // does nothing.
        if (self) self->OnClick();
      },
      UISoundType::ButtonClick);
}

// Copies the record, so the row does not depend on the caller's pointer after the call. A missing
// record changes neither the stored quest nor the callback.
UIViewGuideWebViewQuestItem* UIViewGuideWebViewQuestItem::Set(int /*index*/, const KVNF::Quest_Reward* questReward,
                                                              std::function<void()> onRefresh) {
  if (!questReward) return nullptr;
  _questReward = *questReward;
  _onRefresh = std::move(onRefresh);
  // An id with no quest row blanks the title, so a row filled before does not keep its old
  // caption.
  if (engine::Text* title = _title.Get()) {
    const auto quest = GameQuestData::Find(NullableString(_questReward.quest_id()));
    title->SetText(quest ? StringsFace::Text(quest->quest_title.str()) : std::string());
  }
  if (_questReward.rewards_size() == 0) return this;
  // Just the first reward is drawn; the check above keeps rewards(0) within range.
  const KVNF::ItemList& first = _questReward.rewards(0);
  if (engine::Image* icon = _rewardIcon.Get())
    if (const auto item = GameItemData::Find(first.itemkey()))
      icon->SetSprite(AssetsFace::Get().LoadSprite(ResourcePathExtensions::GetItemIconPath(*item)));
  if (engine::Text* count = _rewardCount.Get())
    count->SetText(CompositeFormat::Format(StringsFace::Text("alert_tutorial_reward_count"), {first.itemcount()}));
  return this;
}

// Only a completion that the server took refreshes the list.
void UIViewGuideWebViewQuestItem::OnClick() {
  KVNF::cs_quest_action_req request;
  request.set_quest_id(_questReward.quest_id());
  request.set_action(kActionComplete);
  Network::Field::ReturnQuestAction::Send(
      &request, [self = engine::Ref<UIViewGuideWebViewQuestItem>(this)](const KVNF::sc_quest_action_res& res) {
        // The answer may come after the row is gone, hence the Ref test first. A non-zero result
        // or an answer for another action is dropped without a refresh.
        if (!self || res.result() != 0 || res.action() != kActionComplete) return;
        if (self->_onRefresh) self->_onRefresh();
      });
}

}  // namespace UI::HUD::AlertTutorial
