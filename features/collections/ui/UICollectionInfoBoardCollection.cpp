/*
 * Builds one recycled card and binds it to a collection. Build creates the widgets, the row of
 * slot cells and the favourite listener once; SetCollection then runs each time the board binds
 * the row. It first works out which owned items could fill each place, then has the slot view call
 * BindSlot, which reads that result. For a limited collection a countdown runs under a key of the
 * card's own, and its end is reported to the board through EventFinishTime. Disabling the card
 * drops the collection and stops the countdown.
 */
#include "features/collections/ui/UICollectionInfoBoardCollection.h"

#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/model/CollectionInfo.h"
#include "features/collections/ui/UICollectionInfoBoard.h"
#include "services/PlatformFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {
// Indexed by completion: entry 0 for an unfinished collection, entry 1 for a finished one.
const engine::Color kCompleteColor[2] = {engine::Color(242 / 255.0f, 241 / 255.0f, 235 / 255.0f, 0.25f),
                                         engine::Color(189 / 255.0f, 215 / 255.0f, 238 / 255.0f, 0.45f)};

}  // namespace

// Serves both for the hidden template and for the rows cloned from it, so everything a card needs
// must be set up here.
engine::SceneObject* UICollectionInfoBoardCollection::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "Collection", {880, 170}, {0, 0});
  auto* card = root->AddComponent<UICollectionInfoBoardCollection>();
  engine::Transform* t = root->transform();
  card->_imageBackground = UiParts::Panel(t, "Background", {880, 160}, {0, 0}, UITheme::BlueGreyPanel(0.25f));
  card->_textTitle = UiParts::RichLabel(t, "TitleText", {420, 40}, {-210, 55}, 24);
  card->_textStatTitle = UiParts::RichLabel(t, "StatTitleText", {200, 32}, {-310, 15}, UITheme::kFontBody);
  card->_textStatValue = UiParts::RichLabel(t, "StatValueText", {160, 32}, {-130, 15}, UITheme::kFontBody);
  engine::RichTextLabel* fav = nullptr;
  card->_toggleFavorite = UiParts::CaptionButton(t, "FavoriteToggle", {50, 50}, {400, 50},
                                                 UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                 UITheme::kFontBody, &fav);
  card->_textFavorite = fav;
  card->_completeGroup = UiParts::Rect(t, "CompleteGroup", {160, 40}, {300, 50});
  card->_textComplete = UiParts::RichLabel(card->_completeGroup->transform(), "CompleteText", {160, 40}, {0, 0},
                                           UITheme::kFontBody);
  card->_timerGroup = UiParts::Rect(t, "TimerGroup", {220, 32}, {150, 15});
  card->_tooltipAnchor = UiParts::Rect(t, "TooltipAnchor", {1, 1}, {0, 0});
  card->_textTimer = UiParts::RichLabel(card->_timerGroup->transform(), "TimerText", {220, 32}, {0, 0}, 18);
  engine::Transform* content = nullptr;
  card->_scrollRect = UiParts::ListArea(t, "SlotList", {840, 110}, {0, -30}, UiParts::Flow::Right, &content,
                                        UiParts::ViewportFit::Stretched);
  card->_cellTemplate =
      UICollectionInfoBoardCollectionItem::Build(content)->GetComponent<UICollectionInfoBoardCollectionItem>();
  UiParts::Write(card->_textComplete.Get(), "comn_complete");
  // The template stays in the list's content, so it is hidden to keep it from showing as an extra
  // slot.
  card->_cellTemplate->sceneObject()->SetActive(false);
  card->_scrollView = RecyclingRows::Horizontal<UICollectionInfoBoardCollectionItem>(
      card->_scrollRect.Get(), card->_cellTemplate.Get(),
      [card](int index, UICollectionInfoBoardCollectionItem* cell) { card->BindSlot(index, cell); }, 8.0f);
  engine::Ref<UICollectionInfoBoardCollection> self(card);
  EngineEventExtensions::AddListener(card->_toggleFavorite.Get(), [self] {
    if (UICollectionInfoBoardCollection* c = self.Get()) c->OnClickFavorite();
  }, UISoundType::ButtonClick);
  return root;
}

UICollectionInfoBoardCollection::UICollectionInfoBoardCollection() = default;
// OnDisable stops the timer too; stopping it here covers a card destroyed with its countdown still
// registered.
UICollectionInfoBoardCollection::~UICollectionInfoBoardCollection() { StopEventTimer(); }

std::string UICollectionInfoBoardCollection::RemainText(double seconds) {
  CountdownText::UnitStyle style;
  style.seconds = true;
  style.hourMinuteText = true;
  style.keySuffix = "_delete";
  // The cast drops the fraction, so 59.9 seconds are shown as 59.
  return CountdownText::Format(static_cast<std::int64_t>(seconds), style);
}

// Binds the card, often with the collection it already shows. The callbacks are replaced on each
// call, while texts and timer are set only for a different collection, so a running countdown is
// not restarted by a refresh. A null collection empties the candidates and leaves the widgets as
// they were.
void UICollectionInfoBoardCollection::SetCollection(UICollectionInfoBoard* board,
                                                    std::shared_ptr<CollectionInfo> collection,
                                                    FavoriteEvent onClickFavorite, FinishEvent onFinishTime) {
  _board = board;
  EventOnClickFavorite = std::move(onClickFavorite);
  EventFinishTime = std::move(onFinishTime);
  // Has to be compared before the move below, which replaces _info and empties the parameter.
  const bool same = collection && collection == _info;
  _info = std::move(collection);
  // Runs for the same collection as well, because registrations and owned items may have changed
  // since. It must come before the slot view binds, as BindSlot reads the candidates built here.
  SetRegistItemList();
  if (!_info) return;
  if (!same) {
    const CollectionItemInfo& info = _info->ItemInfo();
    UiParts::SetText(_textTitle.Get(), info.TitleString);
    UiParts::SetText(_textStatTitle.Get(), info.StatTitleString);
    UiParts::SetText(_textStatValue.Get(), info.StatValueString);
    if (engine::SceneObject* group = _timerGroup.Get()) group->SetActive(info.IsLimited);
    // The card may have shown another limited collection before, whose countdown would otherwise
    // go on writing into the timer text.
    StopEventTimer();
    if (info.IsLimited) SetEventTimer();
  }
  // The same collection only binds its shown slot cells again.
  if (_scrollView && same) _scrollView->Refresh();
  if (_scrollView && !same) _scrollView->MakeList(_info->CollectionItemCount());
  UiParts::SetText(_textFavorite.Get(), _info->IsFavorite ? "*" : "-");
  SetCompletedState();
}

void UICollectionInfoBoardCollection::SetCompletedState() {
  const bool complete = _info && _info->IsComplete;
  if (engine::Image* back = _imageBackground.Get()) back->SetColor(kCompleteColor[complete ? 1 : 0]);
  if (engine::SceneObject* group = _completeGroup.Get()) group->SetActive(complete);
}

// Maps a place number, starting at 1, to the owned items that can fill it. A finished collection
// gets no entries, and a place without a slot row is left out.
void UICollectionInfoBoardCollection::SetRegistItemList() {
  _registableItemDic.clear();
  if (!_info || _info->IsComplete) return;
  for (int order = 1; order <= _info->CollectionItemCount(); ++order) {
    if (!CollectionSlotRule::HasSlotRow(_info->Key, order)) continue;
    UICollectionInfoBoard* board = _board;
    _registableItemDic[order] =
        board ? CollectionSlotRule::CandidatesOf(*_info, order,
                                                 [board](std::int32_t invenType)
                                                     -> const std::vector<KVNFCopyClass::InvenItem>& {
                                                   // The explicit reference return type passes the
                                                   // board's list on as it is; a deduced type would
                                                   // copy the whole vector on each call.
                                                   return board->GetSearchInventoryItem(invenType);
                                                 })
              : CollectionSlotRule::CandidatesOf(*_info, order);
  }
}

// Null means that the place has no entry, while an empty list means that nothing owned fits. The
// pointer holds until SetRegistItemList clears the map.
const UICollectionInfoBoardCollectionItem::Candidates* UICollectionInfoBoardCollection::CandidatesOf(
    int order) const {
  const auto it = _registableItemDic.find(order);
  return it == _registableItemDic.end() ? nullptr : &it->second;
}

void UICollectionInfoBoardCollection::BindSlot(int index, UICollectionInfoBoardCollectionItem* cell) {
  if (!cell || !_info) return;
  // Cells count from 0 and places from 1, so the third cell has index 2 and order 3 but still
  // reads element 2 of the info lists.
  const int order = index + 1;
  const bool registered = _info->IsRegistered(order);
  // A registered place needs no candidates, so has is false for it whatever the player owns.
  const auto* candidates = registered ? nullptr : CandidatesOf(order);
  const bool has = candidates && !candidates->empty();
  const engine::Ref<UICollectionInfoBoard> board(_board);
  // Goes to the board rather than to this card, so that all shown cards are bound again.
  auto refresh = [board] {
    if (UICollectionInfoBoard* b = board.Get()) b->RefreshScrollView();
  };
  // A collection asks either for servants or for items, and this picks the list that the cell is
  // filled from.
  if (_info->HasServantSlots()) {
    if (index < static_cast<int>(_info->SummonInfos.size())) {
      cell->SetCollectionSummon(_info->Key, order, registered, has, _info->SummonInfos[static_cast<std::size_t>(index)],
                                refresh);
    }
    return;
  }
  if (index < static_cast<int>(_info->InvenItems.size())) {
    cell->SetCollectionItem(_info->Key, order, registered, has, _info->InvenItems[static_cast<std::size_t>(index)],
                            candidates, refresh);
  }
}

// Turns the place number back into a cell index, the reverse of BindSlot. The answer may be null,
// which callers have to check.
UICollectionInfoBoardCollectionItem* UICollectionInfoBoardCollection::GetInvenItemTransformByOrder(int order) {
  return _scrollView ? _scrollView->Get(order - 1) : nullptr;
}

void UICollectionInfoBoardCollection::OnClickFavorite() {
  if (!_info) return;
  // The mark stays as the model says until the answer comes.
  UiParts::SetText(_textFavorite.Get(), _info->IsFavorite ? "*" : "-");
  // Leads to the board's OnClickFavorite, which sends the request for this key.
  if (EventOnClickFavorite) EventOnClickFavorite(_info->Key);
}

// Made on first use and then kept for the card's lifetime, so that StopEventTimer names the same
// timer that SetEventTimer started.
const std::string& UICollectionInfoBoardCollection::TimerKey() {
  if (TIMER_HASH.empty()) TIMER_HASH = MirelUtil::GetGuidHashString();
  return TIMER_HASH;
}

// RemainTime counts from TimeStamp on the RealtimeSinceStartup clock, so the time already passed
// is taken off. With a TimeStamp of 100, a RemainTime of 60 and a clock at 130, 30 seconds are
// left. Needs a collection in _info, which SetCollection checks before calling.
void UICollectionInfoBoardCollection::SetEventTimer() {
  const double duration =
      static_cast<double>(_info->TimeStamp - MirelClock::RealtimeSinceStartup()) + static_cast<double>(_info->RemainTime);
  const engine::Ref<UICollectionInfoBoardCollection> self(this);
  UiParts::SetText(_textTimer.Get(), RemainText(duration));
  MirelTimerEvent::Play(this, TimerKey(), 0.0f, static_cast<float>(duration),
                        MirelTimerEvent::UpdateEvent([self](float cur, float total) {
                          // The timer counts up from 0, so the time left is the total minus the
                          // current value: 10 of 30 shows 20.
                          if (UICollectionInfoBoardCollection* card = self.Get())
                            UiParts::SetText(card->_textTimer.Get(), RemainText(static_cast<double>(total - cur)));
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          UICollectionInfoBoardCollection* card = self.Get();
                          // The collection and callback are read when the time ends, not when the
                          // timer starts, so those of the latest SetCollection are used.
                          if (card && card->_info && card->EventFinishTime) card->EventFinishTime(*card->_info);
                        }));
}

void UICollectionInfoBoardCollection::StopEventTimer() {
  // An empty key means that this card never started a timer.
  if (!TIMER_HASH.empty()) MirelTimerEvent::Stop(TIMER_HASH, false);
}

// Item tooltips opened from the slots take their position from this card's anchor.
void UICollectionInfoBoardCollection::OnEnable() {
  if (engine::SceneObject* anchor = _tooltipAnchor.Get()) {
    TooltipsFace::Get().SetTooltipPosition(anchor->transform()->position());
  }
}

void UICollectionInfoBoardCollection::OnDisable() {
  // Without a kept collection, the next SetCollection treats even the same one as new and starts
  // the countdown stopped here again.
  _info = nullptr;
  EventOnClickFavorite = nullptr;
  StopEventTimer();
  // Skipped once the UI manager is gone, as can happen when cards are disabled during shutdown.
  if (Core::UI::Manager::Exists()) TooltipsFace::Get().ClearTooltipPosition();
}
