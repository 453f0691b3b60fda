/*
 * Decides which NPCs carry a quest mark and keeps the plates of the actors on the field in line
 * with that. UpdateQuestIcons rebuilds the marks per NPC key from the store's quest lists, then
 * ShowOnField compares them with shown_, which remembers the mark last set per actor id. Sprites
 * are loaded once per address and shared by the icon tables that Init fills, so mission icons can
 * be looked up only after Init. The remaining methods ask for NPC locations not yet known and take
 * over the quest locations from a location list.
 */
#include "features/quests/marks/QuestMarks.h"

#include <algorithm>
#include <vector>

#include "actor/ActorCodes.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestMissionIconData.h"
#include "features/quests/model/QuestManager.h"
#include "net/connector/records/worldmap.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"

namespace {

// Every tab other than "main" and "sub" gets the green marks.
const char* MarkAddress(const std::string& tab, bool handIn) {
  if (tab == "main") return handIn ? QuestMarks::QUEST_COMPLETE_YELLOW : QuestMarks::QUEST_ACTIVE_YELLOW;
  if (tab == "sub") return handIn ? QuestMarks::QUEST_COMPLETE_BLUE : QuestMarks::QUEST_ACTIVE_BLUE;
  return handIn ? QuestMarks::QUEST_COMPLETE_GREEN : QuestMarks::QUEST_ACTIVE_GREEN;
}

// Keeps the order in which keys were first added; a repeated key is dropped.
void AddOnce(std::vector<int>& keys, int key) {
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

}  // namespace

QuestMarks::QuestMarks(QuestManager& manager) : manager_(manager) {}

engine::Ref<engine::Sprite> QuestMarks::GetSprite(const std::string& address) {
  auto it = _dicAllSpriteIcon.find(address);
  if (it != _dicAllSpriteIcon.end()) return it->second;
  engine::Ref<engine::Sprite> sprite(AssetsFace::Get().LoadSprite(address));
  _dicAllSpriteIcon.emplace(address, sprite);  // a failed load is kept too: each address loads once
  return sprite;
}

void QuestMarks::Init() {
  for (const auto& row : GameQuestMissionIconData::FindAll()) {
    _dicMissionIcon[row->Mission_Num] = GetSprite(row->Mission_Icon);
    _dicQuestIcon[row->Mission_Num] = GetSprite(row->Quest_Icon);
  }
}

// iconType 0 reads the mission icons and 1 the quest icons. Any other type, an unknown mission or
// a sprite that failed to load falls back to the mission icon of number 1, and the result is null
// only when that one is missing too. The sprite stays owned by the tables.
engine::Sprite* QuestMarks::GetMissionIcon(int missionType, int iconType) {
  const auto* icons = iconType == 1 ? &_dicQuestIcon : iconType == 0 ? &_dicMissionIcon : nullptr;
  if (icons) {
    auto it = icons->find(missionType);
    if (it != icons->end() && it->second.Get()) return it->second.Get();
  }
  auto first = _dicMissionIcon.find(1);
  return first == _dicMissionIcon.end() ? nullptr : first->second.Get();
}

// Assigning through the key overwrites an earlier mark of the same NPC, so the order of the calls
// decides which mark wins.
void QuestMarks::Mark(QuestState& quest, int npcKey, bool handIn) {
  _dicHasQuestIconActors[npcKey] = {npcKey, MarkAddress(quest.quest_tab(), handIn),
                                    handIn ? Quest_Complete : Quest_Accept};
}

// A later quest of the same NPC replaces the earlier one; hand-in marks
// beat take marks, takeable quests beat those above the player's level.
void QuestMarks::UpdateQuestIcons() {
  // Only the wanted marks are dropped here. shown_ has to survive, because ShowOnField needs it to
  // find the plates whose mark must go.
  _dicHasQuestIconActors.clear();
  // The disallowed quests come first so that the acceptable ones overwrite them. Either list may
  // be absent and is then skipped.
  const std::optional<std::vector<QuestState*>> takes[] = {manager_.GetDisallowQuests(),
                                                            manager_.GetAcceptableQuests()};
  for (const auto& list : takes) {
    if (!list) continue;
    for (QuestState* quest : *list) {
      if (quest->questData() && quest->questData()->occur_nid > 0) Mark(*quest, quest->questData()->occur_nid, false);
    }
  }
  // Runs last so that hand-in wins: an NPC that offers one quest and finishes another first gets
  // Quest_Accept, then Quest_Complete in its place.
  for (QuestState* quest : manager_.GetCompletableQuests()) {
    if (quest->questData() && quest->questData()->finish_nid > 0) Mark(*quest, quest->questData()->finish_nid, true);
  }
  ShowOnField();
}

void QuestMarks::ShowOnField() {
  ActorsFace& actors = ActorsFace::Get();
  ActorPresentationFace& plates = ActorPresentationFace::Get();
  const std::vector<std::int64_t> field = actors.GetActorList();
  // Actors that left take their plates with them.
  std::erase_if(shown_, [&](const auto& entry) {
    return std::find(field.begin(), field.end(), entry.first) == field.end();
  });
  for (std::int64_t id : field) {
    const std::optional<MirelActorInfo> actor = actors.GetActor(id);
    // Marks are stored by the actor's data key, but plates are addressed by actor id, so several
    // actors with the same key can all show the mark.
    if (!actor || actor->actorTypeValue != ActorType::NPC || !GameActorData::Find(actor->gameActorDataKey)) continue;
    auto mark = _dicHasQuestIconActors.find(actor->gameActorDataKey);
    auto was = shown_.find(id);
    if (mark == _dicHasQuestIconActors.end() && was == shown_.end()) {
      // A plate set up since the last count took its mark from these marks
      // without it being recorded here; an NPC with no quest now loses
      // whatever its plate shows.
      plates.RemoveQuestIcon(id);
      continue;
    }
    // The old mark is removed by its own name when the NPC has none now or a different one. After
    // the erase the iterator is invalid and must not be used further down.
    if (was != shown_.end() && (mark == _dicHasQuestIconActors.end() || was->second != mark->second.templateName)) {
      plates.RemoveQuestIconByIconName(id, was->second);
      shown_.erase(was);
    }
    if (mark == _dicHasQuestIconActors.end()) continue;
    // Shown on every count: the plate keeps a mark it already shows, and the
    // open minimap's compass learns of an NPC that became a quest giver.
    plates.SetQuestIcon(id, mark->second, 0);
    shown_[id] = mark->second.templateName;
  }
}

// Returns a copy, so the caller's data outlives the next rebuild of the marks.
std::optional<QuestActorTopIconData> QuestMarks::FindActorQuestIcon(int actorKey) const {
  auto it = _dicHasQuestIconActors.find(actorKey);
  if (it == _dicHasQuestIconActors.end()) return std::nullopt;
  return it->second;
}

void QuestMarks::RefreshNPCLocationData(std::function<void()> action) {
  // The callback is registered before the request goes out, so the answer can't come in ahead of
  // it.
  manager_.onResNPCLocationRequest.Wait(std::move(action));
  std::vector<int> keys;
  for (const KVNF::Quest& quest : manager_.CurrentQuests()) {
    const GameQuestData::Ptr row = GameQuestData::Find(quest.id());
    if (!row) continue;
    AddOnce(keys, row->occur_nid);
    AddOnce(keys, row->finish_nid);
    for (const GameMissionInfo::Ptr& mission : GameMissionInfo::FindAll(quest.id())) {
      // Only talk missions name NPCs in value01, and that list may be absent.
      if (mission->type != static_cast<int>(MissionType::TALK) || !mission->value01) continue;
      for (std::int32_t actorKey : *mission->value01) {
        const GameActorData::Ptr actor = GameActorData::Find(actorKey);
        AddOnce(keys, actor ? actor->key : 0);
      }
    }
  }
  // Locations the store already holds are taken out, so only the unknown keys are requested.
  const auto& known = manager_.NPCLocations();
  keys.erase(std::remove_if(keys.begin(), keys.end(),
                            [&](int key) {
                              return std::any_of(known.begin(), known.end(),
                                                 [key](const KVNF::NPCLocation& l) { return l.key() == key; });
                            }),
             keys.end());
  manager_.RequestNPCLocation(keys);
}

void QuestMarks::Update() {
  if (manager_.requiredUpdateNPCLocation) RefreshNPCLocationData(nullptr);
}

void QuestMarks::Clear() { _dicHasQuestIconActors.clear(); }

bool QuestMarks::UpdateQuestPosition(const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>& list) {
  constexpr int kQuestLocation = QuestsFace::QuestLocation::kQuestType;
  bool taken = false;
  for (const KVNF::LocationInfo& location : list) {
    if (std::find(location.types().begin(), location.types().end(), kQuestLocation) == location.types().end()) continue;
    // The old list is emptied only when the first quest location turns up. A list holding none
    // leaves the earlier locations in place and returns false; with two quest locations, the
    // second is added to the first.
    if (!taken) lstQuestComunityLocationInfo.clear();
    taken = true;
    QuestsFace::QuestLocation info;
    info.floor = location.floor();
    info.cuid = location.cuid();
    info.quest_id = location.quest_id();
    info.stageType = location.stage_type();
    // An unset protobuf message field would read as a default object, so a null pointer is passed
    // to mark the position as absent.
    info.capsulePos = DEZExtensions::toVector3(location.has_cpos() ? &location.cpos() : nullptr);
    info.localPos = DEZExtensions::toVector3(location.has_local_pos() ? &location.local_pos() : nullptr);
    lstQuestComunityLocationInfo.push_back(std::move(info));
  }
  return taken;
}
