#include "features/rankings/ui/UIRankingRewardInfoPopup.h"

#include <algorithm>

#include "data/rows/GameRankingKeyData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingList.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "features/rankings/ui/UIRankingRewardItem.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/ContestLook.h"

namespace {
const engine::Vector2 kItemTooltipOffset{580, 2};
const engine::Vector2 kBuffTooltipOffset{715, 290};
}  // namespace

UIRankingRewardInfoPopup* UIRankingRewardInfoPopup::Build(engine::Transform* parent, UIRankingPanel* panel) {
  engine::SceneObject* root =
      UiParts::Panel(parent, "_rewardInfoPopup", {760, 620}, {0, -20}, ContestLook::Panel(0.97f))->sceneObject();
  root->SetActive(false);
  auto* popup = root->AddComponent<UIRankingRewardInfoPopup>();
  popup->_panel = panel;
  engine::Transform* t = root->transform();
  popup->_titleLabel = UiParts::RichLabel(t, "_titleLabel", {500, 44}, {0, 280}, 24);
  popup->_closeButton = UiParts::CaptionButton(t, "_closeButton", {50, 50}, {350, 280}, ContestLook::kButton,
                                               "_closeButtonLabel", ContestLook::kCaptionFont);
  engine::SceneObject* content = UiParts::Rect(t, "_content", {720, 540}, {0, -20});
  popup->_content = content;
  if (auto* layout = content->AddComponent<engine::VerticalLayoutGroup>()) {
    layout->SetSpacing(4);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
  }
  UIRankingRewardItem* row = UIRankingRewardItem::Build(content->transform(), "rewardItemPanel");
  popup->_rows = std::make_unique<UICommonPoolManager<UIRankingRewardItem>>(
      row, 5, [](engine::Transform* under) { return UIRankingRewardItem::Build(under, "rewardItemPanel"); });
  return popup;
}

void UIRankingRewardInfoPopup::Awake() {
  engine::Ref<UIRankingRewardInfoPopup> self(this);
  if (engine::Button* close = _closeButton.Get()) {
    close->onClick.Add([self] {
      if (UIRankingRewardInfoPopup* popup = self.Get()) popup->Hide();
    });
  }
  UiParts::Write(_titleLabel.Get(), "unionRanking_ui_25");
}

bool UIRankingRewardInfoPopup::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

void UIRankingRewardInfoPopup::Show() {
  sceneObject()->SetActive(true);
  PlatformFace::PlayIfPresent("event:/es2d/ui/ui_menu_spread");
  RankingManager* manager = RankingManager::Get();
  const UIRankingList* body = _panel ? _panel->Body() : nullptr;
  if (!manager || !body) return;
  const int rankKey = body->GetRankKey();
  const GameRankingKeyData::ConstPtr row = GameRankingKeyData::Find(rankKey);
  if (!row) {
    engine::Log::Error("ranking", "Nor found GameRankingKeyData by Key[{}]", rankKey);
    return;
  }
  engine::Ref<UIRankingRewardInfoPopup> self(this);
  manager->SendRewardInfoReq(body->GetSeason(), row->contentType, RankingManager::Season, [self] {
    if (UIRankingRewardInfoPopup* popup = self.Get(); popup && popup->IsShow()) popup->OnRewardList();
  });
}

void UIRankingRewardInfoPopup::Hide() {
  PlatformFace::PlayIfPresent("event:/es2d/ui/UI_window_close");
  _rewardList.clear();
  FillRows();
  if (sceneObject()) sceneObject()->SetActive(false);
}

void UIRankingRewardInfoPopup::OnRewardList() {
  _rewardList.clear();
  if (const RankingManager* manager = RankingManager::Get()) {
    if (const auto* table = manager->GetRewardByRank(RankingManager::Season)) _rewardList = *table;
  }
  std::stable_sort(_rewardList.begin(), _rewardList.end(),
                   [](const KVNF::RewardByRank& a, const KVNF::RewardByRank& b) { return a.rank() < b.rank(); });
  FillRows();
}

void UIRankingRewardInfoPopup::FillRows() {
  if (!_rows) return;
  _rows->ClearActivatedList();
  engine::Ref<UIRankingRewardInfoPopup> self(this);
  auto onItem = [self](int key) {
    if (UIRankingRewardInfoPopup* popup = self.Get()) popup->OnClickItem(key);
  };
  auto onBuff = [self](int key) {
    if (UIRankingRewardInfoPopup* popup = self.Get()) popup->OnClickBuff(key);
  };
  for (const KVNF::RewardByRank& reward : _rewardList) {
    if (UIRankingRewardItem* row = _rows->Pop(UICommonPoolManager<UIRankingRewardItem>::Sibling::Last)) {
      row->Set(reward, onItem, onBuff);
    }
  }
}

UIRankingRewardItem* UIRankingRewardInfoPopup::Row(int i) {
  if (!_rows || i < 0 || i >= _rows->ActivatedCount()) return nullptr;
  return _rows->GetActivatedList()[static_cast<std::size_t>(i)].Get();
}

void UIRankingRewardInfoPopup::OnClickItem(int itemKey) {
  UIRankingRewardIconStrip::ShowItemTooltip(itemKey, *transform(), kItemTooltipOffset);
}

void UIRankingRewardInfoPopup::OnClickBuff(int buffKey) {
  if (UIRankingPanel* panel = _panel.Get()) panel->ShowBuffTooltipPopup(buffKey, transform(), kBuffTooltipOffset);
}
