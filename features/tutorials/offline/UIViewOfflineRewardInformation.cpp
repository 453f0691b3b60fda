#include "features/tutorials/offline/UIViewOfflineRewardInformation.h"

#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/offline/OfflineRewardParts.h"
#include "features/tutorials/offline/TargetOfflineReward.h"
#include "features/tutorials/offline/UIOfflineRewardInformationList.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "util/CompositeFormat.h"

namespace UI::OfflineReward {

UIViewOfflineRewardInformation* UIViewOfflineRewardInformation::Build(engine::SceneObject& parent) {
  engine::SceneObject* root = OfflineRewardParts::Child(parent, "currentReward");
  OfflineRewardParts::Panel(*root, "background", 0.08f, 0.1f, 0.16f, 0.9f);
  auto* view = root->AddComponent<UIViewOfflineRewardInformation>();
  view->_richTextLabelRewardTitle = OfflineRewardParts::Label(*root, "rewardTitle");
  view->_richTextLabelExp = OfflineRewardParts::Label(*root, "exp");
  view->_richTextLabelGold = OfflineRewardParts::Label(*root, "gold");
  view->_richTextLabelMana = OfflineRewardParts::Label(*root, "mana");
  view->_gridRewardItems = OfflineRewardParts::Child(*root, "gridRewardItems")->transform();
  view->_richTextLabelDesc = OfflineRewardParts::Label(*root, "desc");
  view->_richTextLabelGuardianDesc = OfflineRewardParts::Label(*root, "guardianDesc");
  view->_buttonInformation = OfflineRewardParts::Button(*root, "buttonInformation");
  OfflineRewardParts::Label(*view->_buttonInformation->sceneObject(), "caption")->SetText("?");
  return view;
}

void UIViewOfflineRewardInformation::Awake() {
  _maxServantCount = GameSystemValueData::GetValueByKeystring(NullableString("offline_reward_guardian_count"));
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelRewardTitle.Get(), "comn_reward");
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelDesc.Get(), "offline_reward_desc");
  if (engine::RichTextLabel* label = _richTextLabelGuardianDesc.Get()) {
    label->SetText(CompositeFormat::Format(StringsFace::Get().Find2("offline_reward_guardian_desc"),
                                           {std::to_string(_maxServantCount)}));
  }
  Core::UI::ExtensionButton::AddOnClick(
      _buttonInformation.Get(), [] { UIOfflineRewardInformationList::OpenAndGet(); },
      {OfflineRewardParts::kClickSound});
}

void UIViewOfflineRewardInformation::OnEnable() {
  follow_.Follow([this](Data::OfflineReward::TargetOfflineReward& target) { Refresh(target); });
}

void UIViewOfflineRewardInformation::OnDisable() {
  follow_.Stop();
}

void UIViewOfflineRewardInformation::Refresh(Data::OfflineReward::TargetOfflineReward& target) {
  _currentOfflineRewardInformation = target.CurrentOfflineRewardInformation();
  if (!_currentOfflineRewardInformation) return;
  const auto& current = *_currentOfflineRewardInformation;
  OfflineRewardParts::PerMinute(_richTextLabelExp.Get(), _richTextLabelGold.Get(), _richTextLabelMana.Get(), current);
  OfflineRewardParts::Icons(_gridRewardItems.Get(), current.RewardItems());
}

}  // namespace UI::OfflineReward
