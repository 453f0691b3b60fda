#pragma once

#include <cstdint>

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace KVNF {
class Buff;
class CommonDisplay;
class CompositeString;
class Culture;
class InvenItem;
class Item;
class ItemChange;
class ItemIdAmountParam;
class LoginPCSlot;
class Param;
class PartyMember;
class PCControlBattlePower;
class PCControlSmBattlePower;
class PCStatInfo;
class PCTtowerGauge;
class PCTtowerGauge_RewardSimpleInfo;
class RankClearTimeInfo;
class RankExtraInfo_Alliance;
class RankExtraInfo_Guild;
class RankExtraInfo_Union;
class RankExtraInfo_User;
class RankingSystemInfo;
class RankPvpInfo;
class RewardByRank;
class RewardInfo;
class Skill;
class Skill_Active;
class Skill_Consolidation;
class TextItem;
}  // namespace KVNF

// Copies of received protocol records into records the client owns: the
// target `o` first, the source `t` second. Each copy fills the target's
// fields that it names and leaves the others as they are; nested records are
// filled in place or made, and lists are emptied and refilled, so copying
// the same source twice into one target gives the same result as once.
// A record nested in the source is never shared: the target gets its own
// copy (protocol records own what they hold).
class KVNFCopyImplement {
 public:
  static void Copy(KVNF::Skill_Active& o, const KVNF::Skill_Active& t);
  static void Copy(KVNF::Skill_Consolidation& o, const KVNF::Skill_Consolidation& t);
  static void Copy(KVNF::Skill& o, const KVNF::Skill& t);
  static void Copy(KVNF::Buff& o, const KVNF::Buff& t);
  static void Copy(KVNF::PartyMember& o, const KVNF::PartyMember& t);
  // Requires the source's create_data and data: without them it throws
  // std::invalid_argument and writes nothing.
  static void Copy(KVNF::LoginPCSlot& o, const KVNF::LoginPCSlot& t);
  static void Copy(KVNF::Item& o, const KVNF::Item& t);
  static void Copy(KVNF::TextItem& o, const KVNF::TextItem& t);
  static KVNF::InvenItem& Copy(KVNF::InvenItem& o, const KVNF::InvenItem& t);
  static void Copy(KVNF::Param& o, const KVNF::Param& t);
  static void Copy(KVNF::ItemChange& o, const KVNF::ItemChange& t);
  static void Copy(KVNF::ItemIdAmountParam& o, const KVNF::ItemIdAmountParam& t);
  static void Copy(KVNF::PCStatInfo& o, const KVNF::PCStatInfo& t);
  static void Copy(KVNF::PCControlBattlePower& o, const KVNF::PCControlBattlePower& t);
  static void Copy(KVNF::PCControlSmBattlePower& o, const KVNF::PCControlSmBattlePower& t);
  static void Copy(KVNF::PCTtowerGauge& o, const KVNF::PCTtowerGauge& t);
  static void Copy(KVNF::PCTtowerGauge_RewardSimpleInfo& o, const KVNF::PCTtowerGauge_RewardSimpleInfo& t);
  // An absent source leaves the target untouched.
  static void Copy(KVNF::PCTtowerGauge_RewardSimpleInfo& o, const KVNF::PCTtowerGauge_RewardSimpleInfo* t);
  static void Copy(KVNF::RankingSystemInfo& o, const KVNF::RankingSystemInfo& t);
  static void Copy(KVNF::RankExtraInfo_Union& o, const KVNF::RankExtraInfo_Union& t);
  static void Copy(KVNF::RankExtraInfo_Guild& o, const KVNF::RankExtraInfo_Guild& t);
  static void Copy(KVNF::RankExtraInfo_User& o, const KVNF::RankExtraInfo_User& t);
  static void Copy(KVNF::Culture& o, const KVNF::Culture& t);
  static void Copy(KVNF::RankPvpInfo& o, const KVNF::RankPvpInfo& t);
  static void Copy(KVNF::RankClearTimeInfo& o, const KVNF::RankClearTimeInfo& t);
  static void Copy(KVNF::RankExtraInfo_Alliance& o, const KVNF::RankExtraInfo_Alliance& t);
  static void Copy(KVNF::RewardByRank& o, const KVNF::RewardByRank& t);
  static void Copy(KVNF::RewardInfo& o, const KVNF::RewardInfo& t);
  static void Copy(KVNF::CommonDisplay& o, const KVNF::CommonDisplay& t);
  static void Copy(KVNF::CompositeString& o, const KVNF::CompositeString& t);

  // Resets `o` to a bare item with that instance id, item key and count.
  static KVNF::InvenItem& Copy(KVNF::InvenItem& o, std::int64_t id, std::int32_t key, std::int64_t count);
  // The same with the item key only; item.id and item.count keep their values.
  static KVNF::InvenItem& Copy(KVNF::InvenItem& o, std::int32_t key);

  // The fvalue of the item's first rarity text item (id 10), truncated
  // toward zero; 0 when it has none.
  static std::int32_t GetRarity(const KVNF::InvenItem& o);

  // Empties `o`, then appends, for each element of `t` in order, a new
  // default element filled by copyDelegate(new, element). Instantiated
  // where the record headers are included.
  template <class T, class F>
  static void CopyList(google::protobuf::RepeatedPtrField<T>& o, const google::protobuf::RepeatedPtrField<T>& t,
                       F&& copyDelegate) {
    if (&o == &t) return;  // a list copied onto itself already holds its copy
    o.Clear();
    for (const T& x : t) {
      T* made = o.Add();
      made->Clear();
      copyDelegate(*made, x);
    }
  }
};
