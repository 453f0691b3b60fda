#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>
#include <nlohmann/json.hpp>

namespace google::protobuf {
class Message;
}

namespace KVNF {
class CompositeString;
class MonsterInfo;
class PC;
class ThumbnailMonster;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldCharacter;
class DevFieldRegistry;

// Servants in the field: the character's servants (its "servants" part,
// made from the scenario's "servants" the first time the character asks),
// the servant book list, the servants' details, summoning into a slot and
// dismissing, food level-ups and nicknames. The scenario's part:
//
//   {"book": [30001, 30002],
//    "owned": [{"actorKey": 30001, "rank": 1, "level": 3, "hp": 300, "stoneItem": 7001,
//               "nameKey": "actor_sm_greywolf_name", "rarity": "hero"}],
//    "stones": [{"actorKey": 30002, "stones": 4, "need": 10, "nameKey": "actor_sm_emberfox_name"}],
//    "ranks": [{"rank": 1, "maxLevel": 10, "stones": 10}, {"rank": 2, "maxLevel": 20}],
//    "levels": [100, 150, 200],          experience to the next level, from level 1
//    "foods": [{"key": 7201, "exp": 60}]}
//
// A food level-up takes the food from the bag and raises the level while
// the experience reaches the next level, up to the rank's highest, where
// the rest is dropped. Refused, changing nothing: a servant the character
// does not own (the result codes of the client's servant errors), a food
// without its row or a count below 1 (kInvalid), one the bag lacks
// (kShort), a servant at its rank's highest level (kMaxLevel). Nicknames
// are checked as character names are: 2 to 12 characters of letters and
// digits (kNameLength, kNameSymbols, kNameEmoji) and none another servant
// of the character wears (kNameUsed); a name given back (name_init 1)
// always passes. A rank-up takes the rank row's soul stones (the servant's
// "stoneItem") from the bag and raises the rank by one; the details then
// name the next rank's main stats, its soul stones against those held and
// the level the rank needs. Refused, changing nothing: a servant not owned
// (kNotFound), at the last rank row (kMaxRank), below its rank's highest
// level (kRequirement), without soul stones to rank up with (kMissingData)
// or short of them (kNotEnough). Making a servant from its soul stones (the
// scenario's "stones", with their "price") takes the price from the bag,
// and the servant joins the character's at rank and level 1; refused: a
// servant without stones or owned already (kStoneNotFound), too few pieces
// or too little of the price (kNotEnough). Reviving dead servants takes
// the scenario's "revive" price, its "key" times the level times the
// amount of the servant's rank in "rankPrices" (ranks 1 to 7, the first
// for any other rank), and brings them back; refused, all of them at once:
// a servant not owned (kNotFound), one alive or named twice (kRequirement), no price for
// its rank (kMissingData) or too little to pay for all (kNotEnough).
//
//   "stones": [{"actorKey": 40003, "stones": 10, "need": 10, "price": {"key": 101, "count": 100}}],
//   "revive": {"key": 101, "rankPrices": [10, 15, 20, 25, 30, 35, 40]}
//
// At an NPC the dead servants are recovered all at once for the sum of
// their revival prices: the price is quoted first (action 1), then paid
// (action 2). Both answer kCureNoGuardian without a dead servant and
// kCureRefused without a price for one of them or for an unknown action;
// a quote the character cannot pay says kCureNoGold and still gives the
// price, which the recovery then refuses with kCureNoGold, changing
// nothing.
//
// A skin (the scenario's "skins") is bought for its price into the bag,
// once; refused: a skin the scenario does not sell or of a servant not
// owned (kSkinUnknown), one held already (kSkinOwned), too little to pay
// (kSkinMoney). Items held in the bag are put on a servant (a skin takes
// the place of the skin it wore) and taken off again, and its details name
// what it wears; refused: a servant not owned or an item not held
// (kNotFound), taking off what it does not wear or putting on what another
// servant wears (kRequirement).
//
//   "skins": [{"actorKey": 40001, "item": 7311, "price": {"key": 101, "count": 50}}]
//
// A servant in a slot stands in the field beside its character: summoning
// it adds its actor (the character's own, of the summoned-monster actor
// type) for the character and the others in its capsule, dismissing it or
// summoning another into its slot takes it away, each move of the
// character moves it to the same side of the move's end, and entering a
// capsule brings it along in the relay start, as it brings the servants
// standing beside the others already there. Its record shows its nickname,
// else the text of its "nameKey" (the actor's name text; none without
// one); a nickname granted while it stands there is shown to the character
// and the others in a display update.
class DevFieldServant {
 public:
  static constexpr const char* kFeature = "servants";
  // Servant errors (0xA0000 and a sub-code).
  static constexpr int kNotFound = 655360;
  static constexpr int kStoneNotFound = 655362;
  static constexpr int kLockedSlot = 655373;
  static constexpr int kDead = 655375;
  static constexpr int kMissingData = 655365;
  static constexpr int kNotEnough = 655370;
  static constexpr int kMaxRank = 655376;
  static constexpr int kRequirement = 655377;
  // Food level-up results.
  static constexpr int kInvalid = 1;
  static constexpr int kShort = 2;
  static constexpr int kMaxLevel = 3;
  // Nickname results.
  static constexpr int kNameNotFound = 3;
  static constexpr int kNameUsed = 4;
  static constexpr int kNameLength = 7;
  static constexpr int kNameSymbols = 9;
  static constexpr int kNameEmoji = 10;
  static constexpr int kSlots = 3;
  // Skin purchase results.
  static constexpr int kSkinUnknown = 2;
  static constexpr int kSkinMoney = 5;
  static constexpr int kSkinOwned = 7;
  // Recovery results of the NPC's guardian cure.
  static constexpr int kCureRefused = 1;
  static constexpr int kCureNoGuardian = 2;
  static constexpr int kCureNoGold = 4;
  static constexpr int kCureQuote = 1, kCureRecover = 2;
  // The item actions on a servant.
  static constexpr int kPutOn = 1, kChange = 2, kTakeOff = 4;
  // The actor type key of a servant standing in the field.
  static constexpr int kFieldActorType = 5;
  // Where it stands, from its character (metres along x and z).
  static constexpr float kBesideX = 1.5f, kBesideZ = -0.5f;
  static constexpr float kFollowSpeed = 5.0f;

  static void Register(DevFieldRegistry& registry);
  // The item ids the character's servants wear.
  static std::vector<std::int64_t> WornItems(const DevFieldCall& call);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The nickname result of a name (0: it may be worn).
  static int CheckName(const std::string& name);
  // The instance id of a character's servant in the field.
  static std::int64_t FieldId(std::int64_t characterId, int actorKey);
  // Whether the character owns a servant of that actor key.
  static bool Owns(const DevFieldCall& call, int actorKey);
  // The character's servant of that actor key as it is kept ("rank",
  // "stoneItem"...); null for one not owned.
  static const nlohmann::json* Owned(const DevFieldCall& call, int actorKey);
  // A fusion gave up the servant of `usedActorKey` (taken from the field
  // when it stood there) for the one `made` describes (a row like the
  // scenario's "owned"), which joins the character's servants at rank and
  // level 1 unless the character owns it already.
  static void ReplaceByFusion(const DevFieldCall& call, int usedActorKey, const nlohmann::json& made);

 private:
  static void OnList(DevFieldCall& call);
  static void OnStats(DevFieldCall& call);
  static void OnSummon(DevFieldCall& call);
  static void OnFood(DevFieldCall& call);
  static void OnNickname(DevFieldCall& call);
  static void OnRankUp(DevFieldCall& call);
  static void OnPurchase(DevFieldCall& call);
  static void OnRevive(DevFieldCall& call);
  static void OnNpcCure(DevFieldCall& call);
  static void OnSkinPurchase(DevFieldCall& call);
  static void OnEquipItem(DevFieldCall& call);
  // The scenario's skin of that item key; null for none.
  static const nlohmann::json* SkinRow(const DevFieldCall& call, int itemKey);
  // The servant in the field: its actor record beside the character, its
  // coming, going and following.
  static KVNF::PC FieldRecord(const DevFieldCharacter& owner, nlohmann::json& servant);
  // The name to show: the nickname, else the servant's name text.
  static KVNF::CompositeString DisplayName(const nlohmann::json& servant);
  static void ShowNewName(const DevFieldCall& call, const nlohmann::json& servant);
  static void ShowInField(const DevFieldCall& call, nlohmann::json& servant);
  static void TakeFromField(const DevFieldCall& call, const nlohmann::json& servant);
  static void Follow(DevFieldCall& call);
  static void AddToRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  // The servants of a character standing in the field, in their records.
  static void AddStanding(DevFieldCharacter& owner, google::protobuf::RepeatedPtrField<KVNF::PC>& records);
  // Sends to the character and the others in its capsule.
  static void SendAround(const DevFieldCall& call, const google::protobuf::Message& record);
  // What reviving the servant costs; 0 without a price for its rank.
  static std::int64_t RevivePrice(const DevFieldCall& call, const nlohmann::json& servant);

  // The character's servants, made from the scenario on first use.
  static nlohmann::json& Servants(const DevFieldCall& call);
  // The soul stones of servants the character does not own, made from the
  // scenario on first use.
  static nlohmann::json& Stones(const DevFieldCall& call);
  static nlohmann::json* Find(const DevFieldCall& call, int actorKey);
  // Whether a servant of the character other than `servant` wears the item.
  static bool WornByAnother(const DevFieldCall& call, const nlohmann::json& servant, std::int64_t itemId);
  static int MaxLevel(const DevFieldCall& call, int rank);
  static const nlohmann::json* RankRow(const DevFieldCall& call, int rank);
  // No rank row follows the rank.
  static bool IsHighestRank(const DevFieldCall& call, int rank);
  // Experience from a level to the next; 0 past the table.
  static std::int64_t NeedExp(const DevFieldCall& call, int level);
  static KVNF::ThumbnailMonster Thumbnail(const nlohmann::json& servant);
  static KVNF::MonsterInfo Info(const DevFieldCall& call, const nlohmann::json& servant);
};

}  // namespace devfield
