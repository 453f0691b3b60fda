/*
 * Shows what the current level earns and has a button that opens the list of all levels. Build
 * creates the labels, the item grid and the button; Awake fills the texts that do not depend on
 * the level table and hooks up the button. Amounts and items arrive through Refresh, which runs
 * from the target followed between OnEnable and OnDisable.
 */
#include "features/tutorials/offline/UIViewOfflineRewardInformation.h"

#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/offline/OfflineRewardParts.h"
#include "features/tutorials/offline/TargetOfflineReward.h"
#include "features/tutorials/offline/UIOfflineRewardInformationList.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace UI::OfflineReward {

UIViewOfflineRewardInformation* UIViewOfflineRewardInformation::Build(engine::SceneObject& parent) {
  engine::SceneObject* root = UiParts::Rect(parent.transform(), "currentReward");
  UiParts::WithoutTouches(UiParts::Panel(root->transform(), "background", {0.08f, 0.1f, 0.16f, 0.9f}));
  auto* view = root->AddComponent<UIViewOfflineRewardInformation>();
  view->_richTextLabelRewardTitle = UiParts::RichLabel(root->transform(), "rewardTitle");
  view->_richTextLabelExp = UiParts::RichLabel(root->transform(), "exp");
  view->_richTextLabelGold = UiParts::RichLabel(root->transform(), "gold");
  view->_richTextLabelMana = UiParts::RichLabel(root->transform(), "mana");
  view->_gridRewardItems = UiParts::Rect(root->transform(), "gridRewardItems")->transform();
  view->_richTextLabelDesc = UiParts::RichLabel(root->transform(), "desc");
  view->_richTextLabelGuardianDesc = UiParts::RichLabel(root->transform(), "guardianDesc");
  view->_buttonInformation = UiParts::Button(root->transform(), "buttonInformation", OfflineRewardParts::kButtonLook);
  UiParts::RichLabel(view->_buttonInformation->sceneObject()->transform(), "caption")->SetText("?");
  return view;
}

void UIViewOfflineRewardInformation::Awake() {
  // Must be read before the guardian text below is formatted: a value of 5 goes into that text as
  // the string 5.
  _maxServantCount = GameSystemValueData::GetValueByKeystring(NullableString("offline_reward_guardian_count"));
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelRewardTitle.Get(), "comn_reward");
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelDesc.Get(), "offline_reward_desc");
  // The other two texts need just a key, but this one needs the count put in, so the label is used
  // directly and has to be checked for null first.
  if (engine::RichTextLabel* label = _richTextLabelGuardianDesc.Get()) {
    label->SetText(CompositeFormat::Format(StringsFace::Get().Find2("offline_reward_guardian_desc"),
                                           {std::to_string(_maxServantCount)}));
  }
  // The listener captures nothing, so opening the list does not depend on this view's state.
  EngineEventExtensions::AddListener(
      _buttonInformation.Get(), [] { UIOfflineRewardInformationList::OpenAndGet(); },
      UISoundType::ButtonClick);
}

// The callback holds a bare this pointer, so each enable is paired with the Stop in OnDisable.
void UIViewOfflineRewardInformation::OnEnable() {
  follow_.Follow([this](Data::OfflineReward::TargetOfflineReward& target) { Refresh(target); });
}

void UIViewOfflineRewardInformation::OnDisable() {
  follow_.Stop();
}

void UIViewOfflineRewardInformation::Refresh(Data::OfflineReward::TargetOfflineReward& target) {
  // The target refills this same record in place, so the pointer does not change from one table to
  // the next; a redraw has to come from the follow callback, not from comparing pointers. When a
  // table lacks the current level, the record is untouched and the same amounts are drawn again.
  _currentOfflineRewardInformation = target.CurrentOfflineRewardInformation();
  if (!_currentOfflineRewardInformation) return;
  const auto& current = *_currentOfflineRewardInformation;
  OfflineRewardParts::PerMinute(_richTextLabelExp.Get(), _richTextLabelGold.Get(), _richTextLabelMana.Get(), current);
  OfflineRewardParts::Icons(_gridRewardItems.Get(), current.RewardItems());
}

}  // namespace UI::OfflineReward
