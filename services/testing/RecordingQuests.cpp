/*
 * Plays the quest service for tests: queries read public containers, and commands are noted,
 * stored in a field, or both. Requests for quest lists do not complete by themselves; their
 * callbacks wait in maps until a test runs them. Two separate sets of listeners exist, one run by
 * RefreshQuests and one by RaiseUpdateQuests, and a test calls these to imitate a change. Cells
 * and HUD parents are kept by address without ownership, so they are good for identity checks only
 * while the objects live.
 */
#include "services/testing/RecordingQuests.h"

#include <algorithm>

RecordingQuests::RecordingQuests() = default;
RecordingQuests::~RecordingQuests() = default;

bool RecordingQuests::HasQuestManager() { return hasQuestManager; }

void RecordingQuests::SendCompletedQuestsReq() { Note("SendCompletedQuestsReq"); }

bool RecordingQuests::IsCompletedQuestList(const std::string& questId) {
  return std::find(completedQuestIds.begin(), completedQuestIds.end(), questId) != completedQuestIds.end();
}

void RecordingQuests::ClearQuestCommunityLocationInfo() {
  Note("ClearQuestCommunityLocationInfo");
  questLocations.clear();
}

void RecordingQuests::UpdateQuestIcons() { Note("UpdateQuestIcons"); }

std::optional<MirelFastBtnQuest> RecordingQuests::FastBtnTargetQuest() { return fastBtnTargetQuest; }

std::optional<QuestActorTopIconData> RecordingQuests::FindActorQuestIcon(int actorKey) {
  const auto it = actorQuestIcons.find(actorKey);
  if (it == actorQuestIcons.end()) return std::nullopt;
  return it->second;
}

// Only the record changes; FastBtnStatus goes on answering from the fastBtnStatus field.
void RecordingQuests::SetFastBtnStatus(int status) { Note("SetFastBtnStatus", status); }

void RecordingQuests::StartQuestIconManager() { Note("StartQuestIconManager"); }
void RecordingQuests::RefreshQuestIconManager() { Note("RefreshQuestIconManager"); }

bool RecordingQuests::IsNPCInteractionMenuShown() { return isNPCInteractionMenuShown; }

void RecordingQuests::CloseActionMenuPanels() { Note("CloseActionMenuPanels"); }
void RecordingQuests::SetActorGroggyState(bool isGroggy) { Note("SetActorGroggyState", isGroggy); }

std::optional<std::int64_t> RecordingQuests::CurrentFocusActor() { return focusActor; }

// The row is reduced to whether one was given, so a test cannot tell from the note which row it
// was.
void RecordingQuests::ExcuteActionMenu(const GameActionMenuData* row, std::int64_t actorId,
                                       const std::string& directAbility) {
  Note("ExcuteActionMenu", row != nullptr, actorId, directAbility);
}

std::vector<NpcQuestState> RecordingQuests::GetQuestsByNpcID(int actorKey) {
  auto it = npcQuests.find(actorKey);
  // An actor without an entry gives an empty list, the same as an actor stored with no quests.
  return it == npcQuests.end() ? std::vector<NpcQuestState>{} : it->second;
}

void RecordingQuests::SetQuestCompletedRewardItems(const std::vector<ItemChangeStruct>&) {
  Note("SetQuestCompletedRewardItems");
}
void RecordingQuests::ShowActionMenu(const std::string& guid, const std::string& name, std::int64_t id) {
  Note("ShowActionMenu", guid, name, id);
}

bool RecordingQuests::IsNPCInteractionSimpleShown() { return npcInteractionSimpleShown; }

void RecordingQuests::PlaceNPCInteractionSimpleAfter(engine::SceneObject& sibling) {
  Note("PlaceNPCInteractionSimpleAfter", sibling.name());
}

void RecordingQuests::SetScenarioSimpleDialog(bool isShow, const std::string& sceneDataKey,
                                              const std::string& questStat, int typeInt, int showTimeMs) {
  Note("SetScenarioSimpleDialog", isShow, sceneDataKey, questStat, typeInt, showTimeMs);
}

bool RecordingQuests::IsDialogShow() { return isDialogShow; }
bool RecordingQuests::IsQuestRewardPanelOpened() { return questRewardPanelOpened; }

void RecordingQuests::DoClickSpaceKey() { Note("DoClickSpaceKey"); }
void RecordingQuests::ShowNPCActionMenu(std::int64_t actorId) { Note("ShowNPCActionMenu", actorId); }

void RecordingQuests::OpenQuestInfoPanel(int tabIndex) { Note("OpenQuestInfoPanel", tabIndex); }

void RecordingQuests::OpenMissionPanel() { Note("OpenMissionPanel"); }

// Only notes the call; the update listeners run through RaiseUpdateQuests, not from here.
void RecordingQuests::OnUpdateQuests() { Note("OnUpdateQuests"); }

// Not noted: the last index set is all a test can see, and -1 means that none was set.
void RecordingQuests::SetQuestHudLayout(int index) { questHudLayout = index; }
bool RecordingQuests::IsQuestCommand(const std::string& text) {
  // The text must match an entry exactly. Texts that are not commands return before the note, so
  // the record holds accepted ones only.
  if (std::find(questCommands.begin(), questCommands.end(), text) == questCommands.end()) return false;
  Note("IsQuestCommand", text);
  return true;
}

void RecordingQuests::SetQuestHudActive(bool active) { questHudActive = active; }

bool RecordingQuests::IsQuestHudActive() { return questHudActive; }

void RecordingQuests::PlaceQuestHud(engine::Transform& parent) { questHudParent = &parent; }

int RecordingQuests::QuestHudShowMode() { return questHudShowMode; }

void RecordingQuests::SetQuestHudShowMode(int mode) { questHudShowMode = mode; }

void RecordingQuests::SetData(const KVNF::LoginResult_PCControl_Quests& /*quests*/) { Note("SetData"); }

const std::vector<KVNF::InvenItem>* RecordingQuests::GetQuestReward(const std::string& questId) {
  auto it = questRewards.find(questId);
  // Null means no entry; an entry with an empty list still gives a pointer, and HasQuestReward is
  // true for it. The pointer refers into the map and holds only as long as the entry does.
  return it == questRewards.end() ? nullptr : &it->second;
}

void RecordingQuests::SetRewardItem(engine::SceneObject& cell, const KVNFCopyClass::InvenItem& item, int preset) {
  const int key = item.Key();
  Note("SetRewardItem", key, preset);
  // Setting a cell again replaces its key, so the map shows the latest item while the notes keep
  // the whole sequence.
  rewardCells[&cell] = key;
}

void RecordingQuests::ShowRewardItemComponent(engine::SceneObject& /*cell*/) { Note("ShowRewardItemComponent"); }

std::string RecordingQuests::GetFormattedQuestParameters(const std::string& questId, const std::string& format) {
  Note("GetFormattedQuestParameters", questId, format);
  // The format is returned as it came, with no parameters filled in: prefix "Q:" and format "{0}"
  // give "Q:{0}".
  return formattedQuestPrefix + format;
}

int RecordingQuests::FastBtnStatus() { return fastBtnStatus; }

void RecordingQuests::ShowTeleportMovePopup() { Note("ShowTeleportMovePopup"); }

std::optional<QuestsFace::QuestProgress> RecordingQuests::GetQuestState(const std::string& questId) {
  auto it = questStates.find(questId);
  if (it == questStates.end()) return std::nullopt;
  return it->second;
}

std::optional<bool> RecordingQuests::IsQuestHelping(const std::string& questId) {
  // There are three outcomes: none for a quest missing from questStates, even if it has a helping
  // flag, false for a known quest without a flag, and otherwise the stored flag.
  if (!questStates.contains(questId)) return std::nullopt;
  const auto found = questHelping.find(questId);
  return found != questHelping.end() && found->second;
}

void RecordingQuests::SetQuestHelping(const std::string& questId, bool helping) {
  Note("SetQuestHelping", questId, helping);
  // The call is noted for any id, but the flag is written only for a known quest, matching what
  // IsQuestHelping is willing to answer.
  if (questStates.contains(questId)) questHelping[questId] = helping;
}

std::vector<QuestsFace::CapsuleQuest> RecordingQuests::GetQuestsByCUID(const std::string& cuid) {
  auto found = capsuleQuests.find(cuid);
  return found == capsuleQuests.end() ? std::vector<CapsuleQuest>() : found->second;
}

std::optional<QuestsFace::QuestMarkerLook> RecordingQuests::FindQuestMarker(const QuestMarkerCondition& condition) {
  // Kept before the search, so conditions that find nothing can be checked too.
  markerConditions.push_back(condition);
  const std::vector<std::string>& ids = condition.questIds;
  // The order of markedQuests decides, not that of the ids asked for: with A and B marked, asking
  // for B and A finds A. A quest-id condition with no ids finds nothing, while other types take
  // the first marked quest.
  for (const QuestMarkerLook& look : markedQuests)
    if (condition.type != QuestMarkerCondition::QUESTID || std::find(ids.begin(), ids.end(), look.quest_id) != ids.end())
      return look;
  return std::nullopt;
}

void RecordingQuests::SetAutoQuest(const std::string& questId) { Note("SetAutoQuest", questId); }

void RecordingQuests::CancelAutoQuest() { Note("CancelAutoQuest"); }

std::vector<MirelDungeonQuest> RecordingQuests::DungeonSubQuests() { return dungeonSubQuests; }

bool RecordingQuests::HasQuestReward(const std::string& questId) { return questRewards.count(questId) > 0; }

void RecordingQuests::SendQuestRewardItems(const std::vector<std::string>& questIds) {
  std::string ids;
  // The space goes in only once there is text before it, so q1 and q2 are noted as "q1 q2", and an
  // empty list as an empty text.
  for (const std::string& id : questIds) ids += (ids.empty() ? "" : " ") + id;
  Note("SendQuestRewardItems", ids);
}

void RecordingQuests::SendQuestTabListReq(std::int64_t context, const std::vector<std::string>& questIds,
                                          QuestTabListCallback callback) {
  std::string ids;
  for (const std::string& id : questIds) ids += (ids.empty() ? "" : " ") + id;
  // Context and ids share one text: context 7 with q1 and q2 is noted as "7 q1 q2".
  Note("SendQuestTabListReq", std::to_string(context) + " " + ids);
  // A second request with the same context replaces the waiting callback; different contexts wait
  // side by side and can be answered in any order.
  questTabListCallbacks[context] = std::move(callback);
}

void RecordingQuests::SendQuestTabListReq(const std::string& questTab, QuestTabListCallback callback) {
  Note("SendQuestTabListReq", questTab);
  questTabCallbacks[questTab] = std::move(callback);
}

void RecordingQuests::SetQuestInfoRow(engine::SceneObject& cell, const std::string& questId, int subTabStatus) {
  // Not noted; the map holds the latest quest id and status of each cell, so a reused cell shows
  // its new row.
  questRows[&cell] = {questId, subTabStatus};
}

std::uint64_t RecordingQuests::ListenQuestRefresh(std::function<void()> listener) {
  // An empty function is refused with 0, since calling it in RefreshQuests would throw. Real ids
  // start at 1, so 0 can mean not listening.
  if (!listener) return 0;
  // Static, so the count runs on across instances and an id from one recorder is not given out
  // again by another.
  static std::uint64_t next = 0;
  refreshListeners[++next] = std::move(listener);
  return next;
}

// An unknown id, 0 included, erases nothing, so stopping twice is harmless.
void RecordingQuests::StopListenQuestRefresh(std::uint64_t listenId) { refreshListeners.erase(listenId); }

std::uint64_t RecordingQuests::ListenUpdateQuests(std::function<void()> listener) {
  if (!listener) return 0;
  // This counter is separate from the one in ListenQuestRefresh, so both can give out the same
  // number; an id must go back to the stop method of its own kind.
  static std::uint64_t next = 0;
  updateListeners[++next] = std::move(listener);
  return next;
}

void RecordingQuests::StopListenUpdateQuests(std::uint64_t listenId) { updateListeners.erase(listenId); }

void RecordingQuests::RaiseUpdateSubTabQuest() { Note("RaiseUpdateSubTabQuest"); }

void RecordingQuests::RaiseUpdateQuests() {
  // Runs over a copy because a listener may add or remove listeners, and erasing the running entry
  // would break the loop over the live map. One removed during the pass is still called in it, and
  // one added waits for the next.
  const auto listeners = updateListeners;
  for (const auto& [listenId, listener] : listeners) listener();
}

void RecordingQuests::RefreshQuests() {
  // Copied for the same reason as in RaiseUpdateQuests. The map is ordered by id, so listeners run
  // in the order they were registered.
  const auto listeners = refreshListeners;
  for (const auto& [listenId, listener] : listeners) listener();
}
