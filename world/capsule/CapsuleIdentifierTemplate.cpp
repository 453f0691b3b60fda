/*
 * Turns a template's name-to-text map into typed fields of a MirelCapsuleIdentifier. Read walks
 * three constant tables that pair a parameter name with a pointer to member, then takes the two
 * numbers of other types, the enums and finally the three JSON lists. Each parser writes its
 * target only after the whole text has been accepted, so a refused value goes to Refuse and the
 * field keeps what it held. Absent names are skipped without a log, and names the code does not
 * ask for are ignored.
 */
#include "world/capsule/CapsuleIdentifierTemplate.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "world/capsule/MirelCapsuleIdentifier.h"

namespace {

constexpr const char* kTag = "CapsuleIdentifierTemplate";
using Json = nlohmann::json;
using Ident = MirelCapsuleIdentifier;

// Parses into a local first, so out is untouched on failure. Text that overflows T fails in the
// extraction itself.
template <typename T>
bool ReadNumber(const std::string& text, T& out) {
  std::istringstream in(text);
  T value{};
  // After the number only white space may follow: "12 " gives 12, while "12 13" stops at the
  // second number and is refused.
  if (!(in >> value) || !(in >> std::ws).eof()) return false;
  out = value;
  return true;
}

// Accepts exactly these four spellings, with no trimming or case folding, so "True" and "yes" are
// refused.
bool ReadFlag(const std::string& text, bool& out) {
  // The comma expression assigns the flag and then returns true for success; the flag's own value
  // is not the result.
  if (text == "1" || text == "true") return out = true, true;
  if (text == "0" || text == "false") return out = false, true;
  return false;
}

// Goes through std::int32_t because streams have no extraction for a scoped enum. The text is
// therefore the number, not the name: "3" for capsuleGroup gives GROUP_3, "GROUP_3" is refused.
template <typename E>
bool ReadEnum(const std::string& text, E& out) {
  std::int32_t value = 0;
  if (!ReadNumber(text, value)) return false;
  out = static_cast<E>(value);
  return true;
}

// The pointer to member lets one loop in Read fill many fields. Its type must match the field
// exactly, so a float or 64-bit member cannot be listed here.
struct IntField {
  std::string_view name;
  std::int32_t Ident::*member;
};
struct FlagField {
  std::string_view name;
  bool Ident::*member;
};
struct TextField {
  std::string_view name;
  std::string Ident::*member;
};

// A new std::int32_t field becomes readable from templates by adding one row; the string is the
// key looked up in the parameters.
constexpr IntField kIntFields[] = {
    {"skybox_daynight", &Ident::skybox_daynight}, {"skybox_weatherType", &Ident::skybox_weatherType},
    {"maxUsers", &Ident::maxUsers}, {"changeMaxUsers", &Ident::changeMaxUsers},
    {"navigation_hint", &Ident::navigation_hint}, {"structure_level", &Ident::structure_level},
    {"structure_actor_key", &Ident::structure_actor_key}, {"fieldboss_actor", &Ident::fieldboss_actor},
    {"capsuleGroupNoRelay", &Ident::capsuleGroupNoRelay}, {"capsuleActor", &Ident::capsuleActor},
    {"capsuleActorLevel", &Ident::capsuleActorLevel}, {"rushOrder", &Ident::rushOrder},
    {"maxUserPrivateStore", &Ident::maxUserPrivateStore}, {"contentsStatKey", &Ident::contentsStatKey},
    {"sight", &Ident::sight}, {"sight_group", &Ident::sight_group},
    {"forceSetTTowerKey", &Ident::forceSetTTowerKey}, {"forceSetFloor", &Ident::forceSetFloor},
};

constexpr FlagField kFlagFields[] = {
    {"maxUserPartyLimit", &Ident::maxUserPartyLimit}, {"changeMaxUserPartyLimit", &Ident::changeMaxUserPartyLimit},
    {"startCapsule", &Ident::startCapsule}, {"onlyParty", &Ident::onlyParty}, {"onlyGuild", &Ident::onlyGuild},
    {"onlyCountry", &Ident::onlyCountry}, {"onlyDimension", &Ident::onlyDimension},
    {"onlyContinent", &Ident::onlyContinent}, {"onlyLanguage", &Ident::onlyLanguage}, {"onlyOne", &Ident::onlyOne},
    {"onlyAlliance", &Ident::onlyAlliance}, {"onlyBattlegroup", &Ident::onlyBattlegroup},
    {"noShowWorldmap", &Ident::noShowWorldmap}, {"changeChannelPrivateStore", &Ident::changeChannelPrivateStore},
    {"changeDimensionChannel", &Ident::changeDimensionChannel}, {"use_sight", &Ident::use_sight},
    {"use_sight_group", &Ident::use_sight_group},
};

constexpr TextField kTextFields[] = {
    {"skyboxid", &Ident::skyboxid}, {"restartTagId", &Ident::restartTagId}, {"structure", &Ident::structure},
    {"structure_name", &Ident::structure_name}, {"spawn_stringkey", &Ident::spawn_stringkey},
    {"movepopup_stringkey", &Ident::movepopup_stringkey}, {"kill_stringkey", &Ident::kill_stringkey},
    {"drop_stringkey", &Ident::drop_stringkey},
};

// Null means the name was not given. Otherwise the pointer leads into params and is valid only
// while that map is unchanged.
const std::string* Find(const engine::TemplateParams& params, std::string_view name) {
  const auto it = params.find(name);
  return it == params.end() ? nullptr : &it->second;
}

// Uses the scene object's name to identify the capsule, so the identifier must already be attached
// to one.
void Refuse(const Ident& ident, std::string_view name, const std::string& text) {
  engine::Log::Error(kTag, "capsule {} has a value of {} that does not read: {}", ident.sceneObject()->name(), name,
                     text);
}

// A missing key or a value that is not an array gives an empty list, but an element that is not a
// string throws, which makes ReadList refuse the whole parameter.
std::vector<std::string> Texts(const Json& j, const char* key) {
  std::vector<std::string> out;
  if (const auto it = j.find(key); it != j.end() && it->is_array()) {
    for (const Json& t : *it) out.push_back(t.get<std::string>());
  }
  return out;
}

// A key that is absent takes the default given here; one present with an incompatible type throws
// and ends up in ReadList's handler. The other record readers below work the same way.
CapsuleCutSceneInfo CutSceneOf(const Json& j) {
  CapsuleCutSceneInfo c;
  c.triggerType = j.value("triggerType", std::string());
  c.isRepeat = j.value("isRepeat", false);
  c.waittime = j.value("waittime", 0.0f);
  c.eventName = j.value("eventName", std::string());
  return c;
}

WaveInfo WaveOf(const Json& j) {
  WaveInfo w;
  w.isRepeat = j.value("isRepeat", false);
  w.repeatCount = j.value("repeatCount", 0);
  w.delayTime = j.value("delayTime", 0.0f);
  for (const Json& c : j.value("conditions", Json::array())) {
    // An absent type becomes 0, CAPSULE_START; 3 becomes GROUP_KILL.
    w.conditions.push_back({static_cast<WaveConditionType>(c.value("waveConditionType", 0)),
                            c.value("conditionParam", std::string())});
  }
  return w;
}

WaveGroupInfo WaveGroupOf(const Json& j) {
  WaveGroupInfo g;
  g.waveGroupId = j.value("waveGroupId", std::string());
  g.desc = j.value("desc", std::string());
  g.lifeTime = j.value("lifeTime", 0.0f);
  // Waves keep their order in the JSON array.
  for (const Json& w : j.value("waves", Json::array())) g.waves.push_back(WaveOf(w));
  return g;
}

QXEventInfo EventOf(const Json& j) {
  QXEventInfo e;
  e.desc = j.value("desc", std::string());
  e.eventGroupId = j.value("eventGroupId", std::string());
  e.eventId = j.value("eventId", std::string());
  for (const Json& c : j.value("conditions", Json::array())) {
    // The condition type stays a plain number here, unlike the wave conditions, which are cast to
    // an enum.
    e.conditions.push_back({c.value("conditionType", 0), Texts(c, "param")});
  }
  e.conditionRepeatCount = j.value("conditionRepeatCount", 0);
  for (const Json& a : j.value("actions", Json::array())) e.actions.push_back({a.value("actionType", 0), Texts(a, "param")});
  // Defaults to 1 where the other two counts default to 0, matching the default in QXEventInfo.
  e.actionRepeatCount = j.value("actionRepeatCount", 1);
  e.repeatCount = j.value("repeatCount", 0);
  return e;
}

// A JSON array of records into the list; the whole list stays empty when
// the text is no array of records.
template <typename T, typename Reader>
void ReadList(Ident& ident, const engine::TemplateParams& params, std::string_view name, std::vector<T>& out,
              Reader reader) {
  const std::string* text = Find(params, name);
  if (text == nullptr) return;
  try {
    const Json list = Json::parse(*text);
    // Valid JSON of another kind, such as a single object, is thrown into the same handler as a
    // syntax error.
    if (!list.is_array()) throw std::invalid_argument("not an array");
    // Records collect in a local list, so if the third of five throws, the first two are not left
    // behind in out.
    std::vector<T> read;
    for (const Json& one : list) read.push_back(reader(one));
    out = std::move(read);
  } catch (const std::exception&) {
    Refuse(ident, name, *text);
  }
}

}  // namespace

void CapsuleIdentifierTemplate::Read(MirelCapsuleIdentifier& ident, const engine::TemplateParams& params) {
  for (const IntField& f : kIntFields) {
    // ReadNumber runs only when the text was found, so an absent parameter never reaches Refuse.
    if (const std::string* text = Find(params, f.name); text && !ReadNumber(*text, ident.*f.member)) {
      Refuse(ident, f.name, *text);
    }
  }
  for (const FlagField& f : kFlagFields) {
    if (const std::string* text = Find(params, f.name); text && !ReadFlag(*text, ident.*f.member)) {
      Refuse(ident, f.name, *text);
    }
  }
  for (const TextField& f : kTextFields) {
    // Text needs no parsing, so nothing here can be refused.
    if (const std::string* text = Find(params, f.name)) ident.*f.member = *text;
  }
  if (const std::string* text = Find(params, "skybox_weatherVolume");
      text && !ReadNumber(*text, ident.skybox_weatherVolume)) {
    Refuse(ident, "skybox_weatherVolume", *text);
  }
  // Kept out of kIntFields because the id can exceed 32 bits, for example 123456789012.
  if (const std::string* text = Find(params, "CapsuleNavMeshAssetInstanceId");
      text && !ReadNumber(*text, ident.CapsuleNavMeshAssetInstanceId)) {
    Refuse(ident, "CapsuleNavMeshAssetInstanceId", *text);
  }
  // A generic lambda, since each enum member has its own type and could not share one table of
  // member pointers.
  const auto readEnum = [&](std::string_view name, auto& member) {
    if (const std::string* text = Find(params, name); text && !ReadEnum(*text, member)) Refuse(ident, name, *text);
  };
  readEnum("alram_broadcasting", ident.alram_broadcasting);
  readEnum("routeType", ident.routeType);
  readEnum("capsuleGroup", ident.capsuleGroup);
  readEnum("contentStageKey", ident.contentStageKey);
  ReadList(ident, params, "cutScene", ident.cutScene, CutSceneOf);
  ReadList(ident, params, "waveGroup", ident.waveGroup, WaveGroupOf);
  ReadList(ident, params, "events", ident.events, EventOf);
}
