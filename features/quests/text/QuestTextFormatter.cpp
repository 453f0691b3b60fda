/*
 * Builds a quest text in two passes over one string: CompositeFormat fills the numbered items from
 * the row's typed parameters, then ReplaceAll swaps the bracket placeholders one kind after
 * another. Names take two lookups, first the data row by its key, then that row's name key in
 * StringsFace. The overload with a quest id only finds the row and hands it to the overload that
 * does the work. Nothing is kept between calls, so a text follows the tables and the player as
 * they are at that moment.
 */
#include "features/quests/text/QuestTextFormatter.h"

#include <utility>
#include <vector>

#include "data/rows/GameActorData.h"
#include "data/rows/GameActorGroupID.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameMissionInfo.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty search text matches at every position, so the loop below would not end.
  if (from.empty()) return;
  // The search goes on behind the inserted text. A replacement that holds the placeholder itself
  // is therefore not replaced again, and the loop ends.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// A parameter without a type becomes an empty text but still takes its place among the arguments,
// so {1} keeps meaning the second parameter when the first is unused.
std::string Parameter(const NullableString& type, int value) {
  return type.IsNullOrEmpty() ? std::string() : QuestTextFormatter::GetQuestParamString(type, value);
}

}  // namespace

std::string QuestTextFormatter::ActorName(int actorKey) {
  const GameActorData::Ptr actor = GameActorData::Find(actorKey);
  return actor ? StringsFace::Get().Find2(actor->NameKey()) : std::string();
}

std::string QuestTextFormatter::GetQuestParamString(const std::string& type, int value) {
  // The type is compared exactly, case included. A known type whose row is missing gives the same
  // empty text as an unknown type.
  if (type == "actor") return ActorName(value);
  if (type == "actorG") {
    const GameActorGroupID::Ptr group = GameActorGroupID::Find(value);
    return group ? StringsFace::Get().Find2(group->groupName) : std::string();
  }
  if (type == "item") {
    const auto item = GameItemData::Find(value);
    return item ? StringsFace::Get().Find2(item->GetItemNameKey()) : std::string();
  }
  return {};
}

// The localised names of a comma-separated key list, joined by ", "; none
// for an empty list or the text "null".
std::string QuestTextFormatter::FieldNames(const std::string& keys) {
  // The caller screens out empty lists and "null", because this loop looks up at least one key
  // whatever it is given. Keys are cut at the commas and not trimmed. For "town,forest" the first
  // pass takes four characters from 0 and moves start to 5, the second finds no comma and takes
  // the rest.
  StringsFace& strings = StringsFace::Get();
  std::string joined;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = keys.find(',', start);
    // start is 0 on the first pass alone, so the separator goes between names and not before the
    // first.
    if (start > 0) joined += ", ";
    joined += strings.Find2(keys.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return joined;
}

std::string QuestTextFormatter::GetFormattedQuestParameters(const GameQuestData* qdata, const std::string& format) {
  if (!qdata || format.empty()) return {};
  const std::vector<CompositeFormat::Arg> args = {
      Parameter(qdata->strParam00_Type, qdata->str_param00), Parameter(qdata->strParam01_Type, qdata->str_param01),
      Parameter(qdata->strParam02_Type, qdata->str_param02), Parameter(qdata->strParam03_Type, qdata->str_param03)};
  std::string text;
  // A format that cannot be parsed is used as it stands, and the bracket placeholders in it are
  // still replaced: "{ [m1_count]" becomes "{ 10" for a first mission with count 10.
  if (!CompositeFormat::TryFormat(format, args, text)) text = format;

  int n = 1;
  // Missions are numbered from 1 in the order FindAll gives them, so that order decides which
  // count a text shows. The closing bracket belongs to the search text, which keeps "[m1_count]"
  // apart from "[m10_count]".
  for (const GameMissionInfo::Ptr& mission : GameMissionInfo::FindAll(qdata->quest_id)) {
    ReplaceAll(text, CompositeFormat::Format("[m{0}_count]", {n++}), std::to_string(mission->count));
  }
  // The row is checked first because ActorName gives an empty text for a missing actor, which
  // would wipe the placeholder instead of leaving it.
  if (qdata->occur_nid != 0 && GameActorData::Find(qdata->occur_nid)) {
    ReplaceAll(text, "[npc_start]", ActorName(qdata->occur_nid));
  }
  if (qdata->finish_nid != 0 && GameActorData::Find(qdata->finish_nid)) {
    ReplaceAll(text, "[npc_complete]", ActorName(qdata->finish_nid));
  }
  const std::pair<const NullableString*, const char*> fields[] = {{&qdata->quest_field, "[q_field_m]"},
                                                                  {&qdata->quest_field_occur, "[q_field_s]"},
                                                                  {&qdata->quest_field_finish, "[q_field_e]"}};
  for (const auto& [value, placeholder] : fields) {
    // The data can hold the word "null" as text besides a real null, and both mean that there is
    // no field.
    if (!value->IsNullOrEmpty() && *value != "null") ReplaceAll(text, placeholder, FieldNames(*value));
  }
  // The player's name goes in last: a name the player chose is shown as it
  // is, never read for placeholders.
  if (const std::optional<std::string> name = ActorsFace::Get().ControlActorDisplayName()) {
    ReplaceAll(text, "[name]", *name);
  }
  return text;
}

std::string QuestTextFormatter::GetFormattedQuestParameters(const std::string& questId, const std::string& format,
                                                            const GameQuestData* qdata) {
  // This comes before the row is looked at, so an empty id gives an empty text even when the
  // caller passes a row.
  if (format.empty() || questId.empty()) return {};
  // Declared outside the if so that the pointer taken from it is still backed when the text is
  // formatted below. A row passed by the caller wins over the lookup.
  GameQuestData::Ptr found;
  if (!qdata) {
    found = GameQuestData::Find(questId);
    qdata = found.get();
  }
  return qdata ? GetFormattedQuestParameters(qdata, format) : format;
}

// The keys are looked up literally, so each spelling here has to agree with the string table. A
// type not listed returns empty without a lookup; NONE shares the text of TALK.
std::string QuestTextFormatter::GetMissionTypeString(MissionType type) {
  const char* key = nullptr;
  switch (type) {
    case MissionType::NONE:
    case MissionType::TALK: key = "MissionType_talk"; break;
    case MissionType::GETITEM: key = "MissionType_getitem"; break;
    case MissionType::KILL: key = "MissionType_kill"; break;
    case MissionType::GETITEMKILL: key = "MissionType_getitemkill"; break;
    case MissionType::ITEMUPTRY: key = "MissionType_itemuptry"; break;
    case MissionType::ITEMUPSUCCESS_KEY: key = "MissionType_itemupsuccerss"; break;
    case MissionType::ITEMDISASSEMBLETRY: key = "MissionType_itemdisassembletry"; break;
    case MissionType::SKILLUPSP: key = "MissionType_skillupsp"; break;
    case MissionType::PLAYTIME: key = "MissionType_playtime"; break;
    case MissionType::WATCHTV: key = "MissionType_watchtv"; break;
    case MissionType::ITEMUSE: key = "MissionType_itemuse"; break;
    case MissionType::REPEATQUEST: key = "MissionType_repeatquest"; break;
    case MissionType::DAILYQUEST: key = "MissionType_dailyquest"; break;
    case MissionType::EQUIPGETITEM: key = "MissionType_equipgetitem"; break;
    case MissionType::GATHER: key = "MissionType_gather"; break;
    case MissionType::SMSTONE_EVOLUTION: key = "MissionType_smstone_evolution"; break;
    case MissionType::STORAGEUP: key = "MissionType_storage_up"; break;
    case MissionType::INVENTORYUP: key = "MissionType_inventory_up"; break;
    case MissionType::SMSTONE_LEVELUP: key = "MissionType_smstone_level_up"; break;
    case MissionType::PKCOUNT: key = "MissionType_pk_count"; break;
    case MissionType::PKDEATH: key = "MissionType_pk_death"; break;
    case MissionType::GATHERGROUP: key = "MissionType_gather_group"; break;
    default: return {};
  }
  return StringsFace::Get().Find2(key);
}
