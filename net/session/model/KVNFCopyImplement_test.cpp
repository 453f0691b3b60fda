/*
 * Checks record copies against a table that says, member by member, what the target takes from the
 * source and what it keeps. For each rule with a copy function, the test fills a source through
 * protobuf reflection, copies it into an empty and into a filled target, and hands both with a
 * snapshot of the old target to CheckCopy. CheckCopy walks the record's descriptor and follows
 * nested records into their own rules. A member that no list names fails the test, so a field
 * added to a record must also be entered in the table.
 */
#include "net/session/model/KVNFCopyImplement.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/connector/records/control.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/KVNFCopyClassPartyBoardInfo.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::util::MessageDifferencer;

// Sets every field of the record (and of its nested records, a few levels
// deep) to a value that depends on the seed, two entries per list.
void FillAll(Message& m, int seed, int depth = 0) {
  const Descriptor* d = m.GetDescriptor();
  const Reflection* r = m.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    // Seed and field number together make the value. Field 3 gets 103 and, as a second list entry,
    // 110 for seed 1, but 403 for seed 4, so a value shows which record it came from and a field
    // copied into the wrong member is noticed.
    const int n = seed * 100 + f->number();
    const int entries = f->is_repeated() ? 2 : 1;
    for (int e = 0; e < entries; ++e) {
      const int v = n + e * 7;
      switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
          f->is_repeated() ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
          break;
        case FieldDescriptor::CPPTYPE_INT64:
          // The LL suffix makes the product 64 bits wide before it is stored.
          f->is_repeated() ? r->AddInt64(&m, f, v * 1000003LL) : r->SetInt64(&m, f, v * 1000003LL);
          break;
        case FieldDescriptor::CPPTYPE_UINT32:
          f->is_repeated() ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v);
          break;
        case FieldDescriptor::CPPTYPE_UINT64:
          f->is_repeated() ? r->AddUInt64(&m, f, v) : r->SetUInt64(&m, f, v);
          break;
        case FieldDescriptor::CPPTYPE_FLOAT:
          // Halves, and the quarters used for doubles, are exact in binary, so equal copies
          // compare equal without a tolerance, and a copy that passed through an integer would
          // lose the fraction.
          f->is_repeated() ? r->AddFloat(&m, f, v + 0.5f) : r->SetFloat(&m, f, v + 0.5f);
          break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
          f->is_repeated() ? r->AddDouble(&m, f, v + 0.25) : r->SetDouble(&m, f, v + 0.25);
          break;
        case FieldDescriptor::CPPTYPE_BOOL:
          // Odd seeds give true and even ones false. The source's seed 1 and the filled target's
          // seed 4 therefore differ in their top-level bools, which lets a kept flag be told from
          // a copied one.
          f->is_repeated() ? r->AddBool(&m, f, seed % 2 == 1) : r->SetBool(&m, f, seed % 2 == 1);
          break;
        case FieldDescriptor::CPPTYPE_STRING: {
          const std::string s = "s" + std::to_string(v);
          f->is_repeated() ? r->AddString(&m, f, s) : r->SetString(&m, f, s);
          break;
        }
        case FieldDescriptor::CPPTYPE_ENUM:
          // Enums take their last declared value whatever the seed, so the pass over an empty
          // target is the one that tells a copied enum from a kept one.
          f->is_repeated() ? r->AddEnum(&m, f, f->enum_type()->value(f->enum_type()->value_count() - 1))
                           : r->SetEnum(&m, f, f->enum_type()->value(f->enum_type()->value_count() - 1));
          break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
          // The outermost record has depth 0. Records at depth 3 still get their plain fields but
          // no nested records, which ends the recursion even for a type that contains itself.
          if (depth < 3) {
            Message* nested = f->is_repeated() ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
            // Adding the entry number makes the two elements of a list differ: in a source of seed
            // 1, field 3 of the elements holds 103 and 203, so swapped or repeated elements are
            // detected.
            FillAll(*nested, seed + e, depth + 1);
          }
          break;
      }
    }
  }
}

// Compares one field of two records of the same type by ignoring all the others. The differencer's
// default mode also compares presence, so for a field that tracks it, unset and explicitly set to
// the default count as different.
bool SameField(const Message& a, const Message& b, const FieldDescriptor* field) {
  MessageDifferencer differ;
  const Descriptor* d = a.GetDescriptor();
  for (int i = 0; i < d->field_count(); ++i) {
    if (d->field(i) != field) differ.IgnoreField(d->field(i));
  }
  return differ.Compare(a, b);
}

// How one record copy treats each member of its record. The table below
// gives its lists as plain text, which the constructor turns into the sets.
struct CopyRule {
  using CopyFn = void (*)(Message&, const Message&);
  CopyRule(const char* recordName, CopyFn copyFn, std::initializer_list<const char*> copiedMembers,
           std::initializer_list<const char*> keptMembers,
           std::initializer_list<std::pair<const char*, const char*>> nestedRules, const Message* (*prototypeFn)());

  std::string record;  // full name, e.g. "KVNF.Skill"
  // Null for a record that has a rule but no copy of its own to call. CopiedRecords leaves such a
  // rule out of the test's parameters, and its members are checked through the record that nests
  // it.
  CopyFn copy = nullptr;
  std::set<std::string> copied;  // the target takes the source's value, nested records and lists whole
  std::set<std::string> kept;    // the target keeps its own
  // Nested records filled by another rule: the element rule's name.
  std::map<std::string, std::string> nested;
  // Gives the type's default instance, from which the test makes empty records with New without
  // knowing the C++ type.
  const Message* (*prototype)() = nullptr;
};

// The range constructors turn each name into a std::string of its own, so nothing refers to the
// initializer lists after the call.
CopyRule::CopyRule(const char* recordName, CopyFn copyFn, std::initializer_list<const char*> copiedMembers,
                   std::initializer_list<const char*> keptMembers,
                   std::initializer_list<std::pair<const char*, const char*>> nestedRules,
                   const Message* (*prototypeFn)())
    : record(recordName),
      copy(copyFn),
      copied(copiedMembers.begin(), copiedMembers.end()),
      kept(keptMembers.begin(), keptMembers.end()),
      nested(nestedRules.begin(), nestedRules.end()),
      prototype(prototypeFn) {}

// The default instance belongs to protobuf and lives as long as the generated type is in use;
// callers read it or call New on it, and must not delete it.
template <class R>
const Message* PrototypeOf() {
  return &R::default_instance();
}

// Wraps the overload for R behind one common signature. The lambda captures nothing, so it
// converts to a plain function pointer. The casts are unchecked: both arguments must really be
// records of type R, which holds because the test makes them from the prototype in the same row.
template <class R>
CopyRule::CopyFn CopyOf() {
  return [](Message& o, const Message& t) { KVNFCopyImplement::Copy(static_cast<R&>(o), static_cast<const R&>(t)); };
}

// The table is built on the first call and kept until the program ends, so references that RuleOf
// hands out stay valid. To add a row, use field names as the proto declares them, since they are
// compared with the descriptor's names.
const std::vector<CopyRule>& Rules() {
  // A row reads: full record name, copy function, copied members, kept members, members checked by
  // another rule, prototype. A nested rule is named by text, so it may stand later in the table
  // than the row that uses it, as the LoginPCSlot parts do.
  static const std::vector<CopyRule> rules = {
      {"KVNF.Skill_Active",
       CopyOf<KVNF::Skill_Active>(),
       {"state", "duration", "max_duration", "count", "max_count", "cooltime"},
       {"can_cancel"},
       {},
       &PrototypeOf<KVNF::Skill_Active>},
      {"KVNF.Skill_Consolidation",
       CopyOf<KVNF::Skill_Consolidation>(),
       {"key", "level"},
       {},
       {},
       &PrototypeOf<KVNF::Skill_Consolidation>},
      {"KVNF.Skill",
       CopyOf<KVNF::Skill>(),
       {"key", "level", "added_level", "consolidation"},
       {"attributerank", "bnew"},
       {{"active", "KVNF.Skill_Active"}},
       &PrototypeOf<KVNF::Skill>},
      {"KVNF.Buff",
       CopyOf<KVNF::Buff>(),
       {"id", "key", "owner_aid"},
       {"opposition", "timeout", "countBuffNum"},
       {},
       &PrototypeOf<KVNF::Buff>},
      {"KVNF.PartyMember",
       CopyOf<KVNF::PartyMember>(),
       {"class", "follow_target_id", "hp", "hp_max", "id", "level", "name", "opposition", "char_id", "state", "cuid",
        "guid", "stagetype", "stagekey", "weapon_item_key", "index", "pos", "local_pos", "groggy_time"},
       {"dimension", "culture", "guild_id", "online_status", "summons", "server"},
       {{"buff", "KVNF.Buff"}},
       &PrototypeOf<KVNF::PartyMember>},
      {"KVNF.LoginPCSlot",
       CopyOf<KVNF::LoginPCSlot>(),
       {"slot_index", "char_id", "housing_open", "lastAccessTime", "guid"},
       {"nickname_no", "world_id", "char_status", "thebackend_uuid"},
       {{"create_data", "KVNF.LoginPCCreateInfo"}, {"extra", "KVNF.LoginSlotExtra"}, {"data", "KVNF.LoginSlotData"}},
       &PrototypeOf<KVNF::LoginPCSlot>},
      {"KVNF.LoginPCCreateInfo",
       nullptr,
       {"actor_key", "pc_name", "dimension", "shape_face", "shape_hair", "color_hair", "color_skin", "color_eye"},
       {"create_time"},
       {},
       &PrototypeOf<KVNF::LoginPCCreateInfo>},
      {"KVNF.LoginSlotExtra",
       nullptr,
       {"equipped_item_detail", "equipped_appearance_item_detail", "online_status", "friend_status",
        "party_member_count", "friendCmdTime"},
       {},
       {},
       &PrototypeOf<KVNF::LoginSlotExtra>},
      {"KVNF.LoginSlotData",
       nullptr,
       {"level", "equipped_item", "guild_name", "guild_level", "guild_id", "last_field", "souls", "housing_lv",
        "summons", "pcstat"},
       {"equipped_item_info", "last_cuid", "enchant_lv"},
       {{"culture", "KVNF.Culture"}},
       &PrototypeOf<KVNF::LoginSlotData>},
      {"KVNF.Item",
       CopyOf<KVNF::Item>(),
       {"id", "key", "count", "count_max", "color"},
       {},
       {},
       &PrototypeOf<KVNF::Item>},
      {"KVNF.TextItem",
       CopyOf<KVNF::TextItem>(),
       {"id", "string_id", "value", "fvalue", "max_fvalue", "diffvalue", "string_args", "limit_fvalue", "lvalue"},
       {},
       {},
       &PrototypeOf<KVNF::TextItem>},
      {"KVNF.InvenItem",
       [](Message& o, const Message& t) {
         // Two InvenItem arguments select the record copy rather than the overloads that reset an
         // item from numbers.
         KVNFCopyImplement::Copy(static_cast<KVNF::InvenItem&>(o), static_cast<const KVNF::InvenItem&>(t));
       },
       {"item", "filter", "equipped", "equipped_type", "owner_actorkey", "enable", "icon_badge", "property",
        "count_diff", "slot", "price", "equipped_count", "dye_max_count"},
       {"clt_tooltip_temp", "book_tooltip_temp"},
       {},
       &PrototypeOf<KVNF::InvenItem>},
      {"KVNF.Param",
       CopyOf<KVNF::Param>(),
       {"id", "value", "text", "fvalue"},
       {"rate", "command"},
       {},
       &PrototypeOf<KVNF::Param>},
      {"KVNF.ItemChange",
       CopyOf<KVNF::ItemChange>(),
       {"key", "tier", "rarity", "slot", "count"},
       {"seq_id", "item_id", "exchanged_origin_itemkey"},
       {},
       &PrototypeOf<KVNF::ItemChange>},
      {"KVNF.ItemIdAmountParam",
       CopyOf<KVNF::ItemIdAmountParam>(),
       {"itemIds", "amount", "slot", "price"},
       {},
       {},
       &PrototypeOf<KVNF::ItemIdAmountParam>},
      {"KVNF.PCStatInfo",
       CopyOf<KVNF::PCStatInfo>(),
       {"ap", "dp", "fp", "hp", "opposition", "detail_stat"},
       {},
       {},
       &PrototypeOf<KVNF::PCStatInfo>},
      {"KVNF.PCControlBattlePower",
       CopyOf<KVNF::PCControlBattlePower>(),
       {"battle_power", "diff"},
       {},
       {},
       &PrototypeOf<KVNF::PCControlBattlePower>},
      {"KVNF.PCControlSmBattlePower",
       CopyOf<KVNF::PCControlSmBattlePower>(),
       {"battle_power", "diff", "actor_key", "actor_nickname", "update_type"},
       {},
       {},
       &PrototypeOf<KVNF::PCControlSmBattlePower>},
      {"KVNF.PCTtowerGauge",
       CopyOf<KVNF::PCTtowerGauge>(),
       {"reward_grade", "reward_gauge_max", "reward_gauge_exp", "towerAtkkey", "reward_item_list", "jackpot_item_list",
        "jackpot_value", "target_id", "gauge_type", "gauge_status", "reward_ttower_key", "reward_floor", "clear_time",
        "rank_info", "my_party_info", "reward_simpleinfo"},
       {},
       {},
       &PrototypeOf<KVNF::PCTtowerGauge>},
      {"KVNF.PCTtowerGauge_RewardSimpleInfo",
       CopyOf<KVNF::PCTtowerGauge_RewardSimpleInfo>(),
       {"base_rewards", "parts_count"},
       {},
       {},
       &PrototypeOf<KVNF::PCTtowerGauge_RewardSimpleInfo>},
      {"KVNF.RankingSystemInfo",
       CopyOf<KVNF::RankingSystemInfo>(),
       {"key", "content_type", "content_grade"},
       {},
       {},
       &PrototypeOf<KVNF::RankingSystemInfo>},
      {"KVNF.RankExtraInfo_Union",
       CopyOf<KVNF::RankExtraInfo_Union>(),
       {"key", "union_name", "icon"},
       {},
       {},
       &PrototypeOf<KVNF::RankExtraInfo_Union>},
      {"KVNF.RankExtraInfo_Guild",
       CopyOf<KVNF::RankExtraInfo_Guild>(),
       {"key", "dimension", "seq_id", "battle_id", "group_id"},
       {},
       {},
       &PrototypeOf<KVNF::RankExtraInfo_Guild>},
      {"KVNF.RankExtraInfo_User",
       CopyOf<KVNF::RankExtraInfo_User>(),
       {"aid", "char_id", "level", "weapontype", "country", "dimension", "culture"},
       {"guild_name"},
       {},
       &PrototypeOf<KVNF::RankExtraInfo_User>},
      {"KVNF.Culture", CopyOf<KVNF::Culture>(), {"continent", "language"}, {}, {}, &PrototypeOf<KVNF::Culture>},
      {"KVNF.RankPvpInfo",
       CopyOf<KVNF::RankPvpInfo>(),
       {"repeat_win_count", "rank_grade"},
       {},
       {},
       &PrototypeOf<KVNF::RankPvpInfo>},
      {"KVNF.RankClearTimeInfo",
       CopyOf<KVNF::RankClearTimeInfo>(),
       {"floor"},
       {},
       {},
       &PrototypeOf<KVNF::RankClearTimeInfo>},
      {"KVNF.RankExtraInfo_Alliance",
       CopyOf<KVNF::RankExtraInfo_Alliance>(),
       {"group_id"},
       {},
       {},
       &PrototypeOf<KVNF::RankExtraInfo_Alliance>},
      {"KVNF.RewardByRank",
       CopyOf<KVNF::RewardByRank>(),
       {"rank_option01", "rank_option02", "rank_value01", "rank_value02", "content_grade", "rank", "skills", "itemList",
        "rewardkeys", "guild_point"},
       {},
       {},
       &PrototypeOf<KVNF::RewardByRank>},
      {"KVNF.RewardInfo",
       CopyOf<KVNF::RewardInfo>(),
       {"key", "quest_id", "item"},
       {},
       {},
       &PrototypeOf<KVNF::RewardInfo>},
      {"KVNF.CommonDisplay",
       CopyOf<KVNF::CommonDisplay>(),
       {"id", "sub_id", "layer", "view_type", "view_sub_type", "start_duration", "hide_duration", "title", "text",
        "button_type", "is_closebtn", "button_name", "button_submit_id", "button_sub_param1", "button_sub_param2",
        "checkbox_not_look_again_name", "include_chat", "expend_values"},
       {"chat_category", "button_count_color", "ad_values", "item_list"},
       {},
       &PrototypeOf<KVNF::CommonDisplay>},
      {"KVNF.CompositeString",
       CopyOf<KVNF::CompositeString>(),
       {"context", "stringKey", "arguments"},
       {},
       {},
       &PrototypeOf<KVNF::CompositeString>},
      {"KVNF.PartyBoardInfo",
       [](Message& o, const Message& t) {
         // CopyOf calls KVNFCopyImplement, so a copy that lives in another class needs its own
         // wrapper with the same casts.
         KVNFCopyClass::PartyBoardInfo::Copy(static_cast<KVNF::PartyBoardInfo&>(o),
                                             static_cast<const KVNF::PartyBoardInfo&>(t));
       },
       {"party_id", "contents_type", "contents_type_value", "sub_value", "limit_lv", "goal", "intro_msg", "master_aid",
        "master_name", "party_sid", "party_context_id", "not_allow"},
       {"dimension"},
       {{"member", "KVNF.PartyMember"}},
       &PrototypeOf<KVNF::PartyBoardInfo>},
  };
  return rules;
}

// Scans the table and returns the first row with that name. An unknown name, such as a misspelt
// nested rule, throws instead of letting a member go unchecked.
const CopyRule& RuleOf(const std::string& record) {
  for (const CopyRule& r : Rules()) {
    if (r.record == record) return r;
  }
  throw std::logic_error("no rule for " + record);
}

// Checks target (after the copy) against the source and the target as it
// was before (`before`), member by member, nested records by their rules.
void CheckCopy(const Message& target, const Message& source, const Message& before, const CopyRule& rule) {
  // Walking the descriptor rather than the rule's lists is what brings up members that the rule
  // does not mention.
  const Descriptor* d = target.GetDescriptor();
  const Reflection* r = target.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    // Traces stack up through the recursion, so a failure inside a nested record shows the whole
    // path, such as KVNF.Skill.active followed by KVNF.Skill_Active.state.
    SCOPED_TRACE(rule.record + "." + f->name());
    // The lists are tried in this order, so a name entered as both copied and kept would be
    // checked as copied.
    if (rule.copied.count(f->name())) {
      // A nested record or list is compared whole here, with presence and list order; a member
      // that is copied in part belongs in the nested rules instead.
      EXPECT_TRUE(SameField(target, source, f)) << "should take the source's";
    } else if (rule.kept.count(f->name())) {
      // The comparison is with the snapshot, so the target must keep 403 where it held 403, and
      // stay unset where it was unset.
      EXPECT_TRUE(SameField(target, before, f)) << "should keep its own";
    } else if (auto nested = rule.nested.find(f->name()); nested != rule.nested.end()) {
      const CopyRule& element = RuleOf(nested->second);
      if (f->is_repeated()) {
        // Equal sizes are required before the loop, which reads both lists by the same index. A
        // failed assertion returns from this call alone, and the caller goes on with its next
        // member.
        ASSERT_EQ(r->FieldSize(target, f), r->FieldSize(source, f));
        for (int e = 0; e < r->FieldSize(target, f); ++e) {
          // List elements are expected to be newly made, not refilled, so their earlier state is
          // an empty record. A Buff in a filled PartyMember must therefore have its timeout unset,
          // whatever the old element at that position held.
          std::unique_ptr<Message> fresh(r->GetRepeatedMessage(source, f, e).New());
          CheckCopy(r->GetRepeatedMessage(target, f, e), r->GetRepeatedMessage(source, f, e), *fresh, element);
        }
      } else {
        // Presence must match in both directions: a nested record that the source lacks may not
        // linger in the target.
        ASSERT_EQ(r->HasField(target, f), r->HasField(source, f));
        if (r->HasField(source, f)) {
          // A single nested record is refilled, so its kept members are compared with the old
          // nested record. With target seed 4, can_cancel in a Skill's active was false and must
          // stay false against the source's true. If the old target had no such record, GetMessage
          // yields the default instance, and kept members must be unset.
          CheckCopy(r->GetMessage(target, f), r->GetMessage(source, f), before.GetReflection()->GetMessage(before, f),
                    element);
        }
      }
    } else {
      ADD_FAILURE() << "member not covered by the rule";
    }
  }
}

// The parameter is the record's name rather than the rule, and the test looks the rule up by it.
class CopyRules : public ::testing::TestWithParam<std::string> {};

// One run per record. ASSERT checks come first because the later steps dereference the prototype
// and rely on the row's name matching its type.
TEST_P(CopyRules, EveryMemberIsCopiedOrKeptAsItsRuleSays) {
  const CopyRule& rule = RuleOf(GetParam());
  ASSERT_TRUE(rule.prototype);
  const Message* prototype = rule.prototype();
  ASSERT_EQ(prototype->GetDescriptor()->full_name(), rule.record);
  // New returns a record that the caller owns, hence the unique_ptr here and for the other records
  // below.
  std::unique_ptr<Message> source(prototype->New());
  FillAll(*source, 1);

  // Into a new record, and into one that already holds other values (a copy
  // made again over an older one).
  for (int targetSeed : {0, 4}) {
    SCOPED_TRACE("target seed " + std::to_string(targetSeed));
    std::unique_ptr<Message> target(prototype->New());
    // Seed 0 stands for a target left empty. Seed 4 fills it with values apart from the source's,
    // for example 403 against 103 in field 3.
    if (targetSeed) FillAll(*target, targetSeed);
    std::unique_ptr<Message> before(target->New());
    // The snapshot must be taken before the copy. CopyFrom is deep, so later writes to the target
    // do not reach it.
    before->CopyFrom(*target);
    // The function is not null here, as the parameters come from CopiedRecords.
    rule.copy(*target, *source);
    CheckCopy(*target, *source, *before, rule);
    // Copying the same source again changes nothing more.
    std::unique_ptr<Message> once(target->New());
    once->CopyFrom(*target);
    rule.copy(*target, *source);
    // A list that was appended to would double on the second call, and a nested record now present
    // in the target could take another path than on the first; both would show as a difference.
    EXPECT_TRUE(MessageDifferencer::Equals(*target, *once));
  }
}

// Supplies the test's parameters in table order. Rules without a copy function, such as
// KVNF.LoginPCCreateInfo, are skipped here and reached through the LoginPCSlot rule.
std::vector<std::string> CopiedRecords() {
  std::vector<std::string> names;
  for (const CopyRule& r : Rules()) {
    if (r.copy) names.push_back(r.record);
  }
  return names;
}

// The generator at the end names the runs after their records instead of numbering them, so one
// record can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(AllRecords, CopyRules, ::testing::ValuesIn(CopiedRecords()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // Drops the five characters of "KVNF.", since GoogleTest accepts
                           // letters, digits and underscores in these names but no dot:
                           // "KVNF.Skill_Active" becomes "Skill_Active". Record names in the table
                           // must therefore start with that prefix and be unique.
                           std::string name = info.param.substr(5);
                           return name;
                         });

}  // namespace
