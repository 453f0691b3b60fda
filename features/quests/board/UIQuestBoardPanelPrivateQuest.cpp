/*
 * Turns the server's grades into quest rows for the board's shared list. Show subscribes before it
 * asks for the sub-tabs; the answer fills _allSubTabList, SetSubTabQuestId indexes its quests by
 * position, and MakeQuestList builds rows for the grade at _curSubTabIndex. RefreshQuestScrollView
 * first asks for missing rewards, then gives the board a row count, and the board's cells are
 * filled through UpdateQuestListItem. Clicks, pushes and grade action answers lead back to
 * MakeQuestList. Callbacks handed out run behind a shared life flag, and Disable undoes what
 * Enable subscribed.
 */
#include "features/quests/board/UIQuestBoardPanelPrivateQuest.h"

#include "core/MirelPlayer.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/quests/board/QuestBoardRows.h"
#include "features/quests/board/UIQuestBoardPanel.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/journal/QuestInfoMode.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillGradeListItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillMedalPanel.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/model/QuestStat.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kTag = "UIQuestBoardPanelPrivateQuest";

// A callback that runs `fn` only while the view lives.
template <class F>
auto Guarded(const std::shared_ptr<bool>& life, F fn) {
  // Holds the flag weakly, so a stored callback does not keep it alive. Both tests count: the flag
  // is still allocated but false while the destructor body runs, and the weak pointer is expired
  // after that.
  return [weak = std::weak_ptr<bool>(life), fn](auto&&... args) {
    const std::shared_ptr<bool> alive = weak.lock();
    if (alive && *alive) fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

// Nothing is subscribed or requested here; that waits for Show. The GUID string gives this view
// its own timer key, under which Disable can later stop the countdown.
UIQuestBoardPanelPrivateQuest::UIQuestBoardPanelPrivateQuest(UIQuestBoardPanel& board, QuestManager& manager,
                                                             QuestAutoQuest* autoQuest, engine::SceneObject* view)
    : board_(board), manager_(manager), managerLife_(manager.WatchNetworkLifetime()), autoQuest_(autoQuest),
      view_(view),
      _hashMedalCoolTime(MirelUtil::GetGuidHashString()) {}

// The flag drops before anything is torn down, so guarded callbacks still held by cells, timers or
// a pending reward request become no-ops from here on.
UIQuestBoardPanelPrivateQuest::~UIQuestBoardPanelPrivateQuest() {
  *life_ = false;
  Disable();
}

void UIQuestBoardPanelPrivateQuest::BuildGradeList() {
  // Called on each Show, but builds once. If the board has no scroll rect or item yet, the pointer
  // stays null and the next Show tries again, which is why the other methods test it before use.
  if (_uiGradeScrollView || !board_._gradeScrollRect || !board_._gradeItem) return;
  _uiGradeScrollView = RecyclingRows::Vertical<UIQuestInfoPanelTabFulfillGradeListItem>(
      board_._gradeScrollRect.Get(), board_._gradeItem->sceneObject(),
      Guarded(life_,
              [this](int index, UIQuestInfoPanelTabFulfillGradeListItem* cell) { UpdateGradeListItem(index, cell); }),
      {.clone =
           [](engine::Transform* parent) {
             return UIQuestInfoPanelTabFulfillGradeListItem::Build(parent)->sceneObject();
           },
       .measureCorners = true});
}

void UIQuestBoardPanelPrivateQuest::Show(const std::string& tabID) {
  _subTab = tabID;
  // Rows still listed belong to the other tab: they go, so that a wait for
  // rewards keeps only this board's own rows.
  if (board_.QuestListCount() > 0) board_.MakeQuestList(0);
  if (UIQuestInfoPanelTabFulfillMedalPanel* medal = board_._medalPanel.Get()) medal->Refresh();
  // Bound again on each Show, because the public tab binds the same board list to its own rows.
  board_.SetUpdateQuestListEvent(
      Guarded(life_, [this](int index, UIQuestInfoPanelRowItem* target) { UpdateQuestListItem(index, target); }));
  BuildGradeList();
  // Hidden until MakeQuestList shows it again through ShowGradeScrollView, so grades from an
  // earlier visit are not on display while the answer is awaited.
  if (board_._gradeScrollRect) UiParts::Show(board_._gradeScrollRect->sceneObject(), false);
  if (engine::SceneObject* view = view_.Get()) view->SetActive(true);
  // Subscriptions come before the request, so the answer has a handler however soon it arrives.
  Enable();
  SendQuestSubTabList();
}

void UIQuestBoardPanelPrivateQuest::Hide() {
  if (engine::SceneObject* view = view_.Get()) view->SetActive(false);
  Disable();
}

void UIQuestBoardPanelPrivateQuest::Enable() {
  // A second Show without a Hide must not subscribe again: the new tokens would overwrite the old
  // ones, and the first handlers could no longer be removed.
  if (enabled_) return;
  enabled_ = true;
  listToken_ = manager_._EventQuestSubtabListRes.Add(
      Guarded(life_, [this](const KVNF::sc_quest_subtab_list_res& res) { OnQuestSubTabListRes(res); }));
  actionToken_ = manager_._EventQuestSubtabActionRes.Add(
      Guarded(life_, [this](const KVNF::sc_quest_subtab_action_res& res) { OnQuestSubTabActionRes(res); }));
  pushToken_ = manager_._EventQuestUpdatePush.Add(
      Guarded(life_, [this](const KVNF::sc_quest_update_push&) { OnQuestUpdatePush(); }));
  medalToken_ = MirelPlayer::QuestMedalObserver.Attach(
      Guarded(life_, [this](const std::int64_t& amount) { OnChangeResource(amount); }));
}

void UIQuestBoardPanelPrivateQuest::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  // manager_ is a plain reference, so its events may be touched only while the lifetime token
  // holds. The medal observer belongs to MirelPlayer and is detached in either case.
  if (!managerLife_.expired()) {
    manager_._EventQuestSubtabListRes.Remove(listToken_);
    manager_._EventQuestSubtabActionRes.Remove(actionToken_);
    manager_._EventQuestUpdatePush.Remove(pushToken_);
  }
  MirelPlayer::QuestMedalObserver.Detach(medalToken_);
  listToken_ = actionToken_ = pushToken_ = medalToken_ = {};
  // Ends the countdown that OnCountWaitTime plays under the same key, so it does not run on for a
  // hidden tab.
  MirelTimerEvent::Stop(_hashMedalCoolTime, false);
}

void UIQuestBoardPanelPrivateQuest::SendQuestSubTabList() {
  // Before the first Show _subTab is empty and no request goes out.
  if (!_subTab.empty()) manager_.SendQuestSubTabListReq(_subTab, false, false);
}

void UIQuestBoardPanelPrivateQuest::OnQuestSubTabListRes(const KVNF::sc_quest_subtab_list_res& res) {
  // An answer without sub-tabs leaves the stored grades, title and countdown alone, and the rows
  // are rebuilt from them.
  if (res.subtab_list_size() > 0) {
    // The floor value becomes a string key: floor 3 gives "3_ST", and the text under that key is
    // the title.
    _floorTitle = StringsFace::Text(CompositeFormat::Format("{0}_ST", {res.floor()}));
    _allSubTabList.clear();
    _noRewardQuestIdList.clear();
    for (const KVNF::QuestSubTab& grade : res.subtab_list()) {
      _allSubTabList.push_back(grade);
      for (const std::string& id : grade.quests()) {
        if (!manager_.HasQuestReward(id)) _noRewardQuestIdList.push_back(id);
      }
    }
    OnCountWaitTime(0, static_cast<float>(res.ad_cooltime()));
  }
  SetSubTabQuestId();
  // The index has one entry per stored grade, even for a grade with no quests, so the clearing
  // below is reached only when no grades are stored at all.
  if (!_subTabQuestIdDic.empty()) return MakeQuestList();
  _questDataList.clear();
  if (_uiGradeScrollView) _uiGradeScrollView->MakeList(0, 0);
  board_.MakeQuestList(0);
}

// Keys are positions in _allSubTabList, the same numbers that _curSubTabIndex and the grade cells
// use. Grades listing [a, b] and [c] give 0 to [a, b] and 1 to [c]. It has to run again whenever
// _allSubTabList changes, as both answer handlers do before MakeQuestList.
void UIQuestBoardPanelPrivateQuest::SetSubTabQuestId() {
  ClearQuestSubTabDic();
  for (std::size_t i = 0; i < _allSubTabList.size(); ++i) {
    const auto& ids = _allSubTabList[i].quests();
    _subTabQuestIdDic[static_cast<int>(i)] = std::vector<std::string>(ids.begin(), ids.end());
  }
}

void UIQuestBoardPanelPrivateQuest::MakeQuestList() {
  _questDataList.clear();
  _tempList.clear();
  // If the selected index has no grade, no rows are collected and the quest list comes out empty.
  const auto grade = _subTabQuestIdDic.find(_curSubTabIndex);
  if (grade != _subTabQuestIdDic.end()) {
    for (const std::string& id : grade->second) {
      QuestState* state = manager_.GetQuest(id);
      // A quest the player has no state for, or whose state carries no data, is looked up in the
      // quest table instead. Without a state the row counts as DEACTIVE.
      GameQuestData::Ptr quest = state && state->questData() ? state->questData() : GameQuestData::Find(id);
      if (!quest) {
        engine::Log::Warning(kTag, "the grade lists the quest {} that has no quest row", id);
        continue;
      }
      RowData row;
      row.quest_id = id;
      row.status = state ? state->status() : QuestStat::DEACTIVE;
      row.sort = UIQuestBoardPanel::GetRowDataSortByQuestStatus(row.status);
      row._questData = std::move(quest);
      _tempList.push_back(std::move(row));
    }
  }
  QuestBoardRows::SortAndExpand(_tempList, _selectedQuestIdList, _questDataList);
  ShowGradeScrollView();
  RefreshQuestScrollView();
}

void UIQuestBoardPanelPrivateQuest::ShowGradeScrollView() {
  if (board_._gradeScrollRect) UiParts::Show(board_._gradeScrollRect->sceneObject(), true);
  UiParts::SetText(board_._gradeText.Get(), _floorTitle);
  if (_uiGradeScrollView) _uiGradeScrollView->MakeList(static_cast<int>(_allSubTabList.size()), 0);
}

void UIQuestBoardPanelPrivateQuest::RefreshQuestScrollView() {
  if (_noRewardQuestIdList.empty()) {
    board_.MakeQuestList(static_cast<int>(_questDataList.size()));
    if (_uiGradeScrollView) _uiGradeScrollView->Refresh();
    return;
  }
  // The ids go out once: the answer's refresh shows the rows, whether or not
  // the server knew a reward for each of them. Until then the list keeps the
  // rows it shows, so a reward answer that never comes leaves them standing.
  std::vector<std::string> ids = std::move(_noRewardQuestIdList);
  // A moved-from vector has no guaranteed content. Clearing it makes the next call take the branch
  // above rather than send the request again.
  _noRewardQuestIdList.clear();
  board_.SendRewardReq(ids, Guarded(life_, [this](const QuestRewardInfoData&) { RefreshQuestScrollView(); }));
}

// The pointer goes straight into _allSubTabList, so it must not be kept past a change of that
// list. An index out of range gives null, which callers check.
const KVNF::QuestSubTab* UIQuestBoardPanelPrivateQuest::Grade(int index) const {
  if (index < 0 || index >= static_cast<int>(_allSubTabList.size())) return nullptr;
  return &_allSubTabList[static_cast<std::size_t>(index)];
}

void UIQuestBoardPanelPrivateQuest::UpdateGradeListItem(int index, UIQuestInfoPanelTabFulfillGradeListItem* target) {
  const KVNF::QuestSubTab* grade = Grade(index);
  if (!target || !grade) return;
  target->Set(*grade);
  target->SetSelected(index == _curSubTabIndex);
  // The listeners carry the index the cell is bound to now, so they have to be set on each bind or
  // a reused cell would act on its former grade.
  target->SetOnClickSelectButtonListener(Guarded(life_, [this, index] { OnSelectGrade(index); }));
  target->SetOnClickGiveupButtonListener(Guarded(life_, [this, index] { OnGiveUpGrade(index); }));
  target->SetOnClickChallengeButtonListener(Guarded(life_, [this, index] { OnChallengeGrade(index); }));
}

void UIQuestBoardPanelPrivateQuest::OnSelectGrade(int index) {
  if (_uiGradeScrollView) {
    // The old cell is unmarked while _curSubTabIndex still names it. Get is checked for null on
    // both sides, as a grade may have no cell at the moment.
    if (UIQuestInfoPanelTabFulfillGradeListItem* previous = _uiGradeScrollView->Get(_curSubTabIndex))
      previous->SetSelected(false);
  }
  _curSubTabIndex = index;
  if (_uiGradeScrollView) {
    if (UIQuestInfoPanelTabFulfillGradeListItem* cell = _uiGradeScrollView->Get(index)) cell->SetSelected(true);
  }
  MakeQuestList();
}

void UIQuestBoardPanelPrivateQuest::OpenGradeActionPopup(int index, int action, const char* messageKey) {
  const KVNF::QuestSubTab* grade = Grade(index);
  if (!grade || !autoQuest_) return;
  const std::string message =
      CompositeFormat::Format(StringsFace::Text(messageKey), {StringsFace::Text(grade->title())});
  std::function<void(bool)> result;
  // Only a challenge reports back. Its result sets _isSendSubTabAction, which makes
  // OnQuestUpdatePush hold off until OnQuestSubTabActionRes clears it.
  if (action == kActionChallenge) result = Guarded(life_, [this](bool sent) { _isSendSubTabAction = sent; });
  autoQuest_->ShowQuestSubTabActionPopup(grade->key(), action, std::string(), message, std::move(result));
}

void UIQuestBoardPanelPrivateQuest::OnGiveUpGrade(int index) {
  OpenGradeActionPopup(index, kActionGiveUp, "Quest_repeat_giveUp");
}

void UIQuestBoardPanelPrivateQuest::OnChallengeGrade(int index) {
  OpenGradeActionPopup(index, kActionChallenge, "Quest_repeat_accept");
}

void UIQuestBoardPanelPrivateQuest::UpdateQuestListItem(int index, UIQuestInfoPanelRowItem* target) {
  // MakeQuestList replaces _questDataList at once, while the board may keep its old row count
  // until rewards arrive. If the rows shrink from 8 to 5 in that time, a request for index 6 ends
  // here.
  if (!target || index < 0 || index >= static_cast<int>(_questDataList.size())) return;
  const RowData& row = _questDataList[static_cast<std::size_t>(index)];
  if (row._type == RowData::Kind::Detail) {
    target->SetGiveUpEvent(Guarded(life_, [this](const std::string& questId) { OnQuestGivenUp(questId); }));
    target->SetMission(QuestInfoMode::BoardInfo, row._questData, row._mission);
    return;
  }
  const KVNF::QuestSubTab* grade = Grade(_curSubTabIndex);
  // Copied because a click leads to MakeQuestList, which clears the _questDataList that row refers
  // to.
  const std::string id = row.quest_id;
  target->SetQuest(row._questData, false, grade ? grade->status() : QuestSubTabStatus::LOCK,
                   Guarded(life_, [this, id] { OnClickQuest(id); }));
  target->SetQuestActionEvent(Guarded(life_, [this](int action) { OnQuestActionResult(action); }));
}

void UIQuestBoardPanelPrivateQuest::OnClickQuest(const std::string& questId) {
  QuestBoardRows::ToggleSelection(_selectedQuestIdList, questId);
  MakeQuestList();
}

void UIQuestBoardPanelPrivateQuest::OnQuestGivenUp(const std::string& questId) {
  // The selection is dropped only once the manager no longer holds the quest; otherwise the row
  // stays expanded. The grades are requested again in both cases.
  if (!manager_.GetQuest(questId)) std::erase(_selectedQuestIdList, questId);
  SendQuestSubTabList();
}

void UIQuestBoardPanelPrivateQuest::OnQuestActionResult(int action) {
  if (action == static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE)) SendQuestSubTabList();
}

void UIQuestBoardPanelPrivateQuest::OnQuestSubTabActionRes(const KVNF::sc_quest_subtab_action_res& res) {
  if (res.update_list_size() > 0) {
    QuestBoardRows::ReplaceSubTabs(_allSubTabList, res.update_list());
    OnCountWaitTime(0, static_cast<float>(res.ad_cooltime()));
    SetSubTabQuestId();
    MakeQuestList();
  }
  // Cleared even if the answer carries no updates, since otherwise later pushes would go on being
  // ignored.
  _isSendSubTabAction = false;
}

void UIQuestBoardPanelPrivateQuest::OnQuestUpdatePush() {
  // While a challenge is under way the push is skipped, and an action answer with updates rebuilds
  // the rows instead.
  if (!_isSendSubTabAction) MakeQuestList();
}

void UIQuestBoardPanelPrivateQuest::OnCountWaitTime(float waitTime, float maxTime) {
  if (_hashMedalCoolTime.empty()) _hashMedalCoolTime = MirelUtil::GetGuidHashString();
  UIQuestInfoPanelTabFulfillMedalPanel* medal = board_._medalPanel.Get();
  // With a maximum of 0 no timer starts and the panel is just told the values. A cool time of 90
  // plays from 0 to 90: the panel gets (0, 90) at once from the last line, further values from
  // tick, and a Refresh at the end.
  if (maxTime != 0) {
    const engine::Ref<UIQuestInfoPanelTabFulfillMedalPanel> panel(medal);
    // The tick touches nothing but the panel, so it holds a Ref to that and not the view; the
    // finish callback uses this and is therefore guarded.
    MirelTimerEvent::UpdateEvent::Function tick = [panel](float cur, float target) {
      if (panel) panel->SetMedalWaitTime(cur, target);
    };
    MirelTimerEvent::FinishEvent::Function done = Guarded(life_, [this] { OnCompletedWaitTime(); });
    MirelTimerEvent::Play(view_.Get(), _hashMedalCoolTime, waitTime, maxTime, MirelTimerEvent::UpdateEvent(tick),
                          MirelTimerEvent::FinishEvent(done));
  }
  if (medal) medal->SetMedalWaitTime(waitTime, maxTime);
}

void UIQuestBoardPanelPrivateQuest::OnCompletedWaitTime() {
  if (UIQuestInfoPanelTabFulfillMedalPanel* medal = board_._medalPanel.Get()) medal->Refresh();
}

// The amount is not read. A change in medals just makes the panel and the grade cells refresh,
// with the quest rows left as they are.
void UIQuestBoardPanelPrivateQuest::OnChangeResource(std::int64_t /*resourceAmount*/) {
  if (UIQuestInfoPanelTabFulfillMedalPanel* medal = board_._medalPanel.Get()) medal->Refresh();
  if (_uiGradeScrollView) _uiGradeScrollView->Refresh();
}
