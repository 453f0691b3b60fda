/*
 * Answers the client's requests about a character's servants and keeps their actors in the field
 * in step with the answers. The character's part holds the owned servants and the soul stones of
 * others, both copied from the scenario on first use and changed only in the part from then on.
 * Handlers look a servant up, run their checks and refuse before anything is paid. Paid actions go
 * through DevFieldItems::Exchange, whose callback makes the change, and a non-zero result becomes
 * a refusal. Summoned servants are shown, moved and removed under an id computed from owner and
 * actor key, so no field id has to be stored.
 */
#include "tools/devfield/DevFieldServant.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevItemCatalog.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldServantTag = "devfield";
using Json = nlohmann::json;
// The book list's parts: the whole book, the owned keys, the character's
// servants and the soul stones of the others.
constexpr int kListBook = 1, kListKeys = 2, kListOwned = 4, kListStones = 8;
constexpr int kSummon = 1, kDismiss = 2;
// Counted in characters, not bytes, both ends included.
constexpr int kNameMin = 2, kNameMax = 12;
// The stat lines of a servant's details: attack, defence, health.
constexpr int kStatAttack = 10002, kStatDefence = 10003, kStatHealth = 10006;
constexpr int kCharacterAbility = 5;
// The main stat lines a rank-up compares: health, attack, defence.
constexpr int kMainHealth = 8, kMainAttack = 9, kMainDefence = 10;

// Null stands for a missing table as well as for one that is not an array, so callers treat both
// as having no rows. The pointer leads into the scenario itself.
const Json* ScenarioList(const DevFieldCall& call, const char* name) {
  const Json& servants = call.Scenario().servants;
  const auto it = servants.find(name);
  return it != servants.end() && it->is_array() ? &*it : nullptr;
}

void AddStat(google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats, int key, double value) {
  KVNF::TextItem& stat = *stats.Add();
  stat.set_id(kCharacterAbility);
  stat.set_string_id(key);
  stat.set_fvalue(value);
}

// The level raises attack and defence, the rank raises the three of them. A servant with 100 hit
// points at level 10 and rank 3 gets health 100 + 100 = 200, attack 100 + 50 = 150 and defence 50
// + 30 = 80.
void AddMainStats(google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats, int level, int rank, double hp) {
  AddStat(stats, kMainHealth, hp + 50.0 * (rank - 1));
  AddStat(stats, kMainAttack, 10.0 * level + 25.0 * (rank - 1));
  AddStat(stats, kMainDefence, 5.0 * level + 15.0 * (rank - 1));
}

void AddItem(google::protobuf::RepeatedPtrField<KVNF::ItemNeeded>& items, int key, std::int64_t value) {
  KVNF::ItemNeeded& item = *items.Add();
  item.set_key(key);
  item.set_value(value);
}

// A servant of the character as it is kept, from its scenario row.
Json ServantRecord(const Json& row, int rank, int level, int status) {
  // A name key that is not a string is kept as an empty one. The record starts without experience
  // or nickname and in slot -1, which means not summoned; what it wears is added by the first item
  // action.
  const auto nameKey = row.find("nameKey");
  return {{"actorKey", row.value("actorKey", 0)},
          {"rank", rank},
          {"level", level},
          {"exp", 0},
          {"hp", row.value("hp", 100)},
          {"nickname", ""},
          {"status", status},
          {"slot", -1},
          {"stoneItem", row.value("stoneItem", 0)},
          {"rarity", row.value("rarity", std::string())},
          {"nameKey", nameKey != row.end() && nameKey->is_string() ? *nameKey : Json("")}};
}

// A servant in a slot and alive stands in the field beside its character.
bool Standing(const Json& servant) { return servant.value("slot", -1) >= 0 && servant.value("status", 0) == 0; }

}  // namespace

void DevFieldServant::Register(DevFieldRegistry& registry) {
  registry.Add("cs_get_monster_book_list_req", OnList);
  registry.Add("cs_get_summoned_monster_stats_req", OnStats);
  registry.Add("cs_equip_summoned_monster_req", OnSummon);
  registry.Add("cs_summoned_monster_item_use_req", OnFood);
  registry.Add("cs_summoned_monster_set_nickname_req", OnNickname);
  registry.Add("cs_evolve_summoned_monster_req", OnRankUp);
  registry.Add("cs_purchase_summoned_monster_req", OnPurchase);
  registry.Add("cs_status_change_summoned_monster_req", OnRevive);
  registry.Add("cs_summoned_monster_cure_req", OnNpcCure);
  registry.Add("cs_purchase_summoned_monster_skin_req", OnSkinPurchase);
  registry.Add("cs_equip_item_summoned_monster_req", OnEquipItem);
  registry.AddState(kFeature, CheckState);
  // Runs on the player's moves, so that summoned servants keep beside their character.
  registry.AddMove(Follow);
  registry.AddAnswerPart("sc_channel_relaystart_res", AddToRelayStart);
}

// A missing list is accepted, because Servants and Stones fill it from the scenario when first
// asked.
bool DevFieldServant::CheckState(const Json& part, std::string* why) {
  const auto listOrNone = [&](const char* name) { return !part.contains(name) || part.at(name).is_array(); };
  if (part.is_object() && listOrNone("list") && listOrNone("stones")) return true;
  if (why) *why = "the servants part is not an object with a list and stones";
  return false;
}

// The scenario is read only while the part has no list. An empty list counts as filled, so
// servants that were used up do not come back. The returned array is the live state: adding or
// erasing an entry makes pointers from Find invalid.
Json& DevFieldServant::Servants(const DevFieldCall& call) {
  Json& part = call.Part(kFeature);
  if (!part.contains("list")) {
    Json list = Json::array();
    if (const Json* owned = ScenarioList(call, "owned")) {
      for (const Json& s : *owned) {
        // Reading a named value from something that is not an object would throw.
        if (!s.is_object()) continue;
        list.push_back(ServantRecord(s, s.value("rank", 1), s.value("level", 1), s.value("status", 0)));
      }
    }
    part["list"] = std::move(list);
  }
  return part["list"];
}

// The scenario's rows are copied whole, since OnPurchase later reads the price and the number of
// pieces needed from them and builds the new servant from the same row.
Json& DevFieldServant::Stones(const DevFieldCall& call) {
  Json& part = call.Part(kFeature);
  if (!part.contains("stones")) {
    const Json* stones = ScenarioList(call, "stones");
    part["stones"] = stones ? *stones : Json::array();
  }
  return part["stones"];
}

// The pointer leads into the stored list, so writing through it changes the character's state. It
// holds until a servant is added or erased.
Json* DevFieldServant::Find(const DevFieldCall& call, int actorKey) {
  for (Json& servant : Servants(call)) {
    if (servant.value("actorKey", 0) == actorKey) return &servant;
  }
  return nullptr;
}

const Json* DevFieldServant::Owned(const DevFieldCall& call, int actorKey) { return Find(call, actorKey); }

// The used servant goes first and the made one comes after, so a fusion that yields the same actor
// key leaves a fresh record at rank 1 and level 1. If the character already owns the made servant,
// no second record is added, which keeps actor keys unique in the list.
void DevFieldServant::ReplaceByFusion(const DevFieldCall& call, int usedActorKey, const Json& made) {
  Json& list = Servants(call);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->value("actorKey", 0) != usedActorKey) continue;
    // The removal has to be sent before the erase, because the field id is computed from this
    // record.
    if (Standing(*it)) TakeFromField(call, *it);
    list.erase(it);
    break;
  }
  if (!Find(call, made.value("actorKey", 0))) list.push_back(ServantRecord(made, 1, 1, 0));
}

// A rank without a row is capped at level 1, so OnFood refuses to feed such a servant.
int DevFieldServant::MaxLevel(const DevFieldCall& call, int rank) {
  const Json* row = RankRow(call, rank);
  return row ? row->value("maxLevel", 1) : 1;
}

const Json* DevFieldServant::RankRow(const DevFieldCall& call, int rank) {
  if (const Json* ranks = ScenarioList(call, "ranks")) {
    for (const Json& r : *ranks) {
      if (r.value("rank", 0) == rank) return &r;
    }
  }
  return nullptr;
}

// The highest rank is the one whose successor has no row: with rows for ranks 1 to 3, rank 3 is
// highest. Without a rank table no servant can rank up.
bool DevFieldServant::IsHighestRank(const DevFieldCall& call, int rank) { return RankRow(call, rank + 1) == nullptr; }

// The first entry is the need from level 1 to level 2. A level outside the table gives 0, which
// OnFood takes as the end of levelling.
std::int64_t DevFieldServant::NeedExp(const DevFieldCall& call, int level) {
  const Json* levels = ScenarioList(call, "levels");
  if (!levels || level < 1 || level > static_cast<int>(levels->size())) return 0;
  return (*levels)[static_cast<std::size_t>(level - 1)].get<std::int64_t>();
}

KVNF::ThumbnailMonster DevFieldServant::Thumbnail(const Json& servant) {
  KVNF::ThumbnailMonster t;
  t.set_actor_key(servant.value("actorKey", 0));
  t.set_rank(servant.value("rank", 1));
  t.set_level(servant.value("level", 1));
  t.set_status(servant.value("status", 0));
  t.set_hp(servant.value("hp", std::int64_t{100}));
  // The record keeps a single hit point value, so the current and the full value are the same;
  // death is told by the status alone.
  t.set_hp_max(servant.value("hp", std::int64_t{100}));
  t.set_nickname(servant.value("nickname", std::string()));
  return t;
}

// Builds the details as they stand now and, below the highest rank, the comparison with the next
// rank: its main stats, the soul stones needed and held, and the level required.
KVNF::MonsterInfo DevFieldServant::Info(const DevFieldCall& call, const Json& servant) {
  KVNF::MonsterInfo info;
  *info.mutable_data() = Thumbnail(servant);
  const int level = servant.value("level", 1);
  info.set_exp(servant.value("exp", std::int64_t{0}));
  info.set_max_exp(NeedExp(call, level));
  // A plain figure by level: level 7 gives 700.
  info.set_battle_power(100 * level);
  for (const Json& worn : servant.value("equipped", Json::array())) info.add_equipped_items(worn.value("id", std::int64_t{0}));
  AddStat(*info.mutable_before_stat(), kStatAttack, 10 * level);
  AddStat(*info.mutable_before_stat(), kStatDefence, 5 * level);
  AddStat(*info.mutable_before_stat(), kStatHealth, servant.value("hp", 100));
  const int rank = servant.value("rank", 1);
  const double hp = servant.value("hp", 100);
  AddMainStats(*info.mutable_before_stat(), level, rank, hp);
  // At the highest rank there is nothing to compare with, so the later stats, the stones and the
  // needed level stay unset.
  if (IsHighestRank(call, rank)) return info;
  AddMainStats(*info.mutable_after_stat(), level, rank + 1, hp);
  const int stoneItem = servant.value("stoneItem", 0);
  const Json* row = RankRow(call, rank);
  if (stoneItem != 0 && row) {
    AddItem(*info.mutable_needed_item_amount(), stoneItem, row->value("stones", 0));
    AddItem(*info.mutable_owned_item_amount(), stoneItem, DevFieldItems::Holding(call, stoneItem));
  }
  // The same limit OnRankUp checks: the servant must have reached its present rank's highest
  // level.
  info.set_needed_level(MaxLevel(call, rank));
  return info;
}

void DevFieldServant::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_get_monster_book_list_req>();
  KVNF::sc_get_monster_book_list_res res;
  const Json& servants = Servants(call);
  // The flag is a set of bits, each adding its own part to one answer: 5 asks for the book (1) and
  // the owned servants (4). Parts not asked for stay empty.
  if (req.flag() & kListBook) {
    for (const Json& s : servants) *res.add_total_monsterbook_sm() = Thumbnail(s);
  }
  if (req.flag() & kListKeys) {
    // These keys come straight from the scenario's book, not from the servants the character has.
    if (const Json* book = ScenarioList(call, "book")) {
      for (const Json& key : *book) res.add_user_owned_actorkeys(key.get<int>());
    }
  }
  if (req.flag() & kListOwned) {
    for (const Json& s : servants) *res.add_pc_owned_sm() = Thumbnail(s);
  }
  if (req.flag() & kListStones) {
    for (const Json& s : Stones(call)) {
      KVNF::PreSummonedMonster& stone = *res.add_pc_notowned_sm();
      stone.set_actor_key(s.value("actorKey", 0));
      stone.set_stone_amount(s.value("stones", 0));
      stone.set_summonable_stone_amount(s.value("need", 0));
    }
  }
  call.Answer(res);
}

void DevFieldServant::OnStats(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_get_summoned_monster_stats_req>();
  KVNF::sc_get_summoned_monster_stats_res res;
  for (const int key : req.actor_keys()) {
    // A key the character does not own is left out, so the answer can hold fewer entries than the
    // request.
    if (const Json* servant = Find(call, key)) *res.add_monsterinfos() = Info(call, *servant);
  }
  call.Answer(res);
}

// Computed the same way each time, so the pushes that add, move, rename and remove a servant name
// the same actor. Character 1001 with actor key 20001 gives 2^40 + 1,001,000,000 + 20,001 =
// 1,100,512,647,777. Two servants differ as long as actor keys stay below 1,000,000; a larger key
// would run into the next character's range.
std::int64_t DevFieldServant::FieldId(std::int64_t characterId, int actorKey) {
  constexpr std::int64_t kBase = std::int64_t{1} << 40;
  return kBase + characterId * 1'000'000 + actorKey;
}

// Besides building the record, this stores the place it gives the servant, which is why the
// servant is not const. Follow takes that place as the start of the next move.
KVNF::PC DevFieldServant::FieldRecord(const DevFieldCharacter& owner, Json& servant) {
  KVNF::PC record;
  const DevFieldCharacter* state = &owner;
  const int actorKey = servant.value("actorKey", 0);
  record.set_id(FieldId(state->id, actorKey));
  record.set_key(actorKey);
  record.set_type(kFieldActorType);
  record.set_owner_id(state->id);
  record.set_owner_type(0);
  const std::string nickname = servant.value("nickname", std::string());
  if (!nickname.empty()) record.set_name(nickname);
  KVNF::CompositeString name = DisplayName(servant);
  // Left unset when the servant has neither a nickname nor a name key, instead of sending an empty
  // name.
  if (!name.context().empty() || !name.stringkey().empty()) *record.mutable_display_name() = std::move(name);
  record.set_level(servant.value("level", 1));
  record.set_scale(1);
  record.set_hp(servant.value("hp", std::int64_t{100}));
  record.set_hp_max(servant.value("hp", std::int64_t{100}));
  // A fixed offset from the owner's position, whichever way the owner faces. Follow uses the same
  // offset, so a servant that is shown and then moved does not jump.
  const float at[3] = {state->pos[0] + kBesideX, state->pos[1], state->pos[2] + kBesideZ};
  servant["at"] = {at[0], at[1], at[2]};
  KVNF::Position& pos = *record.mutable_pos()->mutable_current_pos();
  pos.set_x(at[0]);
  pos.set_y(at[1]);
  pos.set_z(at[2]);
  pos.set_degree(state->degree);
  return record;
}

void DevFieldServant::SendAround(const DevFieldCall& call, const google::protobuf::Message& record) {
  call.Push(record);
  call.World().SendToOthers(call.Session(), record);
}

// Outside the field nothing is sent. The servant keeps its slot, and AddToRelayStart brings it in
// when the field starts.
void DevFieldServant::ShowInField(const DevFieldCall& call, Json& servant) {
  if (!call.State() || !call.Session().inField) return;
  KVNF::sc_channel_add_push add;
  add.set_timestamp(DevFieldWorld::NowMs());
  *add.add_pc() = FieldRecord(*call.State(), servant);
  SendAround(call, add);
}

// Does not look at the slot, because OnSummon has already set it to -1 by the time this runs. The
// record itself must still exist, as the id is computed from it.
void DevFieldServant::TakeFromField(const DevFieldCall& call, const Json& servant) {
  if (!call.State() || !call.Session().inField) return;
  KVNF::sc_channel_del_push del;
  del.set_timestamp(DevFieldWorld::NowMs());
  del.add_pc(FieldId(call.State()->id, servant.value("actorKey", 0)));
  del.set_reason(0);
  SendAround(call, del);
}

// Sends one move command for each servant in a slot, from the place last given out to the place
// beside the owner's present position.
void DevFieldServant::Follow(DevFieldCall& call) {
  const DevFieldCharacter* state = call.State();
  if (!state || !call.Session().inField) return;
  for (Json& servant : Servants(call)) {
    if (servant.value("slot", -1) < 0) continue;
    const Json from = servant.value("at", Json::array());
    const float to[3] = {state->pos[0] + kBesideX, state->pos[1], state->pos[2] + kBesideZ};
    KVNF::sc_channel_command_push push;
    push.set_timestamp(DevFieldWorld::NowMs());
    KVNF::PCCommand& moved = *push.add_pc();
    moved.set_id(FieldId(state->id, servant.value("actorKey", 0)));
    KVNF::Command& command = *moved.mutable_command();
    command.set_id(0);
    command.set_seq(call.World().NextSeq());
    command.set_movespd(kFollowSpeed);
    // A servant whose place was never given out has no start, and its command then carries only
    // the target.
    if (from.is_array() && from.size() == 3) {
      KVNF::Position& current = *command.mutable_current_pos();
      current.set_x(from[0].get<float>());
      current.set_y(from[1].get<float>());
      current.set_z(from[2].get<float>());
    }
    KVNF::Position& target = *command.mutable_target_pos();
    target.set_x(to[0]);
    target.set_y(to[1]);
    target.set_z(to[2]);
    target.set_degree(state->degree);
    // Stored so that the next command starts where this one ends. If the owner walks from x 10 to
    // 14 and then 20, the second command runs from 14 to 20, each plus the offset.
    servant["at"] = {to[0], to[1], to[2]};
    SendAround(call, push);
  }
}

void DevFieldServant::AddToRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  if (!call.State()) return;
  // Holds because Register ties this function to that one record; adding it to another answer
  // would make the cast wrong.
  auto& res = static_cast<KVNF::sc_channel_relaystart_res&>(answer);
  // Called for its effect: it creates the list when there is none yet, since AddStanding reads the
  // part as it is.
  Servants(call);
  AddStanding(*call.State(), *res.mutable_pc());
  DevFieldWorld& world = call.World();
  // The player also needs the servants of the characters already in the capsule, as their add
  // pushes went out earlier. The player's own session is left out here because its servants were
  // added above.
  for (DevFieldSession* other : world.InCapsule(call.Session().Place(), call.Session().id)) {
    if (DevFieldCharacter* state = world.StateOf(*other)) AddStanding(*state, *res.mutable_pc());
  }
}

// Works on a character instead of a call, so it serves other players too. It does not fill a
// missing list from the scenario; a character whose list was never made has summoned nothing, so
// nothing is lost.
void DevFieldServant::AddStanding(DevFieldCharacter& owner, google::protobuf::RepeatedPtrField<KVNF::PC>& records) {
  Json& part = owner.Feature(kFeature);
  if (!part.contains("list") || !part["list"].is_array()) return;
  for (Json& servant : part["list"]) {
    if (Standing(servant)) *records.Add() = FieldRecord(owner, servant);
  }
}

// Changes the slots first, then answers, then tells the field, with departures before the arrival.
// A slot holds one servant, and a servant is in one slot at most.
void DevFieldServant::OnSummon(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_equip_summoned_monster_req>();
  KVNF::sc_equip_summoned_monster_res res;
  res.set_action_type(req.action_type());
  res.set_actor_key(req.actor_key());
  res.set_slot(req.slot());
  int result = 0;
  // Pointers into the stored list; they stay good until the pushes below because only slot values
  // change in between, and no entry is added or erased.
  std::vector<const Json*> gone;
  Json* coming = nullptr;
  if (req.slot() < 0 || req.slot() >= kSlots) {
    result = kLockedSlot;
  } else if (req.action_type() == kSummon) {
    Json* servant = Find(call, req.actor_key());
    if (!servant) {
      result = kNotFound;
    } else if (servant->value("status", 0) == 1) {
      result = kDead;
    } else {
      // A servant that changes slots is in the field already and must not be added twice. If one
      // in slot 0 is put into slot 1, the servant there leaves the field and the mover just gets
      // its new slot.
      const bool standing = servant->value("slot", -1) >= 0;
      for (Json& other : Servants(call)) {
        if (&other != servant && other.value("slot", -1) == req.slot()) {
          other["slot"] = -1;
          gone.push_back(&other);
        }
      }
      (*servant)["slot"] = req.slot();
      if (!standing) coming = servant;
    }
  } else if (req.action_type() == kDismiss) {
    // Goes by the slot, not by the actor key of the request. Dismissing an empty slot succeeds and
    // sends nothing to the field.
    for (Json& other : Servants(call)) {
      if (other.value("slot", -1) == req.slot()) {
        other["slot"] = -1;
        gone.push_back(&other);
      }
    }
  } else {
    result = kNotFound;
  }
  res.set_result(result);
  call.Answer(res);
  for (const Json* servant : gone) TakeFromField(call, *servant);
  if (coming) ShowInField(call, *coming);
}

// Works out the new level and experience in local values first and writes them only in the
// callback, so a refusal leaves the servant as it was.
void DevFieldServant::OnFood(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_summoned_monster_item_use_req>();
  KVNF::sc_summoned_monster_item_use_res res;
  res.set_actor_key(req.actor_key());
  Json* servant = Find(call, req.actor_key());
  std::int64_t foodExp = 0;
  if (const Json* foods = ScenarioList(call, "foods")) {
    for (const Json& f : *foods) {
      // An item that is not listed as food keeps 0 here and is refused below.
      if (f.value("key", 0) == req.item_key()) foodExp = f.value("exp", std::int64_t{0});
    }
  }
  const auto refuse = [&](int result, const char* why) {
    engine::Log::Info(kDevFieldServantTag, "servant food refused with {}: {}", result, why);
    res.set_result(result);
    // A refusal still carries the servant's present level and experience when the servant exists.
    if (servant) {
      res.set_level(servant->value("level", 1));
      res.set_exp(static_cast<double>(servant->value("exp", std::int64_t{0})));
    }
    call.Answer(res);
  };
  if (!servant || foodExp <= 0 || req.item_count() < 1) return refuse(kInvalid, "no such servant or food");
  const int maxLevel = MaxLevel(call, servant->value("rank", 1));
  int level = servant->value("level", 1);
  if (level >= maxLevel) return refuse(kMaxLevel, "the servant is at its rank's highest level");
  if (DevFieldItems::Holding(call, req.item_key()) < req.item_count()) return refuse(kShort, "not enough food");
  std::int64_t exp = servant->value("exp", std::int64_t{0}) + foodExp * req.item_count();
  // One feeding can pass several levels. With needs 100 and 200, a servant at level 1 with 50
  // experience that eats two foods of 130 has 310: level 2 costs 100, level 3 costs 200, and 10
  // remain. A need of 0 marks the end of the table and stops the loop.
  while (level < maxLevel && NeedExp(call, level) > 0 && exp >= NeedExp(call, level)) {
    exp -= NeedExp(call, level);
    ++level;
  }
  // Experience beyond the rank's highest level is dropped and does not carry over to the next
  // rank, though the full count of food is taken.
  if (level >= maxLevel) exp = 0;
  const int taken = DevFieldItems::Exchange(call, {{req.item_key(), req.item_count()}}, {},
                                            [&](const std::vector<KVNF::InvenItem>&) {
                                              (*servant)["level"] = level;
                                              (*servant)["exp"] = exp;
                                              res.set_level(level);
                                              res.set_exp(static_cast<double>(exp));
                                              call.Answer(res);
                                            });
  if (taken != 0) refuse(kShort, "the food could not be taken");
}

// Returns 0 for a usable name, else the reason. Characters are judged one by one before the
// length, so a lone "!" is reported as a symbol and not as too short, while an empty name is
// reported for its length.
int DevFieldServant::CheckName(const std::string& name) {
  std::size_t at = 0;
  int length = 0;
  while (at < name.size()) {
    // Decodes one character and moves the position past its bytes, so twelve Hangul syllables
    // count as 12 although they take 36 bytes.
    const char32_t c = engine::Utf8::Next(name, at);
    ++length;
    if (c >= 0x1F000 || (c >= 0x2600 && c <= 0x27BF)) return kNameEmoji;
    // Digits and Latin, Cyrillic, Japanese, Chinese and Korean letters pass. The two codes cut out
    // of the accented Latin range are the multiplication and division signs. A space is no letter,
    // so names are a single word.
    const bool letter = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
                        (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF) ||
                        (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FBF) || (c >= 0xAC00 && c <= 0xD7A3);
    if (!letter) return kNameSymbols;
  }
  return length < kNameMin || length > kNameMax ? kNameLength : 0;
}

void DevFieldServant::OnNickname(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_summoned_monster_set_nickname_req>();
  KVNF::sc_summoned_monster_set_nickname_res res;
  res.set_actor_key(req.actor_key());
  res.set_name_init(req.name_init());
  Json* servant = Find(call, req.actor_key());
  // A reset empties the nickname. It skips CheckName, which would refuse an empty name for its
  // length.
  const std::string name = req.name_init() == 1 ? std::string() : req.nickname();
  int result = servant ? 0 : kNameNotFound;
  if (result == 0 && req.name_init() != 1) result = CheckName(name);
  if (result == 0 && !name.empty()) {
    for (const Json& other : Servants(call)) {
      // Nicknames have to differ only among this character's own servants. The servant itself is
      // skipped, so giving it the name it already has succeeds.
      if (&other != servant && other.value("nickname", std::string()) == name) result = kNameUsed;
    }
  }
  if (result == 0) {
    (*servant)["nickname"] = name;
    res.set_nickname(name);
  }
  res.set_result(result);
  call.Answer(res);
  if (result == 0) ShowNewName(call, *servant);
}

// The nickname wins as plain text; without one the name key is sent instead. With neither, both
// fields stay empty, which FieldRecord checks for.
KVNF::CompositeString DevFieldServant::DisplayName(const Json& servant) {
  KVNF::CompositeString name;
  const std::string nickname = servant.value("nickname", std::string());
  const auto key = servant.find("nameKey");
  if (!nickname.empty()) {
    name.set_context(nickname);
  } else if (key != servant.end() && key->is_string()) {
    name.set_stringkey(key->get<std::string>());
  }
  return name;
}

void DevFieldServant::ShowNewName(const DevFieldCall& call, const Json& servant) {
  // A servant that is not standing has no actor to rename; it gets its new name from FieldRecord
  // when it is next shown.
  if (!call.State() || !call.Session().inField || !Standing(servant)) return;
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCUpdate& update = *push.add_pcupdate();
  update.set_id(FieldId(call.State()->id, servant.value("actorKey", 0)));
  // Empty after a reset, while the display name below falls back to the name key.
  update.add_name(servant.value("nickname", std::string()));
  KVNF::PCUpdateDisplay& display = *update.mutable_update_display();
  *display.mutable_display_name() = DisplayName(servant);
  // The client takes a display update only with a display line; a servant
  // wears no title, so its line is empty.
  display.add_display_info();
  SendAround(call, push);
}

// Only the rank changes: level and experience stay, and the new rank's higher limit is what lets
// food raise the level again. With a limit of 10 at rank 1, a servant of level 9 is refused and
// one of level 10 may go on.
void DevFieldServant::OnRankUp(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_evolve_summoned_monster_req>();
  KVNF::sc_evolve_summoned_monster_res res;
  res.set_actor_key(req.actor_key());
  Json* servant = Find(call, req.actor_key());
  const auto refuse = [&](int result, const char* why) {
    engine::Log::Info(kDevFieldServantTag, "servant rank-up refused with {}: {}", result, why);
    res.set_result(result);
    call.Answer(res);
  };
  if (!servant) return refuse(kNotFound, "no such servant");
  const int rank = servant->value("rank", 1);
  if (IsHighestRank(call, rank)) return refuse(kMaxRank, "the servant is at the highest rank");
  if (servant->value("level", 1) < MaxLevel(call, rank)) return refuse(kRequirement, "below its rank's highest level");
  const int stoneItem = servant->value("stoneItem", 0);
  const std::int64_t need = RankRow(call, rank)->value("stones", std::int64_t{0});
  if (stoneItem == 0 || need <= 0) return refuse(kMissingData, "the servant has no soul stones to rank up with");
  if (DevFieldItems::Holding(call, stoneItem) < need) return refuse(kNotEnough, "not enough soul stones");
  const int taken = DevFieldItems::Exchange(call, {{stoneItem, need}}, {},
                                            [&](const std::vector<KVNF::InvenItem>&) { (*servant)["rank"] = rank + 1; });
  if (taken != 0) return refuse(kNotEnough, "the soul stones could not be taken");
  // Answered once the stones are gone, so that the details count what is left.
  *res.mutable_update_monsterinfo() = Info(call, *servant);
  call.Answer(res);
}

// Turns a row of soul stones into an owned servant. The pieces are paid by removing the row
// itself, and an optional price is paid in items on top.
void DevFieldServant::OnPurchase(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_purchase_summoned_monster_req>();
  KVNF::sc_purchase_summoned_monster_res res;
  res.set_context(req.context());
  const auto refuse = [&](int result, const char* why) {
    engine::Log::Info(kDevFieldServantTag, "servant making refused with {}: {}", result, why);
    res.set_result(result);
    call.Answer(res);
  };
  Json& stones = Stones(call);
  const auto stone = std::find_if(stones.begin(), stones.end(),
                                  [&](const Json& s) { return s.value("actorKey", 0) == req.actor_key(); });
  // Refusing an actor key that is already owned keeps the list free of duplicates, which Find
  // relies on when it returns the first match.
  if (stone == stones.end() || Find(call, req.actor_key())) {
    return refuse(kStoneNotFound, "no soul stones of a servant not owned");
  }
  if (stone->value("stones", 0) < stone->value("need", 0)) return refuse(kNotEnough, "too few soul stone pieces");
  const Json price = stone->value("price", Json::object());
  const int priceKey = price.value("key", 0);
  const std::int64_t priceCount = price.value("count", std::int64_t{0});
  std::vector<DevItemCatalog::Count> taken;
  // A row without a price key or with a count of 0 costs nothing beyond its pieces, and the list
  // of items to take stays empty.
  if (priceKey != 0 && priceCount > 0) {
    if (DevFieldItems::Holding(call, priceKey) < priceCount) return refuse(kNotEnough, "too little to pay the price");
    taken.push_back({priceKey, priceCount});
  }
  // Built before the exchange as a copy, because the callback erases the row before it adds the
  // servant.
  const Json made = ServantRecord(*stone, 1, 1, 0);
  const int result = DevFieldItems::Exchange(call, taken, {}, [&](const std::vector<KVNF::InvenItem>&) {
    // The whole row goes, so with 25 pieces and a need of 20 the 5 left over go with it.
    stones.erase(stone);
    Servants(call).push_back(made);
    res.set_result(0);
    call.Answer(res);
  });
  if (result != 0) refuse(kNotEnough, "the price could not be taken");
}

// The price grows with the level: with rank prices 100, 200, 300 a servant of rank 3 and level 5
// costs 300 * 5 = 1500. A result of 0 means that no price is set, and both callers refuse it
// instead of reviving for free.
std::int64_t DevFieldServant::RevivePrice(const DevFieldCall& call, const Json& servant) {
  const Json& scenario = call.Scenario().servants;
  const auto revive = scenario.find("revive");
  if (revive == scenario.end() || !revive->is_object()) return 0;
  const Json prices = revive->value("rankPrices", Json::array());
  const int rank = servant.value("rank", 1);
  // Ranks 2 to 7 take their own entry, and any other rank takes the first one.
  const std::size_t at = rank >= 2 && rank <= 7 ? static_cast<std::size_t>(rank - 1) : 0;
  if (!prices.is_array() || at >= prices.size()) return 0;
  return prices[at].get<std::int64_t>() * servant.value("level", 1);
}

// Revives the named servants together or not at all: each is checked and priced before the one
// payment for the sum, and the first that fails ends the request with nothing changed.
void DevFieldServant::OnRevive(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_status_change_summoned_monster_req>();
  KVNF::sc_status_change_summoned_monster_res res;
  *res.mutable_actor_key() = req.actor_key();
  res.set_revive_type(req.revive_type());
  const auto refuse = [&](int result, const char* why) {
    engine::Log::Info(kDevFieldServantTag, "servant revival refused with {}: {}", result, why);
    // Status 1 is dead, so a refusal reports the servants as still dead.
    res.set_status(1);
    res.set_result(result);
    call.Answer(res);
  };
  const Json& scenario = call.Scenario().servants;
  const int priceKey = scenario.contains("revive") ? scenario.at("revive").value("key", 0) : 0;
  std::vector<Json*> dead;
  std::int64_t total = 0;
  for (const int key : req.actor_key()) {
    Json* servant = Find(call, key);
    if (!servant) return refuse(kNotFound, "no such servant");
    if (servant->value("status", 0) != 1) return refuse(kRequirement, "the servant is alive");
    // A repeated key would otherwise be added to the total twice for a single revival.
    if (std::find(dead.begin(), dead.end(), servant) != dead.end()) return refuse(kRequirement, "a servant named twice");
    const std::int64_t price = RevivePrice(call, *servant);
    if (priceKey == 0 || price <= 0) return refuse(kMissingData, "no revival price");
    total += price;
    dead.push_back(servant);
  }
  if (dead.empty()) return refuse(kNotFound, "no servant named");
  if (DevFieldItems::Holding(call, priceKey) < total) return refuse(kNotEnough, "too little to pay the revival");
  const int result = DevFieldItems::Exchange(call, {{priceKey, total}}, {}, [&](const std::vector<KVNF::InvenItem>&) {
    for (Json* servant : dead) (*servant)["status"] = 0;
    res.set_status(0);
    res.set_result(0);
    call.Answer(res);
  });
  if (result != 0) refuse(kNotEnough, "the revival price could not be taken");
}

// Covers the character's dead servants without being told which. A quote and a recovery share the
// search and the sum, and differ only in whether the price is then taken.
void DevFieldServant::OnNpcCure(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_summoned_monster_cure_req>();
  KVNF::sc_summoned_monster_cure_res res;
  res.set_action(req.action());
  const auto answer = [&](int result, const char* why) {
    if (result != 0) engine::Log::Info(kDevFieldServantTag, "servant cure answered {}: {}", result, why);
    res.set_result(result);
    call.Answer(res);
  };
  if (req.action() != kCureQuote && req.action() != kCureRecover) return answer(kCureRefused, "no such cure action");
  const Json& scenario = call.Scenario().servants;
  const int priceKey = scenario.contains("revive") ? scenario.at("revive").value("key", 0) : 0;
  std::vector<Json*> dead;
  std::int64_t total = 0;
  for (Json& servant : Servants(call)) {
    if (servant.value("status", 0) != 1) continue;
    const std::int64_t price = RevivePrice(call, servant);
    // One dead servant without a price refuses the whole cure, so the cost never covers just some
    // of them.
    if (priceKey == 0 || price <= 0) return answer(kCureRefused, "no revival price");
    total += price;
    dead.push_back(&servant);
  }
  if (dead.empty()) return answer(kCureNoGuardian, "no dead servant");
  // Set before the ability to pay is checked, so a refusal for lack of money still tells the
  // price. Two dead servants at 300 and 500 give 800.
  res.set_cost(total);
  const bool canPay = DevFieldItems::Holding(call, priceKey) >= total;
  // A quote ends here and takes nothing; its result tells whether the price could be paid. The
  // text is logged only for a non-zero result.
  if (req.action() == kCureQuote) return answer(canPay ? 0 : kCureNoGold, "too little to pay the cure");
  if (!canPay) return answer(kCureNoGold, "too little to pay the cure");
  const int taken = DevFieldItems::Exchange(call, {{priceKey, total}}, {}, [&](const std::vector<KVNF::InvenItem>&) {
    for (Json* servant : dead) (*servant)["status"] = 0;
    answer(0, "");
  });
  if (taken != 0) answer(kCureNoGold, "the cure price could not be taken");
}

// Also tells skins from other equipment: OnEquipItem treats an item key without a row here as an
// ordinary item.
const Json* DevFieldServant::SkinRow(const DevFieldCall& call, int itemKey) {
  if (const Json* skins = ScenarioList(call, "skins")) {
    for (const Json& skin : *skins) {
      if (skin.value("item", 0) == itemKey) return &skin;
    }
  }
  return nullptr;
}

// Puts the skin among the character's items without dressing the servant in it; that takes a
// separate item action. The servant the skin belongs to must be owned.
void DevFieldServant::OnSkinPurchase(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_purchase_summoned_monster_skin_req>();
  KVNF::sc_purchase_summoned_monster_skin_res res;
  res.set_context(req.context());
  res.set_skin_item_key(req.skin_item_key());
  const auto refuse = [&](int result, const char* why) {
    engine::Log::Info(kDevFieldServantTag, "servant skin purchase refused with {}: {}", result, why);
    res.set_result(result);
    call.Answer(res);
  };
  const Json* skin = SkinRow(call, req.skin_item_key());
  // An unknown skin and a skin of a servant not owned both end up as null and get the same
  // refusal.
  Json* servant = skin ? Find(call, skin->value("actorKey", 0)) : nullptr;
  if (!servant) return refuse(kSkinUnknown, "no such skin of a servant owned");
  if (DevFieldItems::Holding(call, req.skin_item_key()) > 0) return refuse(kSkinOwned, "the skin is held already");
  const Json price = skin->value("price", Json::object());
  std::vector<DevItemCatalog::Count> taken;
  // A skin without a price key or count is given for nothing, with an empty list of items to take.
  if (price.value("key", 0) != 0 && price.value("count", std::int64_t{0}) > 0) {
    taken.push_back({price.value("key", 0), price.value("count", std::int64_t{0})});
    if (DevFieldItems::Holding(call, taken[0].key) < taken[0].count) return refuse(kSkinMoney, "too little to pay");
  }
  const int result = DevFieldItems::Exchange(call, taken, {{req.skin_item_key(), 1}},
                                             [&](const std::vector<KVNF::InvenItem>& made) {
                                               for (const KVNF::InvenItem& item : made) *res.add_update_list() = item;
                                               *res.mutable_update_monsterinfo() = Info(call, *servant);
                                               res.set_result(0);
                                               call.Answer(res);
                                             });
  if (result != 0) refuse(kSkinMoney, "the price could not be taken");
}

bool DevFieldServant::Owns(const DevFieldCall& call, int actorKey) {
  const Json& list = Servants(call);
  return std::any_of(list.begin(), list.end(),
                     [&](const Json& s) { return s.is_object() && s.value("actorKey", 0) == actorKey; });
}

// Reads the part as it stands, without filling it from the scenario. Nothing is missed by that,
// since a servant fresh from the scenario wears nothing.
std::vector<std::int64_t> DevFieldServant::WornItems(const DevFieldCall& call) {
  std::vector<std::int64_t> ids;
  const Json& part = call.Part(kFeature);
  if (!part.is_object() || !part.contains("list") || !part.at("list").is_array()) return ids;
  for (const Json& servant : part.at("list")) {
    if (!servant.is_object() || !servant.contains("equipped") || !servant.at("equipped").is_array()) continue;
    for (const Json& w : servant.at("equipped")) ids.push_back(w.value("id", std::int64_t{0}));
  }
  return ids;
}

// Tells the servant from the others by its address, so it must be passed as the entry in the
// stored list; a copy would be taken for another servant.
bool DevFieldServant::WornByAnother(const DevFieldCall& call, const Json& servant, std::int64_t itemId) {
  for (const Json& other : Servants(call)) {
    if (&other == &servant || !other.contains("equipped")) continue;
    for (const Json& w : other.at("equipped")) {
      if (w.value("id", std::int64_t{0}) == itemId) return true;
    }
  }
  return false;
}

// Changes what a servant wears, which is kept in its own record as item id, item key and a skin
// mark. Putting on and changing are handled alike, and an item can be worn by one servant at a
// time.
void DevFieldServant::OnEquipItem(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_equip_item_summoned_monster_req>();
  KVNF::sc_equip_item_summoned_monster_res res;
  res.set_action_type(req.action_type());
  res.set_actor_key(req.actor_key());
  res.set_item_id(req.item_id());
  const auto refuse = [&](int result, const char* why) {
    engine::Log::Info(kDevFieldServantTag, "servant item action refused with {}: {}", result, why);
    res.set_result(result);
    call.Answer(res);
  };
  Json* servant = Find(call, req.actor_key());
  if (!servant) return refuse(kNotFound, "no such servant");
  // Creates the entry when the servant has never worn anything; it is null at first and becomes an
  // empty array on the next line.
  Json& worn = (*servant)["equipped"];
  if (!worn.is_array()) worn = Json::array();
  const auto wearing = std::find_if(worn.begin(), worn.end(),
                                    [&](const Json& w) { return w.value("id", std::int64_t{0}) == req.item_id(); });
  const bool alreadyWorn = wearing != worn.end();
  if (req.action_type() == kTakeOff) {
    if (!alreadyWorn) return refuse(kRequirement, "the servant does not wear it");
    worn.erase(wearing);
  } else if (req.action_type() == kPutOn || req.action_type() == kChange) {
    // What a servant wears is not free: read its key from the servant's own record.
    if (WornByAnother(call, *servant, req.item_id())) return refuse(kRequirement, "another servant wears it");
    // Read before the removals below, which make the iterator to the worn entry invalid.
    const int key = alreadyWorn ? wearing->value("key", 0)
                                : DevFieldItems::HeldKeyIn(call, req.item_id(), DevItemCatalog::kCharInven);
    if (key == 0) return refuse(kNotFound, "the item is not held");
    const Json* skin = SkinRow(call, key);
    // A skin fits just the servant its row names; an ordinary item has no row and fits any.
    if (skin && skin->value("actorKey", 0) != req.actor_key()) return refuse(kRequirement, "another servant's skin");
    if (skin) {
      // One skin at a time: the new one takes the old one's place.
      worn.erase(std::remove_if(worn.begin(), worn.end(), [](const Json& w) { return w.value("skin", false); }),
                 worn.end());
    }
    // An ordinary item that is already worn stays as it is. A skin that was worn has just been
    // removed with the old skins and must be put back. With item 7 and skin 8 worn, putting on
    // skin 9 leaves 7 and 9.
    if (!alreadyWorn || skin) {
      worn.erase(std::remove_if(worn.begin(), worn.end(),
                                [&](const Json& w) { return w.value("id", std::int64_t{0}) == req.item_id(); }),
                 worn.end());
      worn.push_back({{"id", req.item_id()}, {"key", key}, {"skin", skin != nullptr}});
    }
  } else {
    return refuse(kNotFound, "no such item action");
  }
  *res.mutable_update_monsterinfo() = Info(call, *servant);
  res.set_result(0);
  call.Answer(res);
}

}  // namespace devfield
