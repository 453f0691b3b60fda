#include "features/pvp/ui/UIPvPRanking.h"

#include <algorithm>
#include <string>

#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "features/pvp/ui/UIViewPvpRankList.h"
#include "net/session/MirelNetwork.h"
#include "services/StringsFace.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/ContestLook.h"
#include "util/CompositeFormat.h"

namespace {

constexpr int kPvpContentType = 2;

bool ByPlace(const KVNF::RankingInfo& a, const KVNF::RankingInfo& b) { return a.rank() < b.rank(); }

}  // namespace

UIPvPRanking* UIPvPRanking::Build(engine::Transform* parent, const char* name, float x) {
  engine::SceneObject* root =
      UiParts::Panel(parent, name, {560, 420}, {x, -30}, ContestLook::Panel(0.7f))->sceneObject();
  auto* view = root->AddComponent<UIPvPRanking>();
  engine::SceneObject* list = UiParts::Rect(root->transform(), "_listBlock", {540, 400}, {0, 0});
  view->_listBlock = list;
  view->_myRanking = UiParts::RichLabel(list->transform(), "_myRanking", {540, 40}, {0, 170}, 20);
  for (int i = 0; i < kRows; ++i) {
    const std::string row = "_row" + std::to_string(i);
    view->_rows.emplace_back(UiParts::RichLabel(list->transform(), row.c_str(), {540, 44}, {0, 120.0f - 52 * i}, 20));
  }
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

void UIPvPRanking::Awake() { UiParts::Write(_emptyLabel.Get(), "unionRanking_ui_26"); }

void UIPvPRanking::OnEnable() {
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
  _stateType = state;
  if (_rankingType != RankingType::Common) {
    RequestExtraRankList(_rankingType, 0);
    return;
  }
  _showChannel = channel;
  SendRankListReq(dimension, grade, true);
}

void UIPvPRanking::SetRankingType(RankingType type, int dimension, int grade) {
  _rankingType = type;
  if (type != RankingType::Common) UiParts::Show(_myRanking.Get() ? _myRanking->sceneObject() : nullptr, false);
  LoadRankList(RankingState::None, dimension, grade, 1);
}

void UIPvPRanking::SendRankListReq(int dimension, int grade, bool clear) {
  int contentGrade = 0;
  if (_dropdownType == DropdownType::Grade) {
    if (grade == 0) grade = kAllGrades;
    contentGrade = grade;
  }
  const MirelPvpManager* manager = MirelPvpManager::Get();
  if (!manager || !manager->GetRankingSystemInfo(kPvpContentType, contentGrade)) return;
  if (clear) _rankingInfoList.clear();
  _showDimensionKey = dimension;
  _showGrade = grade;
  const UIPvPPanel* window = UIPvPPanel::GetDefault();
  if (!window || !window->SelectPvpType()) return;
  const KVNF::RankingSystemInfo* entry = manager->GetRankingSystemInfo(window->SelectPvpType()->contentType, grade);
  if (!entry) return;
  KVNF::cs_rank_list_req req;
  req.set_rankkey(entry->key());
  req.set_season(0);
  req.set_unique_id("");
  req.set_startrank(UIPvPPanel::StartRankOf(grade));
  req.set_endrank(UIPvPPanel::EndRankOf(grade));
  req.set_dimension(dimension);
  req.set_content_grade(grade);
  req.set_context(static_cast<int>(uniqueID));
  req.set_separator(_dropdownType == DropdownType::Dimension ? 0 : _showChannel);
  req.set_req_separator_list(_dropdownType == DropdownType::Grade ? 1 : 0);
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
  _extraAsked = true;
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void UIPvPRanking::OnScrolledToEnd() {
  if (static_cast<int>(_rankingInfoList.size()) < PAGE_COUNT || _refreshBlock) return;
  // A reload of the extra list asks for the running season, as loading does.
  if (_rankingType != RankingType::Common) RequestExtraRankList(_rankingType, 0);
  else SendRankListReq(_showDimensionKey, _showGrade, false);
}

// ---- the replies ----

void UIPvPRanking::On_sc_rank_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                       const KVNF::sc_rank_list_res& reply) {
  UIThrobber::StopIndicator();
  _seasonState = reply.status();
  if (reply.context() != static_cast<int>(uniqueID)) return;
  if (_stateType == RankingState::ChangeGrade && _onSetChannelDropdown) {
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
  _extraAsked = false;
  _seasonState = reply.rank_status();
  MirelPvpDataContext::Instance().extraRanking.SetExtraRankingList(reply);
  if (reply.has_result_info()) Merge(reply.result_info().range_info());
  Draw();
  UIThrobber::StopIndicator();
}

void UIPvPRanking::Merge(const google::protobuf::RepeatedPtrField<KVNF::RankingInfo>& entries) {
  for (const KVNF::RankingInfo& entry : entries) {
    std::erase_if(_rankingInfoList, [&](const KVNF::RankingInfo& kept) { return kept.rank() == entry.rank(); });
    _rankingInfoList.push_back(entry);
  }
  std::stable_sort(_rankingInfoList.begin(), _rankingInfoList.end(), ByPlace);
}

// ---- drawing ----

std::string UIPvPRanking::EntryText(const KVNF::RankingInfo& info, int grade) {
  const int shown = info.user_pvp().rank_grade() != 0 ? info.user_pvp().rank_grade() : grade;
  const GamePvpData::Ptr row = GamePvpData::Find(shown);
  std::string text = UI::PVP::UIViewPvpRankList::PlaceText(info.rank() + 1) + "  " + info.name();
  if (info.has_user_info()) text += "  Lv." + std::to_string(info.user_info().level());
  text += "  " + (row ? StringsFace::Text(row->name) : std::string("-"));
  return text + "  " + CompositeFormat::Format("{0:N0}", {info.score()});
}

void UIPvPRanking::Draw() {
  const bool any = !_rankingInfoList.empty();
  UiParts::Show(_listBlock.Get(), any);
  UiParts::Show(_emptyBlock.Get(), !any);
  if (!any) {
    if (const char* key = UI::PVP::UIViewPvpRankList::SeasonStateKey(_seasonState))
      UiParts::Write(_emptyLabel.Get(), key);
  }
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    engine::RichTextLabel* row = _rows[i].Get();
    if (!row) continue;
    // Entries without a player are not bound: the row keeps what it had.
    if (i >= _rankingInfoList.size()) {
      UiParts::Show(row->sceneObject(), false);
      continue;
    }
    if (!_rankingInfoList[i].has_user_info()) continue;
    UiParts::Show(row->sceneObject(), true);
    row->SetSupportRichText(false);
    row->SetText(EntryText(_rankingInfoList[i], _showGrade));
  }
  UpdateMyRanking();
}

void UIPvPRanking::UpdateMyRanking() {
  engine::RichTextLabel* pinned = _myRanking.Get();
  if (!pinned) return;
  const MirelPvpDataContext::PVPRanking& record = MirelPvpDataContext::Instance().ranking;
  const bool applies = _isAlwaysShowMyRanking && _rankingType == RankingType::Common && record.myRankingInfo;
  if (!applies || _rankingInfoList.empty()) {
    UiParts::Show(pinned->sceneObject(), false);
    return;
  }
  const std::int64_t mine = record.myRankingInfo->rank();
  const std::size_t shown = std::min<std::size_t>(_rows.size(), _rankingInfoList.size());
  const std::int64_t first = _rankingInfoList.front().rank();
  const std::int64_t last = _rankingInfoList[shown - 1].rank();
  if (mine >= first && mine <= last) {
    // Among the rows shown: not pinned.
    UiParts::Show(pinned->sceneObject(), false);
    return;
  }
  _myOnTop = mine < first;
  if (engine::RectTransform* rect = engine::RectTransform::Of(pinned->sceneObject())) {
    rect->SetAnchoredPosition({0, _myOnTop ? 170.0f : -150.0f});
  }
  pinned->SetSupportRichText(false);
  pinned->SetText(EntryText(*record.myRankingInfo, _showGrade));
  UiParts::Show(pinned->sceneObject(), true);
}

bool UIPvPRanking::IsMyRankingPinned() const {
  const engine::RichTextLabel* pinned = _myRanking.Get();
  return pinned && pinned->sceneObject()->activeSelf();
}

std::string UIPvPRanking::RowText(int index) const {
  if (index < 0 || index >= static_cast<int>(_rows.size())) return {};
  const engine::RichTextLabel* row = _rows[index].Get();
  return row && row->sceneObject()->activeSelf() ? row->text() : std::string();
}
