/*
 * Turns a chosen ranking type, grade and channel into a server request, and the reply into rows on
 * screen. Loading ends in SendRankListReq or RequestExtraRankList, and both give up unless the
 * open UIPvPPanel has a PvP type selected. A reply goes through Merge and then Draw, which binds
 * rows with UpdateRankingItem, and each binding also reconsiders the pinned own entry. That entry
 * is read from MirelPvpDataContext, so the reply handlers fill the context before they draw.
 */
#include "features/pvp/ui/UIPvPRanking.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "features/pvp/ui/UIPvPRankingItem.h"
#include "features/pvp/ui/UIViewPvpRankList.h"
#include "net/session/MirelNetwork.h"
#include "services/ChatFace.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

namespace {

constexpr int kPvpContentType = 2;

// A strict less-than, as std::stable_sort requires; equal places must compare false both ways.
bool ByPlace(const KVNF::RankingInfo& a, const KVNF::RankingInfo& b) { return a.rank() < b.rank(); }

}  // namespace

UIPvPRanking* UIPvPRanking::Build(engine::Transform* parent, const char* name, float x) {
  engine::SceneObject* root =
      UiParts::Panel(parent, name, {560, 420}, {x, -30}, UITheme::VioletPanel(0.7f))->sceneObject();
  auto* view = root->AddComponent<UIPvPRanking>();
  engine::SceneObject* list = UiParts::Rect(root->transform(), "_listBlock", {540, 400}, {0, 0});
  view->_listBlock = list;
  engine::SceneObject* area = UiParts::Rect(list->transform(), "_rankingScroll", {540, 300}, {0, 0});
  view->_uiRankingScrollView = UICommonLoopListView::Make(*area, UIPvPRankingItem::kTemplateName, [](engine::Transform* p) {
    engine::SceneObject* cell = UIPvPRankingItem::Build(p);
    // The list hands its rows back as RecyclingListItem, and Draw and Row find the
    // UIPvPRankingItem on the same scene object, so a cell needs both components.
    cell->AddComponent<engine::RecyclingListItem>();
    return cell;
  });
  // The pinned entry is built like a cell but hangs on the list block, outside the scroll area, so
  // scrolling does not move it. It starts hidden.
  view->_uiMyRankingItem = UIPvPRankingItem::Build(list->transform())->GetComponent<UIPvPRankingItem>();
  view->_uiMyRankingItem->sceneObject()->SetActive(false);
  engine::SceneObject* empty = UiParts::Rect(root->transform(), "_emptyBlock", {540, 80}, {0, 0});
  view->_emptyBlock = empty;
  view->_emptyLabel = UiParts::RichLabel(empty->transform(), "_emptyLabel", {540, 80}, {0, 0}, 22);
  return view;
}

const MirelNetworkMethodTable<UIPvPRanking>& UIPvPRanking::NetworkMethods() {
  static const MirelNetworkMethodTable<UIPvPRanking> table = {
      MIREL_NETWORK_METHOD(UIPvPRanking, On_sc_rank_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIPvPRanking, On_sc_pvp_extra_rank_list_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UIPvPRanking::Awake() {
  UiParts::Write(_emptyLabel.Get(), "unionRanking_ui_26");
  UICommonLoopListView* list = _uiRankingScrollView.Get();
  // Without a scroll view no handler is attached, so the view still draws but never reloads by
  // scrolling.
  engine::ScrollRect* scroll = list ? list->_scrollRect.Get() : nullptr;
  if (!scroll) return;
  engine::Ref<UIPvPRanking> self(this);
  scroll->onValueChanged.Add([self](engine::Vector2 position) {
    if (UIPvPRanking* view = self.Get()) view->OnScrollChanged(position);
  });
  // The drag detector: no paging while the list is held.
  auto* trigger = scroll->sceneObject()->AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventTriggerType::BeginDrag).Add([self](engine::BaseEventData&) {
    if (UIPvPRanking* view = self.Get()) view->SetDragging(true);
  });
  trigger->Add(engine::EventTriggerType::EndDrag).Add([self](engine::BaseEventData&) {
    if (UIPvPRanking* view = self.Get()) view->SetDragging(false);
  });
}

// With nothing loaded yet it returns before Draw, leaving the list and empty blocks as they were.
void UIPvPRanking::Show() {
  sceneObject()->SetActive(true);
  _isShow = true;
  if (_rankingInfoList.empty()) return;
  Draw();
  // Hidden after Draw, not before, because binding rows runs UpdateMyRanking, which may have just
  // placed the pinned entry.
  UiParts::Show(_uiMyRankingItem.Get(), false);
}

void UIPvPRanking::Hide() {
  sceneObject()->SetActive(false);
  _isShow = false;
}

void UIPvPRanking::OnEnable() {
  // The flag keeps registration and removal paired, so a repeated enable does not register the
  // view twice.
  if (_listening) return;
  MirelNetwork::AssignMethod(this);
  _listening = true;
}

void UIPvPRanking::OnDisable() {
  if (!_listening) return;
  MirelNetwork::RemoveMethod(this);
  _listening = false;
}

// ---- loading ----

void UIPvPRanking::LoadRankList(RankingState state, int dimension, int grade, int channel) {
  // Kept until the next load, so replies to scroll reloads are still handled under the state of
  // the load before them.
  _stateType = state;
  // Friend and guild lists take neither dimension, grade nor channel; those arguments are ignored
  // here.
  if (_rankingType != RankingType::Common) {
    RequestExtraRankList(_rankingType, 0);
    return;
  }
  // Stored before sending, because SendRankListReq takes the channel from this field and a scroll
  // reload uses it again.
  _showChannel = channel;
  SendRankListReq(dimension, grade, true);
}

void UIPvPRanking::SetRankingType(RankingType type, int dimension, int grade) {
  _rankingType = type;
  if (type != RankingType::Common) UiParts::Show(_uiMyRankingItem.Get(), false);
  LoadRankList(RankingState::None, dimension, grade, 1);
}

void UIPvPRanking::SendRankListReq(int dimension, int grade, bool clear) {
  int contentGrade = 0;
  if (_dropdownType == DropdownType::Grade) {
    // In grade style 0 stands for no particular grade and becomes kAllGrades. The replaced value
    // is also what _showGrade keeps, so a reload sends 15 again and not 0.
    if (grade == 0) grade = kAllGrades;
    contentGrade = grade;
  }
  const MirelPvpManager* manager = MirelPvpManager::Get();
  // This check uses the fixed content type, with grade 0 in dimension style. The entry whose key
  // is sent is looked up further down by the selected type's own content type.
  if (!manager || !manager->GetRankingSystemInfo(kPvpContentType, contentGrade)) return;
  // Emptied only once the ranking system is known to exist, so a refusal above leaves the old rows
  // in place. The screen itself changes at the next Draw.
  if (clear) _rankingInfoList.clear();
  _showDimensionKey = dimension;
  _showGrade = grade;
  const UIPvPPanel* window = UIPvPPanel::GetDefault();
  if (!window || !window->SelectPvpType()) return;
  const KVNF::RankingSystemInfo* entry = manager->GetRankingSystemInfo(window->SelectPvpType()->contentType, grade);
  if (!entry) return;
  _curRankingSystemInfo = *entry;
  KVNF::cs_rank_list_req req;
  req.set_rankkey(entry->key());
  req.set_season(0);
  req.set_unique_id("");
  // The grade decides the range: grade 2 asks for places 150 to 299, while kAllGrades falls under
  // any other grade and asks for 0 to 149.
  req.set_startrank(UIPvPPanel::StartRankOf(grade));
  req.set_endrank(UIPvPPanel::EndRankOf(grade));
  req.set_dimension(dimension);
  req.set_content_grade(grade);
  // The ranking place travels as the context, and On_sc_rank_list_res compares it to tell this
  // view's replies from those of other places.
  req.set_context(static_cast<int>(uniqueID));
  req.set_separator(_dropdownType == DropdownType::Dimension ? 0 : _showChannel);
  // Grade style also asks for the list of separators, whose size later fills the channel dropdown.
  req.set_req_separator_list(_dropdownType == DropdownType::Grade ? 1 : 0);
  // Started after the last early return, so a request that is not sent leaves no indicator
  // running.
  UIThrobber::StartIndicator(true, true, true, 30.0f);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void UIPvPRanking::RequestExtraRankList(RankingType type, int season) {
  _rankingInfoList.clear();
  const UIPvPPanel* window = UIPvPPanel::GetDefault();
  if (!window || !window->SelectPvpType()) return;
  UIThrobber::StartIndicator(true, true, true, 30.0f);
  KVNF::cs_pvp_extra_rank_list_req req;
  req.set_pvp_type(window->SelectPvpType()->key);
  req.set_rank_type(static_cast<int>(type));
  req.set_season(season);
  // This request carries no context to recognise its reply by, so the flag does that job and is
  // set before sending.
  _extraAsked = true;
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void UIPvPRanking::OnScrollChanged(engine::Vector2 position) {
  // Normalized y is 0 at the bottom, and overscroll goes below it. With PAGE_COUNT at 100, a list
  // of 99 rows never reloads. _refreshBlock starts true, so nothing is asked for until a first
  // drag has ended.
  if (static_cast<int>(_rankingInfoList.size()) < PAGE_COUNT || position.y > 0 || _refreshBlock) return;
  if (UICommonLoopListView* list = _uiRankingScrollView.Get()) {
    if (engine::ScrollRect* scroll = list->_scrollRect.Get()) {
      scroll->SetNormalizedPosition({0, 0});
      scroll->StopMovement();
    }
  }
  // A reload of the extra list asks for the running season, as loading does.
  if (_rankingType != RankingType::Common) RequestExtraRankList(_rankingType, 0);
  else SendRankListReq(_showDimensionKey, _showGrade, false);
}

// ---- the replies ----

void UIPvPRanking::On_sc_rank_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                       const KVNF::sc_rank_list_res& reply) {
  // Stopped before the context check, so a reply meant for another place also ends the indicator.
  UIThrobber::StopIndicator();
  _seasonState = reply.status();
  if (reply.context() != static_cast<int>(uniqueID)) return;
  if (_stateType == RankingState::ChangeGrade && _onSetChannelDropdown) {
    // A reply without separators still counts as one channel, so the dropdown is never given zero.
    _onSetChannelDropdown(reply.separator_list_size() > 0 ? reply.separator_list_size() : 1);
  }
  MirelPvpDataContext::Instance().ranking.SetRankingList(reply);
  if (reply.has_range_result()) Merge(reply.range_result().range_info());
  Draw();
}

void UIPvPRanking::On_sc_pvp_extra_rank_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                 const KVNF::sc_pvp_extra_rank_list_res& reply) {
  // Only the list this view asked for.
  if (!_extraAsked) return;
  // One request admits one reply; another arriving without a new request is dropped by the check
  // above.
  _extraAsked = false;
  _seasonState = reply.rank_status();
  MirelPvpDataContext::Instance().extraRanking.SetExtraRankingList(reply);
  if (reply.has_result_info()) Merge(reply.result_info().range_info());
  Draw();
  UIThrobber::StopIndicator();
}

// Keeps one entry per place, in ascending order. With places 1, 2, 3 held and 3, 4 arriving, the
// old 3 is erased and the result is 1, 2, new 3, 4. If one reply repeats a place, its later entry
// wins.
void UIPvPRanking::Merge(const google::protobuf::RepeatedPtrField<KVNF::RankingInfo>& entries) {
  for (const KVNF::RankingInfo& entry : entries) {
    std::erase_if(_rankingInfoList, [&](const KVNF::RankingInfo& kept) { return kept.rank() == entry.rank(); });
    _rankingInfoList.push_back(entry);
  }
  std::stable_sort(_rankingInfoList.begin(), _rankingInfoList.end(), ByPlace);
}

// ---- drawing ----

void UIPvPRanking::Draw() {
  const int count = static_cast<int>(_rankingInfoList.size());
  UiParts::Show(_listBlock.Get(), count > 0);
  UiParts::Show(_emptyBlock.Get(), count < 1);
  if (count < 1) {
    // A state without a key leaves the label's previous text, at first the one written in Awake.
    if (const char* key = UI::PVP::UIViewPvpRankList::SeasonStateKey(_seasonState))
      UiParts::Write(_emptyLabel.Get(), key);
  }
  engine::Ref<UIPvPRanking> self(this);
  // The callback holds a Ref and looks the view and cell up on each call, since rows are bound
  // again as they are recycled.
  UICommonLoopListView::Show(_uiRankingScrollView.Get(), count, [self](engine::RecyclingListItem* row, int index) {
    UIPvPRanking* view = self.Get();
    auto* item = row ? row->sceneObject()->GetComponent<UIPvPRankingItem>() : nullptr;
    if (view && item) view->UpdateRankingItem(*item, index);
  });
}

void UIPvPRanking::UpdateRankingItem(UIPvPRankingItem& item, int index) {
  if (index >= 0 && index < static_cast<int>(_rankingInfoList.size())) {
    const KVNF::RankingInfo& info = _rankingInfoList[static_cast<std::size_t>(index)];
    // Entries without a player are not bound: the cell keeps what it had.
    if (info.has_user_info()) {
      engine::Ref<UIPvPRanking> self(this);
      // Set before SetBase, so that a report made during binding already reaches
      // _isShowingMyRanking.
      item.SetMyRankingEvent([self](bool own) {
        if (UIPvPRanking* view = self.Get()) view->_isShowingMyRanking = own;
      });
      item.SetBase(&info, _showGrade);
      // The id and name are copied into the click handler, because a later Merge or clear may
      // remove the entry while the cell still exists.
      const std::string id = CompositeFormat::Format("{0}@{1}", {info.user_info().char_id(), info.user_info().aid()});
      const std::string name = info.name();
      item.SetOnClickDetailButtonListener([id, name] { ChatFace::Get().ShowUserInfoPopup(id, name); });
    }
  }
  // Runs even when the entry was not bound, because scrolling may have changed which places are in
  // view.
  UpdateMyRanking();
}

std::int64_t UIPvPRanking::RankIndexOf(int element) const {
  const UIPvPRankingItem* item = Row(element);
  // An element out of view counts as place 0.
  return item ? item->RankIndex() : 0;
}

void UIPvPRanking::UpdateMyRanking() {
  UIPvPRankingItem* pinned = _uiMyRankingItem.Get();
  if (!pinned) return;
  const MirelPvpDataContext::PVPRanking& record = MirelPvpDataContext::Instance().ranking;
  if (!_isAlwaysShowMyRanking || _rankingType != RankingType::Common || !record.myRankingInfo) {
    UiParts::Show(pinned, false);
    return;
  }
  if (_isShowingMyRanking) {
    if (pinned->sceneObject()->activeSelf()) UiParts::Show(pinned, false);
    return;
  }
  const std::int64_t mine = record.myRankingInfo->rank();
  // If elements 0 and 4 report places 1 and 5, an own place of 40 is pinned at the bottom. An own
  // place of 3 matches neither test, and the pinned entry stays as it was.
  if (mine < RankIndexOf(kFirstPinElement)) PinMyRanking(true, *record.myRankingInfo);
  else if (mine > RankIndexOf(kLastPinElement)) PinMyRanking(false, *record.myRankingInfo);
}

// The caller must have checked that the pinned item exists; it is used here without a test.
void UIPvPRanking::PinMyRanking(bool top, const KVNF::RankingInfo& mine) {
  UIPvPRankingItem* pinned = _uiMyRankingItem.Get();
  _myOnTop = top;
  engine::Transform* t = pinned->sceneObject()->transform();
  if (top) t->SetAsFirstSibling();
  else t->SetAsLastSibling();
  if (engine::RectTransform* rect = engine::RectTransform::Of(pinned->sceneObject())) {
    // The scroll area is 300 high in a block of 400, leaving a band of 50 at each end; an offset
    // of 176 from the middle falls inside it.
    rect->SetAnchoredPosition({0, top ? 176.0f : -176.0f});
  }
  // The pinned entry reports to nobody: it is not a cell of the list.
  pinned->SetMyRankingEvent(nullptr);
  pinned->SetBase(&mine, _showGrade);
}

bool UIPvPRanking::IsMyRankingPinned() const {
  const UIPvPRankingItem* pinned = _uiMyRankingItem.Get();
  return pinned && pinned->sceneObject()->activeSelf();
}

// The index is a position in the merged list, not a row on screen, and is checked against the
// list's size before the view is asked.
UIPvPRankingItem* UIPvPRanking::Row(int index) const {
  const UICommonLoopListView* list = _uiRankingScrollView.Get();
  const engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  engine::RecyclingListItem* row =
      view && index >= 0 && index < static_cast<int>(_rankingInfoList.size()) ? view->GetShownItemByItemIndex(index)
                                                                              : nullptr;
  return row ? row->sceneObject()->GetComponent<UIPvPRankingItem>() : nullptr;
}

std::string UIPvPRanking::RowText(int index) const {
  const UIPvPRankingItem* row = Row(index);
  return row ? row->Text() : std::string();
}
