/*
 * Holds the state of one player actor as the server reports it and tells listeners when it
 * changes. A full record overwrites most fields and rebuilds the equipment, while an update
 * touches just the parts it carries. An update with a duration waits in a queue that
 * `UpdatePlayerData` counts down against the real-time clock, and then goes through the same
 * update path as an immediate one. The rest parses skill key lists, scales move animations and
 * clears the object for its next use. Several steps read fields set just before them, so the order
 * of assignments and events matters.
 */
#include "actor/MirelPlayerData.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "actor/ActorCodes.h"
#include "core/MirelClock.h"
#include "data/rows/GameActorData.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "util/MirelDebug.h"
#include "util/StringHelpers.h"

namespace {

// The ratios of the move animation blend.
constexpr float kMinSpeedRatio = 0.1f;
constexpr float kRunBlendStartSpeedRatio = 0.3f;
constexpr float kWalkBlendStartAnimSpeedRatio = 0.7f;

// Gives 0 when the text does not start with a number or the number does not fit an int, because
// `from_chars` then leaves `value` alone. Leading spaces are not skipped, so " 12" gives 0, while
// "12ab" gives 12.
int ToInt(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

MirelPlayerData::MirelPlayerData() : serverActorState_(ServerActorState::None), prevServerActorState_(ServerActorState::None) {
  ServerActorStateActionValue = ServerActorStateAction::Ready;
}

MirelPlayerData::~MirelPlayerData() = default;

std::string MirelPlayerData::DisplayText(const KVNF::CompositeString& text) {
  // The conversion gets a copy, so the message being read stays as it was received.
  KVNF::CompositeString copy = text;
  return DEZExtensions::toString(copy);
}

void MirelPlayerData::SetEnchantLevel(int level) {
  enchantLevel_ = level;
  EnchantLvObserver.Invoke(level);
}

void MirelPlayerData::SetDimension(int dimension) {
  dimension_ = dimension;
  // A dimension below 1 is stored without telling the listener.
  if (dimension >= 1 && OnValueChangedDimension) OnValueChangedDimension();
}

void MirelPlayerData::SetServerActorStateGatherKlass(const std::string& klass) {
  serverActorStateGatherKlass_ = klass;
  std::string lower = StringHelpers::Lower(klass);
  // The class is matched in lower case and anywhere in the name, so "Herb_Gather" passes false and
  // an empty class passes true.
  HudFace::Get().SetInteractionBtnInteraction(lower.find("gather") == std::string::npos);
}

void MirelPlayerData::SetLevelRanking(int ranking) {
  // The old ranking must be saved before it is overwritten, and the callback comes last so that it
  // can compare the two.
  preLevelRanking_ = levelRanking_;
  levelRanking_ = ranking;
  if (OnChangeLevelRanking) OnChangeLevelRanking();
}

void MirelPlayerData::SetServerActorState(int state) {
  // Setting the same state twice makes the previous state equal to the current one, so the state
  // before them is lost.
  prevServerActorState_ = serverActorState_;
  serverActorState_ = state;
}

void MirelPlayerData::SetPlayerData(const KVNF::PC& pc) {
  curHP_ = pc.hp();
  maxHP_ = pc.hp_max();
  curEXP_ = pc.exp();
  maxEXP_ = pc.exp_max();
  level_ = pc.level();
  scale_ = pc.scale();
  SetEnchantLevel(pc.enchant_level());
  ownerType_ = pc.owner_type();
  // The server sends the range in hundredths: 250 becomes 2.5.
  attackRange_ = static_cast<float>(pc.attackrange()) * 0.01f;
  SetDimension(pc.dimension());
  hasCulture_ = pc.has_culture();
  cultureContinent_ = pc.culture().continent();
  cultureLanguage_ = pc.culture().language();
  attackerOpposition_ = pc.opposition_attacker();
  defenderOpposition_ = pc.opposition_defender();
  AllianceGroupID = pc.alliance_group_id();
  // A record without a guild entry leaves the guild fields as they were.
  if (pc.guild_info_size() > 0) {
    const KVNF::PCGuild& guild = pc.guild_info(0);
    GuildID = guild.guild_id();
    GuildName = guild.guild_name();
    GuildLevel = guild.guild_level();
  }
  tendencyLevel_ = pc.tendency_level();
  tendencyExp_ = pc.tendency_exp();
  tendencyStatus_ = pc.tendency_attack_status();
  createRndOn_ = pc.default_group();
  OnChangeOpposition.Invoke(attackerOpposition_);
  mode_ = pc.mode();
  // The id has to be set before the HP event and the camera's user info below, which both pass it
  // on.
  instanceId_ = pc.id();
  pk_ = pc.pk();
  guid_ = pc.guid();
  itemOwnershipMembers_.assign(pc.item_ownership_members().begin(), pc.item_ownership_members().end());
  EventChangedPlayerData.Invoke(*this);
  // Old and new HP are the same value here, so listeners get the current HP and maximum without a
  // difference between them.
  EventChangeHp.Invoke(instanceId_, curHP_, curHP_, maxHP_);
  SetServerActorState(pc.state());
  InputCameraFace::Get().AddUserInfo(instanceId_, serverActorState_);
  // The server sends the attack speed as an offset from normal, so 0 is stored as 1.0 and 0.25 as
  // 1.25.
  attackspd_ = pc.attackspd() + 1.0f;
  if (MirelDebug::bWriteTextFile) {
    // While the log is written to a file, names carry the actor id so that
    // the lines of the file can be matched with the actors on screen.
    displayName = pc.name() + std::to_string(pc.id());
  } else {
    nickName = pc.name();
    displayName = pc.has_display_name() ? DisplayText(pc.display_name()) : std::string();
    // An actor without a display name, or with one that converts to empty text, shows its plain
    // name.
    if (displayName.empty()) displayName = nickName;
  }
  if (pc.display_info_size() > 0) {
    displayInfo_.clear();
    for (const KVNF::CompositeString& line : pc.display_info()) displayInfo_.push_back(DisplayText(line));
  }
  // `EquipItem` removes nothing itself, so the set is emptied first; otherwise items the actor has
  // taken off would stay on.
  playerEquipItem_.RemoveAll();
  EquipItem(pc.equipped());
}

// The repeated fields serve as optional values: an empty one means "not sent" and leaves the
// stored value alone, and of a filled one the first entry counts.
void MirelPlayerData::SetPlayerData(const KVNF::PCUpdate& u, std::int64_t) {
  if (u.tendency_level_size() > 0) {
    tendencyLevel_ = u.tendency_level(0);
    OnChangeTendencyState.Invoke(tendencyLevel_);
  }
  if (u.tendency_exp_size() > 0) tendencyExp_ = u.tendency_exp(0);
  if (u.tendency_attack_status_size() > 0) tendencyStatus_ = u.tendency_attack_status(0);
  if (u.pk_size() > 0) pk_ = u.pk(0);
  if (u.mode_size() > 0) mode_ = u.mode(0);
  if (u.exp_size() > 0) curEXP_ = u.exp(0);
  // `None` doubles as "no state in this update", which the HP branch and the last callback below
  // rely on.
  const int newState = u.state_size() > 0 ? u.state(0) : ServerActorState::None;
  if (u.state_size() > 0) {
    SetServerActorState(newState);
    InputCameraFace::Get().AddUserInfo(instanceId_, newState);
  }
  // The stats come before the HP events so that those carry the new maximum when both arrive in
  // one update.
  if (u.has_update_stat()) {
    const KVNF::PCUpdateStat& s = u.update_stat();
    maxHP_ = s.hp_max();
    maxEXP_ = s.exp_max();
    scale_ = s.scale();
    attackRange_ = static_cast<float>(s.attackrange()) * 0.01f;
    attackerOpposition_ = s.opposition_attacker();
    defenderOpposition_ = s.opposition_defender();
    OnChangeOpposition.Invoke(attackerOpposition_);
    level_ = s.level();
    SetEnchantLevel(s.enchant_level());
    attackspd_ = s.attackspd() + 1.0f;
  }
  if (u.hp_diff_size() > 0) {
    const std::int64_t diff = u.hp_diff(0);
    // The event goes out before the sum is stored because it needs both values: 100 HP with a
    // difference of -30 reports 100 and 70, and then 70 is kept.
    EventChangeHp.Invoke(instanceId_, curHP_, curHP_ + diff, maxHP_);
    curHP_ += diff;
  } else if (newState == ServerActorState::Dead || newState == ServerActorState::Groggy) {
    // The listeners hear that the actor is down; the stored HP keeps what
    // the server last said, as the absolute HP of a later update will.
    EventChangeHp.Invoke(instanceId_, curHP_, 0, maxHP_);
  }
  if (u.hp_size() > 0) EventChangeHp2.Invoke(instanceId_, u.hp(0), maxHP_);
  // The flag tells an emptied list from one that was not sent: with the flag at 1, an empty list
  // clears the members.
  if (u.item_ownership_change() == 1) {
    itemOwnershipMembers_.assign(u.item_ownership_members().begin(), u.item_ownership_members().end());
  }
  // The display name is read just when display lines come with it, and an empty name keeps the
  // current one.
  if (u.has_update_display() && u.update_display().display_info_size() > 0) {
    displayInfo_.clear();
    for (const KVNF::CompositeString& line : u.update_display().display_info()) {
      displayInfo_.push_back(DisplayText(line));
    }
    const std::string name = DisplayText(u.update_display().display_name());
    if (!name.empty()) displayName = name;
  }
  if (u.dimension_size() > 0) SetDimension(u.dimension(0));
  if (u.alliance_group_id_size() > 0) AllianceGroupID = u.alliance_group_id(0);
  if (u.guild_info_size() > 0) {
    GuildID = u.guild_info(0).guild_id();
    GuildName = u.guild_info(0).guild_name();
    GuildLevel = u.guild_info(0).guild_level();
  }
  EventChangedPlayerData.Invoke(*this);
  // These callbacks run last so that they see every change of the update already in place.
  if (onChangeUpdatePlayerData) onChangeUpdatePlayerData(false);
  if (newState != ServerActorState::None && onChangeServerState) onChangeServerState(false);
}

void MirelPlayerData::AddDelayedPlayerData(std::shared_ptr<KVNF::PCUpdate> pcUpdate, std::int64_t packetIndex) {
  if (!pcUpdate) return;
  // The duration comes in milliseconds: 1500 waits 1.5 seconds, and 0 or less is applied at once.
  const float seconds = static_cast<float>(pcUpdate->duration()) * 0.001f;
  if (seconds <= 0.0f || delayed_.size() >= kMaxDelayedUpdates) {
    // Due now, or no room left: applied at once, never dropped.
    SetPlayerData(*pcUpdate, packetIndex);
    return;
  }
  delayed_.push_back({std::move(pcUpdate), packetIndex, seconds, MirelClock::RealtimeSinceStartup(), seconds});
}

void MirelPlayerData::UpdatePlayerData() {
  const float now = MirelClock::RealtimeSinceStartup();
  // Runs from the back so that erasing an entry shifts just those already visited.
  for (std::size_t i = delayed_.size(); i-- > 0;) {
    RecievePlayerData& entry = delayed_[i];
    // Subtracts the time since this entry was last looked at. An entry of 1.5 seconds visited
    // every 0.5 seconds falls to 1.0, then 0.5, and is applied on the third visit.
    entry.duration -= now - entry.prevTime;
    if (entry.duration <= 0.0f) {
      // The update and its index are taken out first, because the erase below ends the life of
      // `entry`. The entry also leaves the queue before its listeners run.
      std::shared_ptr<KVNF::PCUpdate> update = std::move(entry.pcUpdate);
      const std::int64_t index = entry.packetIndex;
      delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
      update->set_duration(0);
      SetPlayerData(*update, index);
    } else {
      // Without this new starting point the next visit would subtract the same time again.
      entry.prevTime = now;
    }
  }
}

void MirelPlayerData::EquipItem(const google::protobuf::RepeatedPtrField<KVNF::Item>& items) {
  for (const KVNF::Item& item : items) {
    std::vector<std::uint32_t> colors(item.color().begin(), item.color().end());
    playerEquipItem_.Updatetem(item.id(), item.key(), &colors);
  }
}

void MirelPlayerData::SetGuild(std::int64_t guildID, const std::string& guildName, int guildLevel,
                               std::int64_t allianceGroupID) {
  GuildID = guildID;
  GuildName = guildName;
  GuildLevel = guildLevel;
  // An alliance id of -1 means "leave it as it is"; any other value, 0 included, replaces it.
  if (allianceGroupID != -1) AllianceGroupID = allianceGroupID;
}

void MirelPlayerData::SetDisplyName(const std::string& name) {
  nickName = name;
  displayName = name;
}

void MirelPlayerData::SetAttackValue(const std::string& value, bool bCritical) {
  std::vector<int>& keys = bCritical ? attackCriticalSkillKeys_ : attackSkillKeys_;
  // The list is replaced, not extended, so an empty value leaves no keys.
  keys.clear();
  std::string collected;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == ',') {
      keys.push_back(ToInt(collected));
      collected.clear();
      continue;
    }
    collected += c;
    // The last key has no comma after it and is stored at the final character. "101,102" gives 101
    // and 102, "101," gives just 101, and "101,,102" puts a 0 in the middle.
    if (i + 1 == value.size()) keys.push_back(ToInt(collected));
  }
}

int MirelPlayerData::GetMeleeAttackSkillKey(int idx) const {
  // An index outside the list gives 0, so callers need not know how many keys were parsed.
  if (idx < 0 || idx >= static_cast<int>(attackSkillKeys_.size())) return 0;
  return attackSkillKeys_[static_cast<std::size_t>(idx)];
}

void MirelPlayerData::SetOriginMoveSpd(const GameActorData& actorData) {
  originWalkSpd_ = static_cast<float>(actorData.walk) * 0.01f;
  originRunSpd_ = static_cast<float>(actorData.run) * 0.01f;
  originFastRunSpd_ = static_cast<float>(actorData.fastrun) * 0.01f;
}

void MirelPlayerData::SetMoveSpd(float, float run, float fastrun) {
  runSpd_ = run;
  fastRunSpd_ = fastrun;
}

float MirelPlayerData::GetMoveAnimSpeed(float input_moveSpd, bool bFastRun) const {
  const float b = bFastRun ? originFastRunSpd_ : originRunSpd_;
  // Until the original speeds are set there is nothing to compare with, and this keeps the
  // divisions below from dividing by zero.
  if (b <= 0.0f) return 1.0f;
  const float r = kRunBlendStartSpeedRatio * b;
  // From 30% of the original speed upwards the animation never plays slower than normal. With an
  // original speed of 5, a speed of 3 gives 1.0 and 10 gives 2.0.
  if (input_moveSpd >= r) return std::max(input_moveSpd / b, 1.0f);
  const float c = kMinSpeedRatio * b;
  // Blends from 0.7 at 10% of the original speed to 1.0 at 30%, where it meets the branch above
  // without a jump. With an original speed of 5 the limits are 0.5 and 1.5, so a speed of 1 gives
  // 0.85. Speeds under the lower limit fall below 0.7, as nothing clamps them.
  return kWalkBlendStartAnimSpeedRatio + (1.0f - kWalkBlendStartAnimSpeedRatio) * (input_moveSpd - c) / (r - c);
}

void MirelPlayerData::Reset() {
  nickName.clear();
  displayName.clear();
  IsOpenedPrivateShop = false;
  displayInfo_.clear();
  level_ = 0;
  ap_ = dp_ = fp_ = map_ = mdp_ = 0;
  pk_ = false;
  curHP_ = maxHP_ = curEXP_ = maxEXP_ = 0;
  attackspd_ = 0.0f;
  originWalkSpd_ = originRunSpd_ = originFastRunSpd_ = runSpd_ = fastRunSpd_ = 0.0f;
  bodyRadius_ = 0.0f;
  attackerOpposition_ = 0;
  scale_ = 0.0f;
  attackRange_ = 0.0f;
  mode_ = 0;
  attackSkillKeys_.clear();
  attackCriticalSkillKeys_.clear();
  // Both states are written directly, since `SetServerActorState` would carry the old state over
  // as the previous one.
  serverActorState_ = prevServerActorState_ = ServerActorState::None;
  ServerActorStateSkillKey = -1;
  ServerActorStateActionValue = ServerActorStateAction::Ready;
  // Updates still waiting belong to the old actor and would otherwise be applied to the next one.
  delayed_.clear();
  // The equipment goes with the old life: a pooled dummy is dressed from
  // item keys alone, with no full record to empty the set first, so a kept
  // set would have it wear the previous dummy's items as well.
  playerEquipItem_.RemoveAll();
  instanceId_ = -1;
  GuildName.clear();
  preLevelRanking_ = levelRanking_ = 0;
  // These listeners are dropped without a last call, so whoever uses the object next has to
  // register again.
  EventChangeHp.Clear();
  EventChangeHp2.Clear();
  EventChangedPlayerData.Clear();
  OnValueChangedDimension = nullptr;
  OnChangeLevelRanking = nullptr;
  OnChangeTendencyState.Clear();
}
