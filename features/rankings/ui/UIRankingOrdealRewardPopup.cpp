/*
 * Shows the ordeal rewards of one season under two tabs. Show takes the season from the ranking
 * manager and forces the first tab on; a tab change picks the content type and sends a request,
 * whose answer is copied into _rewardList, sorted and drawn. _curTabIndex keeps a tab from being
 * asked for twice in a row, and _curRewardType tells whether an arriving answer still belongs to
 * the tab in view.
 */
#include "features/rankings/ui/UIRankingOrdealRewardPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingOrdealRewardItem.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr const char* kTabKeys[] = {"ordeal_UI_rewardInfo_boss", "ordeal_UI_rewardInfo_guild"};
}  // namespace

void UIRankingOrdealRewardPopup::BuildTemplate(engine::SceneObject& root) {
  // Awake reads _closeButton, which is filled further down, so the root is held inactive while the
  // members are set and gets its former state back at the end.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({800, 620});
  auto* popup = root.AddComponent<UIRankingOrdealRewardPopup>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {800, 620}, {0, 0}, UITheme::VioletPanel(0.95f));
  UiParts::Write(UiParts::RichLabel(t, "_rankHeading", {200, 36}, {-250, 200}, 20), "unionRanking_ui_06");
  UiParts::Write(UiParts::RichLabel(t, "_rewardHeading", {300, 36}, {100, 200}, 20), "pvpUI_reward");
  popup->_closeButton = UiParts::CaptionButton(t, "_closeButton", {50, 50}, {360, 270}, UITheme::kWineButton,
                                               "_closeButtonLabel", UITheme::kFontBody);
  engine::SceneObject* tabs = UiParts::Rect(t, "_tabs", {520, 50}, {0, 260});
  // The two tabs are 240 wide and centred at -130 and 130, which leaves a gap of 20 between them
  // and fits their 500 within the 520 of the holder.
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Numbered("_tab", 2), {.size = engine::Vector2{240, 50}, .first = engine::Vector2{-130, 0}, .step = {260, 0}});
  popup->_tabs = tabs->AddComponent<UICatagoryTab>();
  engine::SceneObject* area = UiParts::Rect(t, "_rewardScrollRect", {740, 440}, {0, -60});
  popup->_uiRewardScrollView =
      UICommonLoopListView::Make(*area, UIRankingOrdealRewardItem::kTemplateName, &UIRankingOrdealRewardItem::Build);
  popup->_tooltipPos = UiParts::Rect(t, "_tooltipPos", {10, 10}, {-200, 0})->transform();
  root.SetActive(wasActive);
}

void UIRankingOrdealRewardPopup::Awake() {
  // The click handler holds a Ref and looks the popup up at click time, so a click that comes
  // after the popup has gone does nothing.
  engine::Ref<UIRankingOrdealRewardPopup> self(this);
  if (engine::Button* close = _closeButton.Get()) {
    close->onClick.Add([self] {
      if (UIRankingOrdealRewardPopup* popup = self.Get()) popup->Hide();
    });
  }
}

void UIRankingOrdealRewardPopup::Start() {
  if (UICatagoryTab* tabs = _tabs.Get()) {
    engine::Ref<UIRankingOrdealRewardPopup> self(this);
    // Building the tabs switches the first on, which asks for its rewards.
    tabs->SetTabNamesKey({kTabKeys[0], kTabKeys[1]})
        ->SetValueChangedEvent([self](int index) {
          if (UIRankingOrdealRewardPopup* popup = self.Get()) popup->OnChangeCatagoryTab(index);
        })
        ->SetUnCheckTextColor(engine::Color::White())
        ->Apply();
  }
  if (engine::Transform* marker = _tooltipPos.Get()) TooltipsFace::Get().SetTooltipPosition(marker->position());
}

void UIRankingOrdealRewardPopup::OnDestroy() {
  // Undoes the marker position set in Start, so that later tooltips do not open at the place of a
  // popup that no longer exists.
  TooltipsFace::Get().ClearTooltipPosition();
  BaseUIView::OnDestroy();
}

void UIRankingOrdealRewardPopup::Show() {
  const RankingManager* manager = RankingManager::Get();
  // Without a manager the season is 0, and SendRewardInfoReq then sends nothing either.
  _curSeason = manager ? manager->GetCurRankingSeason() : 0;
  EngineEventExtensions::Play(UISoundType::MenuSpread);
  // Forgetting the last tab matters on reopening: if tab 0 was the last one used,
  // OnChangeCatagoryTab would take the forced switch for a repeat and no rewards would be
  // requested.
  _curTabIndex = -1;
  if (UICatagoryTab* tabs = _tabs.Get()) tabs->SetToggleOn(0, true);
}

void UIRankingOrdealRewardPopup::Hide() {
  EngineEventExtensions::Play(UISoundType::PopupClose);
  // The list is emptied and redrawn before closing, so rows of this visit are not still there at
  // the next opening while its answer is awaited.
  _rewardList.clear();
  RefreshRewradInfo();
  Close();
}

void UIRankingOrdealRewardPopup::OnChangeCatagoryTab(int index) {
  if (index == _curTabIndex) return;
  _curTabIndex = index;
  // Tab 0 asks for content type 4, which GetRewardTypeByContentType maps to reward type 2; tab 1
  // asks for content type 5, which maps to reward type 1.
  _curContentType = index == 0 ? 4 : 5;
  SendRewardInfoReq(_curContentType);
}

void UIRankingOrdealRewardPopup::SendRewardInfoReq(int contentType) {
  _curRewardType = GetRewardTypeByContentType(contentType);
  RankingManager* manager = RankingManager::Get();
  if (!manager) return;
  engine::Ref<UIRankingOrdealRewardPopup> self(this);
  // The type is captured by value to mark the request. If tab 0 asks for type 2 and the player
  // moves to tab 1 before the answer, _curRewardType is 1 by then and the late answer is dropped
  // instead of replacing the other tab's rows.
  const int rewardType = _curRewardType;
  manager->SendRewardInfoReq(_curSeason, contentType, rewardType, [self, rewardType] {
    UIRankingOrdealRewardPopup* popup = self.Get();
    const RankingManager* current = RankingManager::Get();
    if (!popup || !current || popup->_curRewardType != rewardType) return;
    // Cleared before the lookup, so a reward type without a table shows an empty list rather than
    // the previous tab's rewards.
    popup->_rewardList.clear();
    if (const auto* table = current->GetRewardByRank(rewardType)) popup->_rewardList = *table;
    // By grade, then by place: a single key of place + 100 x grade would
    // mix grades from place 100 on.
    std::stable_sort(popup->_rewardList.begin(), popup->_rewardList.end(),
                     [](const KVNF::RewardByRank& a, const KVNF::RewardByRank& b) {
                       if (a.content_grade() != b.content_grade()) return a.content_grade() < b.content_grade();
                       return a.rank() < b.rank();
                     });
    popup->RefreshRewradInfo();
  });
}

void UIRankingOrdealRewardPopup::RefreshRewradInfo() {
  engine::Ref<UIRankingOrdealRewardPopup> self(this);
  // Rows find their reward by index in _rewardList when they are bound, so this has to be called
  // again after any change to the list.
  UICommonLoopListView::Show(_uiRewardScrollView.Get(), static_cast<int>(_rewardList.size()),
                      [self](engine::RecyclingListItem* row, int index) {
                        UIRankingOrdealRewardPopup* popup = self.Get();
                        auto* item = row ? row->sceneObject()->GetComponent<UIRankingOrdealRewardItem>() : nullptr;
                        if (!popup || !item) return;
                        // An index outside the list passes null, which SetData shows as "-" with
                        // no items.
                        const bool has = index >= 0 && index < static_cast<int>(popup->_rewardList.size());
                        item->SetData(has ? &popup->_rewardList[static_cast<std::size_t>(index)] : nullptr);
                      });
}

// The shown row is looked up through the list widget and its inner view; a missing list, view or
// row gives null.
UIRankingOrdealRewardItem* UIRankingOrdealRewardPopup::Row(int i) const {
  const UICommonLoopListView* list = _uiRewardScrollView.Get();
  const engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  engine::RecyclingListItem* row = view ? view->GetShownItemByItemIndex(i) : nullptr;
  return row ? row->sceneObject()->GetComponent<UIRankingOrdealRewardItem>() : nullptr;
}
