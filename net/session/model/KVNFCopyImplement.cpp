/*
 * Fills records the client owns from received protocol records, field by field, so a field that an
 * overload does not name does not travel. Overloads for outer records call those for nested ones:
 * an InvenItem goes through the Item and TextItem copies, a Skill through Skill_Active and
 * Skill_Consolidation. Some lists go through CopyList, which carries just what the element copy
 * names; others are assigned whole and carry their elements complete. Several overloads clear an
 * optional nested record that the source lacks, so that a reused target does not go on showing the
 * previous source's data. The methods are static and keep no state between calls.
 */
#include "net/session/model/KVNFCopyImplement.h"

#include <stdexcept>

#include "net/connector/records/items.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/records/control.pb.h"

namespace {

// The element copies that CopyList takes.
void CopyConsolidation(KVNF::Skill_Consolidation& o, const KVNF::Skill_Consolidation& t) {
  // The concrete parameter types select the overload here, since CopyList cannot deduce a callable
  // from the overloaded name Copy.
  KVNFCopyImplement::Copy(o, t);
}
void CopyBuff(KVNF::Buff& o, const KVNF::Buff& t) { KVNFCopyImplement::Copy(o, t); }
void CopyTextItem(KVNF::TextItem& o, const KVNF::TextItem& t) { KVNFCopyImplement::Copy(o, t); }

constexpr std::int32_t kRarityTextItemId = 10;  // Define.Inventory.TextItemIDType.Rarity

}  // namespace

void KVNFCopyImplement::Copy(KVNF::Skill_Active& o, const KVNF::Skill_Active& t) {
  o.set_state(t.state());
  o.set_duration(t.duration());
  o.set_max_duration(t.max_duration());
  o.set_count(t.count());
  o.set_max_count(t.max_count());
  o.set_cooltime(t.cooltime());
}

void KVNFCopyImplement::Copy(KVNF::Skill_Consolidation& o, const KVNF::Skill_Consolidation& t) {
  o.set_key(t.key());
  o.set_level(t.level());
}

// attributerank is not written, so the target keeps its own value: a new Skill stays at the
// default 1 even when the source has 3.
void KVNFCopyImplement::Copy(KVNF::Skill& o, const KVNF::Skill& t) {
  CopyList(*o.mutable_consolidation(), t.consolidation(), CopyConsolidation);
  // Reading active() on a source without one would yield default values, and mutable_active()
  // would make the target report an active part. The presence check keeps "no active part"
  // distinct from "active part with zeros".
  if (t.has_active()) {
    Copy(*o.mutable_active(), t.active());
  } else {
    o.clear_active();
  }
  o.set_key(t.key());
  o.set_level(t.level());
  o.set_added_level(t.added_level());
}

void KVNFCopyImplement::Copy(KVNF::Buff& o, const KVNF::Buff& t) {
  o.set_id(t.id());
  o.set_key(t.key());
  o.set_owner_aid(t.owner_aid());
}

void KVNFCopyImplement::Copy(KVNF::PartyMember& o, const KVNF::PartyMember& t) {
  o.set_class_(t.class_());
  o.set_follow_target_id(t.follow_target_id());
  o.set_hp(t.hp());
  o.set_hp_max(t.hp_max());
  o.set_id(t.id());
  o.set_level(t.level());
  o.set_name(t.name());
  o.set_opposition(t.opposition());
  o.set_char_id(t.char_id());
  o.set_state(t.state());
  o.set_cuid(t.cuid());
  o.set_guid(t.guid());
  o.set_stagetype(t.stagetype());
  o.set_stagekey(t.stagekey());
  o.set_weapon_item_key(t.weapon_item_key());
  o.set_index(t.index());
  // When a member is copied onto itself the assignments above change nothing, and its list and
  // nested records already are their own copy.
  if (&o == &t) return;
  CopyList(*o.mutable_buff(), t.buff(), CopyBuff);
  // Presence is carried over along with the values, because PartyMember::GetClientPos asks
  // has_pos() and has_local_pos(). Without the clearing branches a reused target would keep adding
  // a position that the new source no longer has.
  if (t.has_pos()) {
    *o.mutable_pos() = t.pos();
  } else {
    o.clear_pos();
  }
  if (t.has_local_pos()) {
    *o.mutable_local_pos() = t.local_pos();
  } else {
    o.clear_local_pos();
  }
  *o.mutable_groggy_time() = t.groggy_time();
}

void KVNFCopyImplement::Copy(KVNF::LoginPCSlot& o, const KVNF::LoginPCSlot& t) {
  // Tested before the first write, so a refused source leaves the target as it was. Without the
  // test, the getters of the unset records would return defaults and blank the target's fields
  // silently.
  if (!t.has_create_data() || !t.has_data()) {
    throw std::invalid_argument("LoginPCSlot copy: the source has no create_data or no data");
  }
  // This comes after the check, so an incomplete slot throws even when it is copied onto itself.
  if (&o == &t) return;
  o.set_slot_index(t.slot_index());
  o.set_char_id(t.char_id());
  o.set_housing_open(t.housing_open());
  o.set_lastaccesstime(t.lastaccesstime());
  o.set_guid(t.guid());

  KVNF::LoginPCCreateInfo& create = *o.mutable_create_data();
  const KVNF::LoginPCCreateInfo& srcCreate = t.create_data();
  create.set_actor_key(srcCreate.actor_key());
  create.set_pc_name(srcCreate.pc_name());
  create.set_dimension(srcCreate.dimension());
  create.set_shape_face(srcCreate.shape_face());
  create.set_shape_hair(srcCreate.shape_hair());
  create.set_color_hair(srcCreate.color_hair());
  create.set_color_skin(srcCreate.color_skin());
  create.set_color_eye(srcCreate.color_eye());

  // Made before the presence check, so the target has an extra record after the copy even when the
  // source has none; in a new target it then holds defaults.
  KVNF::LoginSlotExtra& extra = *o.mutable_extra();
  if (t.has_extra()) {
    const KVNF::LoginSlotExtra& srcExtra = t.extra();
    *extra.mutable_equipped_item_detail() = srcExtra.equipped_item_detail();
    *extra.mutable_equipped_appearance_item_detail() = srcExtra.equipped_appearance_item_detail();
    extra.set_online_status(srcExtra.online_status());
    extra.set_friend_status(srcExtra.friend_status());
    extra.set_party_member_count(srcExtra.party_member_count());
    extra.set_friendcmdtime(srcExtra.friendcmdtime());
  }

  // No presence check is needed here or for create_data, since the test at the top has already
  // refused a source without them.
  KVNF::LoginSlotData& data = *o.mutable_data();
  const KVNF::LoginSlotData& srcData = t.data();
  data.set_level(srcData.level());
  *data.mutable_equipped_item() = srcData.equipped_item();
  data.set_guild_name(srcData.guild_name());
  data.set_guild_level(srcData.guild_level());
  data.set_guild_id(srcData.guild_id());
  data.set_last_field(srcData.last_field());
  data.set_souls(srcData.souls());
  data.set_housing_lv(srcData.housing_lv());
  *data.mutable_summons() = srcData.summons();

  // The target ends up with a culture record in either case; a source without one empties its two
  // fields. The RankExtraInfo_User copy differs: it removes the record itself, so has_culture()
  // can tell the two apart there but not here.
  KVNF::Culture& culture = *data.mutable_culture();
  if (srcData.has_culture()) {
    culture.set_continent(srcData.culture().continent());
    culture.set_language(srcData.culture().language());
  } else {
    culture.clear_continent();
    culture.clear_language();
  }

  // These fields are set here instead of through the PCStatInfo overload, and detail_stat is
  // assigned whole, so its text items keep all their fields. The overload passes them through
  // CopyTextItem, which carries only the fields named there. A stat field added to one place does
  // not reach the other.
  KVNF::PCStatInfo& stat = *data.mutable_pcstat();
  if (srcData.has_pcstat()) {
    const KVNF::PCStatInfo& srcStat = srcData.pcstat();
    stat.set_ap(srcStat.ap());
    stat.set_dp(srcStat.dp());
    stat.set_fp(srcStat.fp());
    stat.set_hp(srcStat.hp());
    stat.set_opposition(srcStat.opposition());
    *stat.mutable_detail_stat() = srcStat.detail_stat();
  }
}

void KVNFCopyImplement::Copy(KVNF::Item& o, const KVNF::Item& t) {
  o.set_id(t.id());
  o.set_key(t.key());
  o.set_count(t.count());
  o.set_count_max(t.count_max());
  *o.mutable_color() = t.color();
}

void KVNFCopyImplement::Copy(KVNF::TextItem& o, const KVNF::TextItem& t) {
  o.set_id(t.id());
  o.set_string_id(t.string_id());
  o.set_value(t.value());
  o.set_fvalue(t.fvalue());
  o.set_max_fvalue(t.max_fvalue());
  o.set_diffvalue(t.diffvalue());
  o.set_limit_fvalue(t.limit_fvalue());
  o.set_lvalue(t.lvalue());
  *o.mutable_string_args() = t.string_args();
}

// Returns the target so that a call can be used as an expression; copying a record onto itself
// returns it unchanged.
KVNF::InvenItem& KVNFCopyImplement::Copy(KVNF::InvenItem& o, const KVNF::InvenItem& t) {
  if (&o == &t) return o;
  *o.mutable_enable() = t.enable();
  *o.mutable_icon_badge() = t.icon_badge();
  CopyList(*o.mutable_property(), t.property(), CopyTextItem);
  o.set_equipped(t.equipped());
  o.set_filter(t.filter());
  o.set_count_diff(t.count_diff());
  o.set_slot(t.slot());
  o.set_equipped_type(t.equipped_type());
  o.set_owner_actorkey(t.owner_actorkey());
  o.set_price(t.price());
  o.set_equipped_count(t.equipped_count());
  o.set_dye_max_count(t.dye_max_count());
  // Clearing the nested item matters for a reused target, which would otherwise go on answering
  // with the id and key of the item it held before.
  if (t.has_item()) {
    Copy(*o.mutable_item(), t.item());
  } else {
    o.clear_item();
  }
  return o;
}

void KVNFCopyImplement::Copy(KVNF::Param& o, const KVNF::Param& t) {
  // KVNFCopyClass::Param::GetID reads the id back from the filled record, so without this line a
  // new copy would answer 0 and a reused one its former id. The same holds for the key fields of
  // the other keyed records.
  o.set_id(t.id());
  o.set_text(t.text());
  o.set_value(t.value());
  o.set_fvalue(t.fvalue());
}

void KVNFCopyImplement::Copy(KVNF::ItemChange& o, const KVNF::ItemChange& t) {
  o.set_key(t.key());
  o.set_tier(t.tier());
  o.set_rarity(t.rarity());
  o.set_slot(t.slot());
  o.set_count(t.count());
}

void KVNFCopyImplement::Copy(KVNF::ItemIdAmountParam& o, const KVNF::ItemIdAmountParam& t) {
  o.set_itemids(t.itemids());
  o.set_amount(t.amount());
  o.set_slot(t.slot());
  o.set_price(t.price());
}

void KVNFCopyImplement::Copy(KVNF::PCStatInfo& o, const KVNF::PCStatInfo& t) {
  o.set_ap(t.ap());
  o.set_dp(t.dp());
  o.set_fp(t.fp());
  o.set_hp(t.hp());
  o.set_opposition(t.opposition());
  // Needs no guard against copying onto itself: CopyList returns at once when both lists are the
  // same object.
  CopyList(*o.mutable_detail_stat(), t.detail_stat(), CopyTextItem);
}

void KVNFCopyImplement::Copy(KVNF::PCControlBattlePower& o, const KVNF::PCControlBattlePower& t) {
  o.set_battle_power(t.battle_power());
  o.set_diff(t.diff());
}

void KVNFCopyImplement::Copy(KVNF::PCControlSmBattlePower& o, const KVNF::PCControlSmBattlePower& t) {
  o.set_battle_power(t.battle_power());
  o.set_diff(t.diff());
  o.set_actor_key(t.actor_key());
  o.set_actor_nickname(t.actor_nickname());
  o.set_update_type(t.update_type());
}

void KVNFCopyImplement::Copy(KVNF::PCTtowerGauge& o, const KVNF::PCTtowerGauge& t) {
  // Required, not just a shortcut: reward_simpleinfo is cleared further down before the source is
  // read, so a gauge copied onto itself would lose it.
  if (&o == &t) return;
  o.set_reward_grade(t.reward_grade());
  o.set_reward_gauge_max(t.reward_gauge_max());
  o.set_reward_gauge_exp(t.reward_gauge_exp());
  o.set_toweratkkey(t.toweratkkey());
  o.set_target_id(t.target_id());
  o.set_gauge_type(t.gauge_type());
  o.set_gauge_status(t.gauge_status());
  o.set_reward_ttower_key(t.reward_ttower_key());
  o.set_reward_floor(t.reward_floor());
  o.set_clear_time(t.clear_time());
  o.set_jackpot_value(t.jackpot_value());
  *o.mutable_reward_item_list() = t.reward_item_list();
  *o.mutable_rank_info() = t.rank_info();
  *o.mutable_my_party_info() = t.my_party_info();
  *o.mutable_jackpot_item_list() = t.jackpot_item_list();
  // Always a new object, even when both carry one.
  o.clear_reward_simpleinfo();
  // After the clearing above, a source without this record leaves the target without one too.
  if (t.has_reward_simpleinfo()) Copy(*o.mutable_reward_simpleinfo(), t.reward_simpleinfo());
}

void KVNFCopyImplement::Copy(KVNF::PCTtowerGauge_RewardSimpleInfo& o, const KVNF::PCTtowerGauge_RewardSimpleInfo& t) {
  *o.mutable_base_rewards() = t.base_rewards();
  o.set_parts_count(t.parts_count());
}

void KVNFCopyImplement::Copy(KVNF::PCTtowerGauge_RewardSimpleInfo& o, const KVNF::PCTtowerGauge_RewardSimpleInfo* t) {
  // Null returns without clearing, so a reused target keeps its earlier rewards and parts count.
  if (t) Copy(o, *t);
}

void KVNFCopyImplement::Copy(KVNF::RankingSystemInfo& o, const KVNF::RankingSystemInfo& t) {
  o.set_key(t.key());
  o.set_content_type(t.content_type());
  *o.mutable_content_grade() = t.content_grade();
}

void KVNFCopyImplement::Copy(KVNF::RankExtraInfo_Union& o, const KVNF::RankExtraInfo_Union& t) {
  o.set_key(t.key());
  o.set_union_name(t.union_name());
  o.set_icon(t.icon());
}

void KVNFCopyImplement::Copy(KVNF::RankExtraInfo_Guild& o, const KVNF::RankExtraInfo_Guild& t) {
  o.set_key(t.key());
  o.set_dimension(t.dimension());
  o.set_seq_id(t.seq_id());
  o.set_battle_id(t.battle_id());
  o.set_group_id(t.group_id());
}

void KVNFCopyImplement::Copy(KVNF::RankExtraInfo_User& o, const KVNF::RankExtraInfo_User& t) {
  o.set_aid(t.aid());
  o.set_char_id(t.char_id());
  o.set_level(t.level());
  o.set_weapontype(t.weapontype());
  o.set_country(t.country());
  o.set_dimension(t.dimension());
  // Keeps an absent culture absent, instead of turning it into one with default continent and
  // language.
  if (t.has_culture()) {
    Copy(*o.mutable_culture(), t.culture());
  } else {
    o.clear_culture();
  }
}

void KVNFCopyImplement::Copy(KVNF::Culture& o, const KVNF::Culture& t) {
  o.set_continent(t.continent());
  o.set_language(t.language());
}

void KVNFCopyImplement::Copy(KVNF::RankPvpInfo& o, const KVNF::RankPvpInfo& t) {
  o.set_repeat_win_count(t.repeat_win_count());
  o.set_rank_grade(t.rank_grade());
}

void KVNFCopyImplement::Copy(KVNF::RankClearTimeInfo& o, const KVNF::RankClearTimeInfo& t) { o.set_floor(t.floor()); }

void KVNFCopyImplement::Copy(KVNF::RankExtraInfo_Alliance& o, const KVNF::RankExtraInfo_Alliance& t) {
  o.set_group_id(t.group_id());
}

// The assigned lists replace the target's content instead of adding to it: copying a source with
// the single reward key 7 twice still leaves one key.
void KVNFCopyImplement::Copy(KVNF::RewardByRank& o, const KVNF::RewardByRank& t) {
  o.set_rank_option01(t.rank_option01());
  o.set_rank_option02(t.rank_option02());
  o.set_rank_value01(t.rank_value01());
  o.set_rank_value02(t.rank_value02());
  o.set_content_grade(t.content_grade());
  o.set_rank(t.rank());
  o.set_guild_point(t.guild_point());
  *o.mutable_skills() = t.skills();
  *o.mutable_itemlist() = t.itemlist();
  *o.mutable_rewardkeys() = t.rewardkeys();
}

void KVNFCopyImplement::Copy(KVNF::RewardInfo& o, const KVNF::RewardInfo& t) {
  o.set_key(t.key());
  o.set_quest_id(t.quest_id());
  *o.mutable_item() = t.item();
}

void KVNFCopyImplement::Copy(KVNF::CommonDisplay& o, const KVNF::CommonDisplay& t) {
  if (&o == &t) return;
  o.set_id(t.id());
  o.set_sub_id(t.sub_id());
  o.set_layer(t.layer());
  o.set_view_type(t.view_type());
  o.set_view_sub_type(t.view_sub_type());
  o.set_start_duration(t.start_duration());
  o.set_hide_duration(t.hide_duration());
  o.set_button_type(t.button_type());
  o.set_is_closebtn(t.is_closebtn());
  o.set_include_chat(t.include_chat());
  // The three composite strings are optional one by one. Each is copied when present and removed
  // when absent, so a reused display does not keep, for example, the title of the one shown
  // before.
  if (t.has_title()) {
    Copy(*o.mutable_title(), t.title());
  } else {
    o.clear_title();
  }
  if (t.has_text()) {
    Copy(*o.mutable_text(), t.text());
  } else {
    o.clear_text();
  }
  if (t.has_checkbox_not_look_again_name()) {
    Copy(*o.mutable_checkbox_not_look_again_name(), t.checkbox_not_look_again_name());
  } else {
    o.clear_checkbox_not_look_again_name();
  }
  *o.mutable_button_name() = t.button_name();
  *o.mutable_button_submit_id() = t.button_submit_id();
  *o.mutable_button_sub_param1() = t.button_sub_param1();
  *o.mutable_button_sub_param2() = t.button_sub_param2();
  *o.mutable_expend_values() = t.expend_values();
}

void KVNFCopyImplement::Copy(KVNF::CompositeString& o, const KVNF::CompositeString& t) {
  o.set_context(t.context());
  o.set_stringkey(t.stringkey());
  *o.mutable_arguments() = t.arguments();
}

KVNF::InvenItem& KVNFCopyImplement::Copy(KVNF::InvenItem& o, std::int64_t id, std::int32_t key, std::int64_t count) {
  // The key-only overload does the resetting, then id and count are filled in. For id 7, key 500
  // and count 3 the nested item ends as exactly those values. The arguments are all integers, so
  // swapping id and key would still compile.
  Copy(o, key);
  o.mutable_item()->set_id(id);
  o.mutable_item()->set_count(count);
  return o;
}

// Writes just the fields named below; others, such as property and filter, keep what the target
// held. A record made for this call has them at their defaults.
KVNF::InvenItem& KVNFCopyImplement::Copy(KVNF::InvenItem& o, std::int32_t key) {
  o.clear_enable();
  o.clear_icon_badge();
  o.set_equipped(false);
  o.set_owner_actorkey(0);
  o.set_price(0);
  o.set_slot(0);
  // mutable_item() makes the nested item when there is none, so the target has one afterwards in
  // any case.
  o.mutable_item()->set_key(key);
  return o;
}

std::int32_t KVNFCopyImplement::GetRarity(const KVNF::InvenItem& o) {
  for (const KVNF::TextItem& text : o.property()) {
    // The first match ends the search: with text ids 3, 10, 10 and fvalues 8.0, 4.9, 6.0 the
    // result is 4.
    if (text.id() == kRarityTextItemId) return static_cast<std::int32_t>(text.fvalue());
  }
  // Callers cannot tell this 0 from a rarity text whose fvalue lies below 1, such as 0.5, which
  // truncates to 0 as well.
  return 0;
}
