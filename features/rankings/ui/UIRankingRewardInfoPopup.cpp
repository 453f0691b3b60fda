/*
 * Loads and lists the season rewards of the ranking that the panel's body has selected. Show
 * activates the popup and sends the request; the reply runs OnRewardList, which copies the
 * manager's table into _rewardList and sorts it; FillRows then gives the list view a row count and
 * a callback that binds rows from _rewardList by index. Hide empties the same list. Icon clicks
 * come back from the rows to OnClickItem and OnClickBuff, the second of which passes on to the
 * panel.
 */
#include "features/rankings/ui/UIRankingRewardInfoPopup.h"

#include <algorithm>

#include "data/rows/GameRankingKeyData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingList.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "features/rankings/ui/UIRankingRewardItem.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr const char* kRowName = "rewardItemPanel";
const engine::Vector2 kItemTooltipOffset{580, 2};
const engine::Vector2 kBuffTooltipOffset{715, 290};
}  // namespace

UIRankingRewardInfoPopup* UIRankingRewardInfoPopup::Build(engine::Transform* parent, UIRankingPanel* panel) {
  engine::SceneObject* root =
      UiParts::Panel(parent, "_rewardInfoPopup", {760, 620}, {0, -20}, UITheme::VioletPanel(0.97f))->sceneObject();
  // Awake needs the close button and the title, which are assigned only after AddComponent, so the
  // root is made inactive before the component is added.
  root->SetActive(false);
  auto* popup = root->AddComponent<UIRankingRewardInfoPopup>();
  popup->_panel = panel;
  engine::Transform* t = root->transform();
  popup->_titleLabel = UiParts::RichLabel(t, "_titleLabel", {500, 44}, {0, 280}, 24);
  popup->_closeButton = UiParts::CaptionButton(t, "_closeButton", {50, 50}, {350, 280}, UITheme::kWineButton,
                                               "_closeButtonLabel", UITheme::kFontBody);
  engine::SceneObject* area = UiParts::Rect(t, "_rewardScrollRect", {720, 540}, {0, -20});
  // Each row carries both UIRankingRewardItem and RecyclingListItem on one object, because
  // FillRows and Row find the first through the scene object of the second.
  popup->_uiRewardScrollView = UICommonLoopListView::Make(*area, kRowName, [](engine::Transform* under) {
    engine::SceneObject* row = UIRankingRewardItem::Build(under, kRowName)->sceneObject();
    row->AddComponent<engine::RecyclingListItem>();
    return row;
  });
  return popup;
}

void UIRankingRewardInfoPopup::Awake() {
  engine::Ref<UIRankingRewardInfoPopup> self(this);
  if (engine::Button* close = _closeButton.Get()) {
    // The listener holds a Ref and resolves it at each click, so it does nothing once the Ref no
    // longer yields the popup.
    close->onClick.Add([self] {
      if (UIRankingRewardInfoPopup* popup = self.Get()) popup->Hide();
    });
  }
  UiParts::Write(_titleLabel.Get(), "unionRanking_ui_25");
}

bool UIRankingRewardInfoPopup::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

void UIRankingRewardInfoPopup::Show() {
  // This has to come before the request: the reply is dropped while IsShow is false.
  sceneObject()->SetActive(true);
  EngineEventExtensions::Play(UISoundType::MenuSpread);
  RankingManager* manager = RankingManager::Get();
  const UIRankingList* body = _panel ? _panel->Body() : nullptr;
  // From here on, an early return leaves the popup open without a request sent.
  if (!manager || !body) return;
  const int rankKey = body->GetRankKey();
  // The request takes a content type, not a rank key, so the key is first resolved through its
  // data row.
  const GameRankingKeyData::ConstPtr row = GameRankingKeyData::Find(rankKey);
  if (!row) {
    engine::Log::Error("ranking", "Nor found GameRankingKeyData by Key[{}]", rankKey);
    return;
  }
  engine::Ref<UIRankingRewardInfoPopup> self(this);
  manager->SendRewardInfoReq(body->GetSeason(), row->contentType, RankingManager::Season, [self] {
    // A reply that arrives after Hide is ignored, which keeps the list of a hidden popup empty.
    if (UIRankingRewardInfoPopup* popup = self.Get(); popup && popup->IsShow()) popup->OnRewardList();
  });
}

void UIRankingRewardInfoPopup::Hide() {
  EngineEventExtensions::Play(UISoundType::PopupClose);
  _rewardList.clear();
  // The list is cleared first, so this shows zero rows, and it runs while the popup is still
  // active.
  FillRows();
  if (sceneObject()) sceneObject()->SetActive(false);
}

void UIRankingRewardInfoPopup::OnRewardList() {
  _rewardList.clear();
  if (const RankingManager* manager = RankingManager::Get()) {
    // The table is copied, so the sort below leaves the manager's own order alone. With no manager
    // or no table the list stays empty and no rows are shown.
    if (const auto* table = manager->GetRewardByRank(RankingManager::Season)) _rewardList = *table;
  }
  // Entries of equal rank keep their order in the table: ranks 3, 1, 1 become 1, 1, 3 with the two
  // firsts in their old order.
  std::stable_sort(_rewardList.begin(), _rewardList.end(),
                   [](const KVNF::RewardByRank& a, const KVNF::RewardByRank& b) { return a.rank() < b.rank(); });
  FillRows();
}

void UIRankingRewardInfoPopup::FillRows() {
  engine::Ref<UIRankingRewardInfoPopup> self(this);
  UICommonLoopListView::Show(_uiRewardScrollView.Get(), static_cast<int>(_rewardList.size()),
                      [self](engine::RecyclingListItem* cell, int index) {
                        UIRankingRewardInfoPopup* popup = self.Get();
                        auto* row = cell ? cell->sceneObject()->GetComponent<UIRankingRewardItem>() : nullptr;
                        // The index is checked against the list as it is when the row is bound,
                        // not as it was when FillRows ran, since the list may have been cleared or
                        // replaced in between.
                        if (!popup || !row || index < 0 || index >= static_cast<int>(popup->_rewardList.size()))
                          return;
                        row->Set(
                            popup->_rewardList[static_cast<std::size_t>(index)],
                            [self](int key) {
                              if (UIRankingRewardInfoPopup* owner = self.Get()) owner->OnClickItem(key);
                            },
                            [self](int key) {
                              if (UIRankingRewardInfoPopup* owner = self.Get()) owner->OnClickBuff(key);
                            });
                      });
}

UIRankingRewardItem* UIRankingRewardInfoPopup::Row(int i) const {
  const UICommonLoopListView* list = _uiRewardScrollView.Get();
  const engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  // The range check comes before the view is asked, so a negative index or one past the last
  // reward gives null.
  engine::RecyclingListItem* cell = view && i >= 0 && i < static_cast<int>(_rewardList.size())
                                        ? view->GetShownItemByItemIndex(i)
                                        : nullptr;
  return cell ? cell->sceneObject()->GetComponent<UIRankingRewardItem>() : nullptr;
}

void UIRankingRewardInfoPopup::OnClickItem(int itemKey) {
  // The anchor is the popup's own transform, not the icon's, so every item tooltip opens at the
  // same place: with the popup at (100, 50) it is (680, 52).
  UIRankingRewardIconStrip::ShowItemTooltip(itemKey, *transform(), kItemTooltipOffset);
}

void UIRankingRewardInfoPopup::OnClickBuff(int buffKey) {
  if (UIRankingPanel* panel = _panel.Get()) panel->ShowBuffTooltipPopup(buffKey, transform(), kBuffTooltipOffset);
}
