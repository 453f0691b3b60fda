#include "features/tutorials/offline/UIOfflineRewardInformationList.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/offline/DataOfflineReward.h"
#include "features/tutorials/offline/OfflineRewardParts.h"
#include "features/tutorials/offline/TargetOfflineReward.h"
#include "features/tutorials/offline/UIViewOfflineReward.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"

namespace UI::OfflineReward {

void UIOfflineRewardInformationList::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIOfflineRewardInformationList>();
  engine::SceneObject* dim = UiParts::Rect(root.transform(), "buttonDim");
  engine::RectTransform::Of(dim)->SetStretch();
  OfflineRewardParts::Panel(*dim, "shade", 0, 0, 0, 0.6f);
  view->_buttonsClose.emplace_back(dim->AddComponent<engine::Button>());
  engine::SceneObject* window = UiParts::Rect(root.transform(), "window");
  OfflineRewardParts::Panel(*window, "background", 0.1f, 0.12f, 0.18f, 0.97f);
  view->_richTextLabelTitle = UiParts::RichLabel(window->transform(), "title");
  view->_buttonsClose.emplace_back(OfflineRewardParts::Button(*window, "buttonClose"));
  UiParts::RichLabel(view->_buttonsClose.back()->sceneObject()->transform(), "caption")->SetText("X");
  view->_richTextLabelLevel = UiParts::RichLabel(window->transform(), "levelHeader");
  view->_richTextLabelReward = UiParts::RichLabel(window->transform(), "rewardHeader");
  engine::SceneObject* viewport = UiParts::Rect(window->transform(), "viewport");
  viewport->AddComponent<engine::RectMask2D>();
  view->_content = UiParts::Rect(viewport->transform(), "content")->transform();
  view->_rowTemplate = UIViewOfflineReward::Build(*view->_content->sceneObject())->sceneObject();
}

void UIOfflineRewardInformationList::Awake() {
  if (engine::SceneObject* row = _rowTemplate.Get()) row->SetActive(false);
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelTitle.Get(), "instant_daily_popup_desc_02");
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelLevel.Get(), "comn_level");
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelReward.Get(), "comn_reward");
  for (const engine::Ref<engine::Button>& button : _buttonsClose) {
    Core::UI::ExtensionButton::AddOnClick(
        button.Get(), [this] { Close(); }, {OfflineRewardParts::kClickSound});
  }
}

void UIOfflineRewardInformationList::OnEnable() {
  follow_.Follow([this](Data::OfflineReward::TargetOfflineReward& target) { Refresh(target); });
}

void UIOfflineRewardInformationList::OnDisable() {
  follow_.Stop();
}

void UIOfflineRewardInformationList::Refresh(Data::OfflineReward::TargetOfflineReward& target) {
  _offlineRewardInformation = target.OfflineRewardInformation();
  engine::Transform* content = _content.Get();
  if (!content) return;
  const int currentLevel = target.CurrentOfflineRewardInformation() ? target.CurrentOfflineRewardInformation()->Level : 0;
  while (rows_.size() < _offlineRewardInformation.size()) {
    rows_.emplace_back(UIViewOfflineReward::Build(*content->sceneObject()));
  }
  int matching = -1;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    UIViewOfflineReward* row = rows_[i].Get();
    if (!row) continue;
    const bool shown = i < _offlineRewardInformation.size();
    row->sceneObject()->SetActive(shown);
    if (!shown) continue;
    row->transform()->SetLocalPosition({0, -UIViewOfflineReward::kHeight * (static_cast<float>(i) + 0.5f), 0});
    row->Set(_offlineRewardInformation[i], currentLevel);
    if (_offlineRewardInformation[i]->Level == currentLevel) matching = static_cast<int>(i);
  }
  if (matching < 0) return;
  topRow_ = matching;
  content->SetLocalPosition({0, UIViewOfflineReward::kHeight * static_cast<float>(matching), 0});
}

}  // namespace UI::OfflineReward
