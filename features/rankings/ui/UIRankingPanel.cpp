#include "features/rankings/ui/UIRankingPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingBuffTooltipPopup.h"
#include "features/rankings/ui/UIRankingList.h"
#include "features/rankings/ui/UIRankingRewardInfoPopup.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/ContestLook.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

// The rank key the opener asked for: the second argument, when there is
// one and it is a number.
int AskedRankKey(const std::vector<std::any>& arguments) {
  if (arguments.size() < 2) return 0;
  if (const int* key = std::any_cast<int>(&arguments[1])) return *key;
  if (const std::int64_t* key = std::any_cast<std::int64_t>(&arguments[1])) return static_cast<int>(*key);
  return 0;
}

}  // namespace

void UIRankingPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIRankingPanel>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {1280, 720}, {0, 0}, ContestLook::Panel(0.96f));
  panel->_categoryStrip =
      UiParts::Panel(t, "_categoryStrip", {220, 620}, {-520, -20}, ContestLook::Panel(0.8f))->sceneObject();
  panel->_body = UIRankingList::Build(t);
  panel->_rewardInfoPopup = UIRankingRewardInfoPopup::Build(t, panel);
  panel->_buffTooltip = UIRankingBuffTooltipPopup::Build(t);
  root.SetActive(wasActive);
}

bool UIRankingPanel::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

void UIRankingPanel::InitCategories() {
  if (_isInit) return;
  _isInit = true;
  const GameRankingCategoryData::ConstList& categories = GameRankingCategoryData::GetCache();
  engine::Ref<UIRankingPanel> self(this);
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const std::string name = "_category" + std::to_string(i);
    engine::RichTextLabel* caption = nullptr;
    engine::Button* button = UiParts::CaptionButton(_categoryStrip->transform(), name.c_str(), {200, 56},
                                                    {0, 270.0f - 66 * static_cast<float>(i)}, ContestLook::kButton,
                                                    name + "Label", ContestLook::kCaptionFont, &caption);
    if (caption) UiParts::Write(caption, categories[i]->categoryNameKey.str());
    const int index = static_cast<int>(i);
    button->onClick.Add([self, index] {
      if (UIRankingPanel* panel = self.Get()) panel->OnChangeCatagoryTab(index);
    });
    _categoryTabs.emplace_back(button);
  }
}

void UIRankingPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  InitCategories();
  if (UIRankingRewardInfoPopup* popup = _rewardInfoPopup.Get()) popup->Hide();
  if (UIRankingBuffTooltipPopup* tooltip = _buffTooltip.Get()) tooltip->Hide();
  _initTabIndex = 0;
  _initRankKeyType = AskedRankKey(paramArray);
  std::shared_ptr<GameRankKeyInfoData> asked;
  if (_initRankKeyType > 0 && GameRankingCategoryData::FindByRankKeyInfo(_initRankKeyType, asked) && asked) {
    _initTabIndex = asked->_index;
  }
  if (sceneObject()) sceneObject()->SetActive(true);
  const std::string title = StringsFace::Text("unionRanking_ui_01");
  if (param) param->TitleStr = title;
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(title);
  const int count = static_cast<int>(GameRankingCategoryData::GetCache().size());
  if (_initTabIndex < 0 || _initTabIndex >= count) _initTabIndex = 0;
  _selectedIndex = -1;
  OnChangeCatagoryTab(_initTabIndex);
}

void UIRankingPanel::OnChangeCatagoryTab(int index) {
  if (index == _selectedIndex) return;
  const GameRankingCategoryData::ConstList& categories = GameRankingCategoryData::GetCache();
  if (index < 0 || index >= static_cast<int>(categories.size())) return;
  _selectedIndex = index;
  _selectedCategoryData = categories[static_cast<std::size_t>(index)];
  if (UIRankingList* body = _body.Get()) body->Show(_selectedCategoryData, _initRankKeyType);
  _initTabIndex = 0;
  _initRankKeyType = 0;
}

void UIRankingPanel::ShowBuffTooltipPopup(int buffKey, engine::Transform* refTr, engine::Vector2 offset) {
  UIRankingBuffTooltipPopup* tooltip = _buffTooltip.Get();
  if (!tooltip) return;
  tooltip->Show(buffKey);
  tooltip->SetPosition(refTr, offset);
}

void UIRankingPanel::OnRefresh() {
  if (UIRankingList* body = _body.Get()) body->Refresh();
}

void UIRankingPanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (UIRankingList* body = _body.Get()) body->Hide();
  if (sceneObject()) sceneObject()->SetActive(false);
  if (RankingManager* manager = RankingManager::Get()) {
    manager->ClearCallbackEvent();
    manager->ClearRankingList();
  }
  if (GetDefault() == this) ReleaseDefault();
}
