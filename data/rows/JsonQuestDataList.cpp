/*
 * Turns the JSON text of the quest table into records and back. Reading parses the text into a
 * tree, then Read looks up one key at a time, and the type of the field picks the
 * JsonQuestDataListGet overload that checks and copies the value; lists and nested records go
 * through the same two steps again. Writing mirrors this with Write and the Value overloads. A
 * value of the wrong type throws through Fail, and FromJsonText turns the exception into a false
 * return. The reading and writing lists name the same keys and have to change together.
 */
#include "data/rows/JsonQuestDataList.h"

#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A field of the wrong JSON type stops the read with its name.
[[noreturn]] void Fail(const char* key, const char* expected) {
  // The message holds the key but no position: a bad count in the fifth mission of a quest gives
  // just "count: expected an integer".
  throw std::runtime_error(std::string(key) + ": expected " + expected);
}

// Only JSON integers pass, so 3.0, "3", true and null are all refused. The key serves the message
// alone.
void JsonQuestDataListGet(const json& v, const char* key, std::int32_t& out) {
  if (!v.is_number_integer()) Fail(key, "an integer");
  // Read as 64 bits first so that the range check sees the whole number: 2147483648 is refused
  // here, where a direct 32-bit read would wrap it to a negative value.
  const auto n = v.get<std::int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) Fail(key, "a 32-bit integer");
  out = static_cast<std::int32_t>(n);
}
// The numbers 0 and 1 are not taken for false and true.
void JsonQuestDataListGet(const json& v, const char* key, bool& out) {
  if (!v.is_boolean()) Fail(key, "true or false");
  out = v.get<bool>();
}
void JsonQuestDataListGet(const json& v, const char* key, NullableString& out) {
  if (v.is_null()) {
    // Null is a valid value for a text and replaces what the field held; "" takes the path below
    // and is stored as a text.
    out = NullableString();
    return;
  }
  if (!v.is_string()) Fail(key, "a text or null");
  out = v.get<std::string>();
}
// These declarations must stay above the templates that follow. The calls in a template depend on
// T, and argument-dependent lookup does not search an unnamed namespace, so only overloads
// declared before the template are found.
void JsonQuestDataListGet(const json& v, const char* key, JsonMissionInfo& out);
void JsonQuestDataListGet(const json& v, const char* key, JsonQuestReward& out);
void JsonQuestDataListGet(const json& j, const char* key, JsonQuestParameter& p);
void JsonQuestDataListGet(const json& j, const char* key, std::vector<JsonQuestParameter>& out);

template <typename T>
void JsonQuestDataListGet(const json& v, const char* key, std::optional<std::vector<T>>& out) {
  // Null differs from an absent key: missionInfo starts as an empty list, which an absent key
  // keeps and a null turns into none.
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_array()) Fail(key, "an array or null");
  // The elements start default-made, so a mission that omits a key keeps that member's starting
  // value. Each element is checked under the name of the list: [1, null] for value01 fails with
  // "value01: expected an integer".
  std::vector<T> items(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) JsonQuestDataListGet(v[i], key, items[i]);
  out = std::move(items);
}

// No key is required: when it is absent the field is not touched. A misspelt key is therefore not
// reported; the field just keeps its starting value.
template <typename T>
void Read(const json& j, const char* key, T& out) {
  const auto it = j.find(key);
  if (it != j.end()) JsonQuestDataListGet(*it, key, out);
}

void JsonQuestDataListGet(const json& v, const char* key, JsonMissionInfo& m) {
  // Needed because find() on a JSON value that is not an object finds nothing: without the check,
  // a number in place of a mission would be read as a mission of starting values.
  if (!v.is_object()) Fail(key, "an object");
  Read(v, "type", m.type);
  Read(v, "mission_string", m.mission_string);
  Read(v, "count", m.count);
  Read(v, "value01", m.value01);
  Read(v, "value02", m.value02);
  Read(v, "strValue01", m.strValue01);
}

// The key passed in is the name of the enclosing list and is used only when the element is not an
// object; members report their own names.
void JsonQuestDataListGet(const json& v, const char* key, JsonQuestReward& r) {
  if (!v.is_object()) Fail(key, "an object");
  Read(v, "klass", r.klass);
  Read(v, "fixedItemId", r.fixedItemId);
  Read(v, "fixedItemCount", r.fixedItemCount);
}

// Key lookup is case-sensitive and the names mix styles (quest_reqlv but Quest_ReqFL), so each
// string must match the document exactly.
void JsonQuestDataListGet(const json& j, const char* key, JsonQuestParameter& p) {
  if (!j.is_object()) Fail(key, "an object");
  Read(j, "quest_id", p.quest_id);
  Read(j, "quest_field_occur", p.quest_field_occur);
  Read(j, "quest_field_finish", p.quest_field_finish);
  Read(j, "quest_field", p.quest_field);
  Read(j, "quest_type", p.quest_type);
  Read(j, "quest_tab", p.quest_tab);
  Read(j, "quest_title", p.quest_title);
  Read(j, "quest_desc", p.quest_desc);
  // From here through subtab the fields are 32-bit integers, so true, false or null for one of
  // them stops the whole read.
  Read(j, "Quest_onoff", p.Quest_onoff);
  Read(j, "Quest_Tower", p.Quest_Tower);
  Read(j, "quest_reqlv", p.quest_reqlv);
  Read(j, "quest_endlv", p.quest_endlv);
  Read(j, "quest_showlv", p.quest_showlv);
  Read(j, "Quest_ShowGLv", p.Quest_ShowGLv);
  Read(j, "Quest_ReqFL", p.Quest_ReqFL);
  Read(j, "quest_timeLimit", p.quest_timeLimit);
  Read(j, "Occur_hide", p.Occur_hide);
  Read(j, "Finish_hide", p.Finish_hide);
  Read(j, "subtab_floor", p.subtab_floor);
  Read(j, "subtab", p.subtab);
  Read(j, "subtab_title", p.subtab_title);
  Read(j, "subTab_Filter_Field", p.subTab_Filter_Field);
  Read(j, "cancel_allow", p.cancel_allow);
  Read(j, "Hud_Order", p.Hud_Order);
  Read(j, "Quest_ActiveType", p.Quest_ActiveType);
  Read(j, "quest_order", p.quest_order);
  Read(j, "sort", p.sort);
  // A list of texts, even for a single quest: ["A"] is read, while a bare "A" is refused. An
  // element may be null.
  Read(j, "prequest_id", p.prequest_id);
  Read(j, "occur_type", p.occur_type);
  Read(j, "occur_nid", p.occur_nid);
  Read(j, "occur_auto", p.occur_auto);
  Read(j, "nextQuest_start", p.nextQuest_start);
  Read(j, "Occur_btn_skip", p.Occur_btn_skip);
  Read(j, "Finish_btn_skip", p.Finish_btn_skip);
  Read(j, "finish_type", p.finish_type);
  Read(j, "finish_nid", p.finish_nid);
  Read(j, "finish_tutorialKey", p.finish_tutorialKey);
  Read(j, "finish_rewardKey", p.finish_rewardKey);
  Read(j, "strParam00_Type", p.strParam00_Type);
  // An integer in spite of its name; the text of the pair is strParam00_Type. A quoted "5" here is
  // refused. The three pairs below work the same way.
  Read(j, "str_param00", p.str_param00);
  Read(j, "strParam01_Type", p.strParam01_Type);
  Read(j, "str_param01", p.str_param01);
  Read(j, "strParam02_Type", p.strParam02_Type);
  Read(j, "str_param02", p.str_param02);
  Read(j, "strParam03_Type", p.strParam03_Type);
  Read(j, "str_param03", p.str_param03);
  Read(j, "viewTeleport_Occur", p.viewTeleport_Occur);
  Read(j, "viewTeleport_missionType1", p.viewTeleport_missionType1);
  Read(j, "viewTeleport_missionType2", p.viewTeleport_missionType2);
  Read(j, "viewTeleport_finish", p.viewTeleport_finish);
  Read(j, "occur_beforeScene", p.occur_beforeScene);
  Read(j, "occur_afterScene", p.occur_afterScene);
  Read(j, "finish_beforeScene", p.finish_beforeScene);
  Read(j, "finish_afterScene", p.finish_afterScene);
  Read(j, "mfinish_afterScene", p.mfinish_afterScene);
  Read(j, "shortcut_usable_check", p.shortcut_usable_check);
  Read(j, "reward_autoUse", p.reward_autoUse);
  Read(j, "Follow_Actor", p.Follow_Actor);
  Read(j, "objectToControl_when_quest_starts", p.objectToControl_when_quest_starts);
  Read(j, "objectToControl_when_quest_ends", p.objectToControl_when_quest_ends);
  Read(j, "objectToControl_when_all_missions_are_complete", p.objectToControl_when_all_missions_are_complete);
  Read(j, "npcToHide_when_quest_starts", p.npcToHide_when_quest_starts);
  Read(j, "npcToShow_when_quest_starts", p.npcToShow_when_quest_starts);
  Read(j, "npcToSpawn_when_quest_starts", p.npcToSpawn_when_quest_starts);
  Read(j, "npcToHide_when_all_missions_are_complete", p.npcToHide_when_all_missions_are_complete);
  Read(j, "npcToShow_when_all_missions_are_complete", p.npcToShow_when_all_missions_are_complete);
  Read(j, "npcToHide_when_quest_completes", p.npcToHide_when_quest_completes);
  Read(j, "npcToShow_when_quest_completes", p.npcToShow_when_quest_completes);
  // Goes through the optional list overload, which calls the mission overload for each element; a
  // failure deep inside unwinds all the way to FromJsonText.
  Read(j, "missionInfo", p.missionInfo);
  Read(j, "rewards", p.rewards);
}

// Unlike the lists inside a quest, a top-level list has no none state, so null is refused here.
void JsonQuestDataListGet(const json& j, const char* key, std::vector<JsonQuestParameter>& out) {
  if (!j.is_array()) Fail(key, "an array");
  std::vector<JsonQuestParameter> quests(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) JsonQuestDataListGet(j[i], key, quests[i]);
  out = std::move(quests);
}

json Value(std::int32_t v) { return v; }
// Without its own overload a bool would convert to the integer one and be written as 1 or 0, which
// the reader refuses for a bool field.
json Value(bool v) { return v; }
// Keeps a null text apart from an empty one, so that both read back as they were.
json Value(const NullableString& v) { return v.IsNull() ? json(nullptr) : json(v.str()); }
json Value(const JsonMissionInfo& m);
json Value(const JsonQuestReward& r);
json Value(const JsonQuestParameter& p);
// None becomes null and an empty list becomes [], matching the two cases the reader tells apart.
template <typename T>
json Value(const std::optional<std::vector<T>>& v) {
  if (!v) return nullptr;
  json a = json::array();
  for (const auto& e : *v) a.push_back(Value(e));
  return a;
}

// Fields are written even at their starting value, so a written record carries its full set of
// keys.
template <typename T>
void Write(json& j, const char* key, const T& v) {
  j[key] = Value(v);
}

json Value(const JsonMissionInfo& m) {
  json j = json::object();
  Write(j, "type", m.type);
  Write(j, "mission_string", m.mission_string);
  Write(j, "count", m.count);
  Write(j, "value01", m.value01);
  Write(j, "value02", m.value02);
  Write(j, "strValue01", m.strValue01);
  return j;
}

json Value(const JsonQuestReward& r) {
  json j = json::object();
  Write(j, "klass", r.klass);
  Write(j, "fixedItemId", r.fixedItemId);
  Write(j, "fixedItemCount", r.fixedItemCount);
  return j;
}

// The order of these calls does not show in the text: nlohmann::json keeps object keys sorted,
// capitals before small letters, so Finish_hide comes out ahead of quest_id.
json Value(const JsonQuestParameter& p) {
  json j = json::object();
  Write(j, "quest_id", p.quest_id);
  Write(j, "quest_field_occur", p.quest_field_occur);
  Write(j, "quest_field_finish", p.quest_field_finish);
  Write(j, "quest_field", p.quest_field);
  Write(j, "quest_type", p.quest_type);
  Write(j, "quest_tab", p.quest_tab);
  Write(j, "quest_title", p.quest_title);
  Write(j, "quest_desc", p.quest_desc);
  Write(j, "Quest_onoff", p.Quest_onoff);
  Write(j, "Quest_Tower", p.Quest_Tower);
  Write(j, "quest_reqlv", p.quest_reqlv);
  Write(j, "quest_endlv", p.quest_endlv);
  Write(j, "quest_showlv", p.quest_showlv);
  Write(j, "Quest_ShowGLv", p.Quest_ShowGLv);
  Write(j, "Quest_ReqFL", p.Quest_ReqFL);
  Write(j, "quest_timeLimit", p.quest_timeLimit);
  Write(j, "Occur_hide", p.Occur_hide);
  Write(j, "Finish_hide", p.Finish_hide);
  Write(j, "subtab_floor", p.subtab_floor);
  Write(j, "subtab", p.subtab);
  Write(j, "subtab_title", p.subtab_title);
  Write(j, "subTab_Filter_Field", p.subTab_Filter_Field);
  Write(j, "cancel_allow", p.cancel_allow);
  Write(j, "Hud_Order", p.Hud_Order);
  Write(j, "Quest_ActiveType", p.Quest_ActiveType);
  Write(j, "quest_order", p.quest_order);
  Write(j, "sort", p.sort);
  Write(j, "prequest_id", p.prequest_id);
  Write(j, "occur_type", p.occur_type);
  Write(j, "occur_nid", p.occur_nid);
  Write(j, "occur_auto", p.occur_auto);
  Write(j, "nextQuest_start", p.nextQuest_start);
  Write(j, "Occur_btn_skip", p.Occur_btn_skip);
  Write(j, "Finish_btn_skip", p.Finish_btn_skip);
  Write(j, "finish_type", p.finish_type);
  Write(j, "finish_nid", p.finish_nid);
  Write(j, "finish_tutorialKey", p.finish_tutorialKey);
  Write(j, "finish_rewardKey", p.finish_rewardKey);
  Write(j, "strParam00_Type", p.strParam00_Type);
  Write(j, "str_param00", p.str_param00);
  Write(j, "strParam01_Type", p.strParam01_Type);
  Write(j, "str_param01", p.str_param01);
  Write(j, "strParam02_Type", p.strParam02_Type);
  Write(j, "str_param02", p.str_param02);
  Write(j, "strParam03_Type", p.strParam03_Type);
  Write(j, "str_param03", p.str_param03);
  Write(j, "viewTeleport_Occur", p.viewTeleport_Occur);
  Write(j, "viewTeleport_missionType1", p.viewTeleport_missionType1);
  Write(j, "viewTeleport_missionType2", p.viewTeleport_missionType2);
  Write(j, "viewTeleport_finish", p.viewTeleport_finish);
  Write(j, "occur_beforeScene", p.occur_beforeScene);
  Write(j, "occur_afterScene", p.occur_afterScene);
  Write(j, "finish_beforeScene", p.finish_beforeScene);
  Write(j, "finish_afterScene", p.finish_afterScene);
  Write(j, "mfinish_afterScene", p.mfinish_afterScene);
  Write(j, "shortcut_usable_check", p.shortcut_usable_check);
  Write(j, "reward_autoUse", p.reward_autoUse);
  Write(j, "Follow_Actor", p.Follow_Actor);
  Write(j, "objectToControl_when_quest_starts", p.objectToControl_when_quest_starts);
  Write(j, "objectToControl_when_quest_ends", p.objectToControl_when_quest_ends);
  Write(j, "objectToControl_when_all_missions_are_complete", p.objectToControl_when_all_missions_are_complete);
  Write(j, "npcToHide_when_quest_starts", p.npcToHide_when_quest_starts);
  Write(j, "npcToShow_when_quest_starts", p.npcToShow_when_quest_starts);
  Write(j, "npcToSpawn_when_quest_starts", p.npcToSpawn_when_quest_starts);
  Write(j, "npcToHide_when_all_missions_are_complete", p.npcToHide_when_all_missions_are_complete);
  Write(j, "npcToShow_when_all_missions_are_complete", p.npcToShow_when_all_missions_are_complete);
  Write(j, "npcToHide_when_quest_completes", p.npcToHide_when_quest_completes);
  Write(j, "npcToShow_when_quest_completes", p.npcToShow_when_quest_completes);
  Write(j, "missionInfo", p.missionInfo);
  Write(j, "rewards", p.rewards);
  return j;
}

// Declared after Write, whose template would not find it, so ToJsonText calls it directly.
json Value(const std::vector<JsonQuestParameter>& quests) {
  json a = json::array();
  for (const auto& q : quests) a.push_back(Value(q));
  return a;
}

}  // namespace

bool JsonQuestDataList::FromJsonText(std::string_view text, JsonQuestDataList& out, std::string* error) {
  // The last argument turns parse exceptions off; bad syntax yields a discarded value, tested on
  // the next line.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (error) *error = "not a JSON object";
    return false;
  }
  try {
    // Filled aside and moved to the caller only after all three lists are read. It also means the
    // result replaces the old lists and does not merge with them: the text {} succeeds and leaves
    // three empty lists.
    JsonQuestDataList read;
    Read(doc, "Quest", read.Quest);
    Read(doc, "Quest_Ranking", read.Quest_Ranking);
    Read(doc, "Quest_Repeat", read.Quest_Repeat);
    out = std::move(read);
    return true;
  } catch (const std::exception& e) {
    // The text from Fail. On success the error string is left as it was, so callers must go by the
    // return value.
    if (error) *error = e.what();
    return false;
  }
}

std::string JsonQuestDataList::ToJsonText() const {
  json doc = json::object();
  doc["Quest"] = Value(Quest);
  doc["Quest_Ranking"] = Value(Quest_Ranking);
  doc["Quest_Repeat"] = Value(Quest_Repeat);
  // Gives compact text on one line. dump() throws if a stored text is not valid UTF-8, and that
  // exception passes to the caller.
  return doc.dump();
}
