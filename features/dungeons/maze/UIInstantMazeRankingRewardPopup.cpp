/*
 * Fetches the ranking rewards of a season and shows the player's own band above a scrolling list
 * of all bands. SetData stores season, rank and grade and sends the request; the reply runs
 * SetRankingRewardInfo, which copies and sorts the bands, picks the player's own and gives the
 * list its row count. The list fills its cells through OnUpdateItem, which reads _rewardList by
 * index, so the vector and the row count have to be updated together.
 */
#include "features/dungeons/maze/UIInstantMazeRankingRewardPopup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/dungeons/maze/UIInstantMazeRankingRewardItem.h"
#include "services/PlatformFace.h"
#include "services/PvpFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UICommonScrollViewCore.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

void UIInstantMazeRankingRewardPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({700, 620});
  auto* popup = root.AddComponent<UIInstantMazeRankingRewardPopup>();
  engine::Transform* top =
      UiParts::Panel(root.transform(), "frame", {700, 620}, {0, 0}, UITheme::kNavyPanel)->sceneObject()->transform();
  popup->_rankTitleLabel = UiParts::RichLabel(top, "rankTitleLabel", {200, 36}, {-210, 270}, 22);
  popup->_rewardTitleLabel = UiParts::RichLabel(top, "rewardTitleLabel", {400, 36}, {90, 270}, 22);
  // The player's own row hangs under the frame, not under the scroll content, so it stays in place
  // while the list scrolls.
  popup->_uiviewMyRewardItem =
      UIInstantMazeRankingRewardItem::Build(top, "myRewardItem")->GetComponent<UIInstantMazeRankingRewardItem>();
  popup->_uiviewMyRewardItem->sceneObject()->transform()->SetLocalPosition({0, 200, 0});
  engine::Transform* content = nullptr;
  // ListArea hands back the list's content transform through its last argument, so it has to run
  // before the sample cell is built under content.
  popup->_scrollRect = UiParts::ListArea(top, "scrollArea", {620, 330}, {0, -20}, UiParts::Flow::Down, &content);
  popup->_uiviewRewardItem =
      UICommonScrollViewCore::PlaceCellAtCorner(UIInstantMazeRankingRewardItem::Build(content, "rewardItem"));
  popup->_transformTooltipPosition = UiParts::Rect(top, "tooltipPosition", {1, 1}, {0, 120});
  popup->_buttonClose = UiParts::Button(top, "buttonClose", {200, 56}, {0, -250}, UITheme::kNavyPanel);
  UiParts::RichLabel(popup->_buttonClose->sceneObject()->transform(), "label", {200, 56}, {0, 0}, 22)->SetText("OK");
  root.SetActive(wasActive);
}

UIInstantMazeRankingRewardPopup::UIInstantMazeRankingRewardPopup() = default;
UIInstantMazeRankingRewardPopup::~UIInstantMazeRankingRewardPopup() = default;

void UIInstantMazeRankingRewardPopup::Awake() {
  UiParts::Write(_rankTitleLabel.Get(), "unionRanking_ui_06");
  UiParts::Write(_rewardTitleLabel.Get(), "pvpUI_reward");
  engine::Ref<UIInstantMazeRankingRewardPopup> self(this);
  if (_buttonClose) {
    _buttonClose->onClick.Add([self] {
      if (UIInstantMazeRankingRewardPopup* popup = self.Get()) popup->Hide();
    });
  }
  MakeList();
}

void UIInstantMazeRankingRewardPopup::Start() {
  // The tooltip position is set from the popup's own anchor and cleared in OnDestroy, so it does
  // not outlast the popup.
  if (_transformTooltipPosition) TooltipsFace::Get().SetTooltipPosition(_transformTooltipPosition->transform()->position());
}

void UIInstantMazeRankingRewardPopup::OnDestroy() { TooltipsFace::Get().ClearTooltipPosition(); }

void UIInstantMazeRankingRewardPopup::MakeList() {
  // Called from Awake and again for each reply. The first test keeps it to one list per popup; the
  // later calls make the list if the scroll area or the sample cell was not there in Awake.
  if (_uiRewardScrollView || !_scrollRect || !_uiviewRewardItem) return;
  _uiviewRewardItem->SetActive(false);
  engine::Ref<UIInstantMazeRankingRewardPopup> self(this);
  _uiRewardScrollView = RecyclingRows::Vertical<UIInstantMazeRankingRewardItem>(
      _scrollRect.Get(), _uiviewRewardItem.Get(),
      [self](int index, UIInstantMazeRankingRewardItem* cell) {
        if (UIInstantMazeRankingRewardPopup* popup = self.Get()) popup->OnUpdateItem(index, cell);
      },
      {.clone = [](engine::Transform* parent) { return UIInstantMazeRankingRewardItem::Build(parent, "rewardItem"); }});
}

void UIInstantMazeRankingRewardPopup::SetData(int season, int myRank, int myGrade) {
  _curSeason = season;
  _myRank = myRank;
  _myGrade = myGrade;
  EngineEventExtensions::Play(UISoundType::MenuSpread);
  SendRewardInfoReq();
}

void UIInstantMazeRankingRewardPopup::SendRewardInfoReq() {
  engine::Ref<UIInstantMazeRankingRewardPopup> self(this);
  // The reply carries no data: SetRankingRewardInfo reads the bands from PvpFace under the same
  // kRewardType. If the popup is gone by then, the Ref gives null and the reply is ignored.
  PvpFace::Get().SendRankingRewardInfoReq(_curSeason, kMazeContentType, kRewardType, [self] {
    if (UIInstantMazeRankingRewardPopup* popup = self.Get()) popup->SetRankingRewardInfo();
  });
}

const KVNF::RewardByRank* UIInstantMazeRankingRewardPopup::FindMyReward(const std::vector<KVNF::RewardByRank>& sorted,
                                                                        int myGrade, int myRank) {
  for (const KVNF::RewardByRank& band : sorted) {
    // A band of rank 0 covers its whole grade. For grade 2 and rank 7, the bands (2, 0) and (2, 7)
    // fit, while (2, 5) and (3, 7) do not. In sorted order rank 0 comes ahead of 7, so the
    // whole-grade band wins if both exist. The result points into the given vector and is valid
    // only until that vector changes.
    if (band.content_grade() == myGrade && (band.rank() == 0 || band.rank() == myRank)) return &band;
  }
  return nullptr;
}

void UIInstantMazeRankingRewardPopup::SetRankingRewardInfo() {
  _rewardList.clear();
  // Without bands the list stays empty: the player's own row then shows "-" and the rows below are
  // cleared.
  if (const std::vector<KVNF::RewardByRank>* bands = PvpFace::Get().GetRankingRewardByRank(kRewardType)) {
    _rewardList = *bands;
  }
  // Grade first, then rank: a key of rank + grade x 100 would put a band of
  // rank 100 or more among the next grade's bands.
  std::stable_sort(_rewardList.begin(), _rewardList.end(), [](const KVNF::RewardByRank& a, const KVNF::RewardByRank& b) {
    // Grade 1 with rank 150 comes before grade 2 with rank 10, where the summed key would compare
    // 250 with 210 and swap them. Bands equal in both keep the order they arrived in, since the
    // sort is stable.
    if (a.content_grade() != b.content_grade()) return a.content_grade() < b.content_grade();
    return a.rank() < b.rank();
  });
  const KVNF::RewardByRank* mine = FindMyReward(_rewardList, _myGrade, _myRank);
  // Kept as a copy, because a pointer into _rewardList would dangle once the next reply clears and
  // refills it.
  _myRewardInfo = mine ? std::optional<KVNF::RewardByRank>(*mine) : std::nullopt;
  if (UIInstantMazeRankingRewardItem* own = _uiviewMyRewardItem.Get()) {
    own->SetData(_myRewardInfo ? &*_myRewardInfo : nullptr);
  }
  MakeList();
  if (!_uiRewardScrollView) return;
  // Clearing removes the rows of an earlier reply, whose indexes no longer have a band behind
  // them.
  if (_rewardList.empty()) return _uiRewardScrollView->Clear();
  _uiRewardScrollView->MakeList(static_cast<int>(_rewardList.size()));
}

void UIInstantMazeRankingRewardPopup::OnUpdateItem(int index, UIInstantMazeRankingRewardItem* cell) {
  // With five bands, indexes 0 to 4 are filled; a call outside that range leaves the cell as it
  // is.
  if (!cell || index < 0 || index >= static_cast<int>(_rewardList.size())) return;
  cell->SetData(&_rewardList[static_cast<std::size_t>(index)]);
}

UIInstantMazeRankingRewardItem* UIInstantMazeRankingRewardPopup::Cell(int index) {
  // Null until MakeList has made the list.
  return _uiRewardScrollView ? _uiRewardScrollView->Get(index) : nullptr;
}

void UIInstantMazeRankingRewardPopup::OnEscape() { Hide(); }

// The close button and the escape key both end here, so either way the sound plays and the rows
// are cleared before the popup closes.
void UIInstantMazeRankingRewardPopup::Hide() {
  EngineEventExtensions::Play(UISoundType::PopupClose);
  if (_uiRewardScrollView) _uiRewardScrollView->Clear();
  Close();
}
