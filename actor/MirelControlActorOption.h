#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf
namespace KVNF {
class Param;
}  // namespace KVNF

// The local player's server-stored options (repeat hunting, auto potion,
// disassembly, drop items, auto battle, bookmarks, creator support) as
// parameter records per option type, the disassembly settings prepared for
// queries, and the option changes sent to the field server.
class MirelControlActorOption {
 public:
  struct OptionType {
    static constexpr int RepeatHunting = 1, AutoPotion = 2, EquipmentDisassemble = 3, OrbDisassemble = 4,
                         HousingStructerBookmark = 5, DropItemSetting = 6, DisassembleSetting = 7,
                         AutoBattleSetting = 8, ExchangeBookmark = 9, CreatorSupportInfo = 10;
  };
  // The parameter ids of the DisassembleSetting list: per rarity the highest
  // tier to disassemble and whether that rarity is on (value 1), and the
  // kinds left out (value 1).
  struct DisassembleOptionType {
    static constexpr int RARITY_1 = 1, RARITY_2 = 2, RARITY_3 = 3, RARITY_4 = 4, RARITY_5 = 5, RARITY_6 = 6,
                         RARITY_7 = 7, RARITY_8 = 8, RARITY_9 = 9, RARITY_10 = 10;
    static constexpr int RARITY_1_TOGGLE = 101, RARITY_2_TOGGLE = 102, RARITY_3_TOGGLE = 103, RARITY_4_TOGGLE = 104,
                         RARITY_5_TOGGLE = 105, RARITY_6_TOGGLE = 106, RARITY_7_TOGGLE = 107, RARITY_8_TOGGLE = 108,
                         RARITY_9_TOGGLE = 109, RARITY_10_TOGGLE = 110;
    static constexpr int TRADEABLE_ITEM = 201, APPRAISABLE_ITEM = 202, COLLECTIBLE_ITEM = 203;
  };
  static constexpr int kRarityCount = 11;
  // Changes waiting for their answer at most; an older one is forgotten.
  static constexpr std::size_t kMaxPendingChanges = 16;
  // Told once, with whether the server took the change.
  using Listener = std::function<void(bool success)>;

  MirelControlActorOption();
  ~MirelControlActorOption();
  MirelControlActorOption(const MirelControlActorOption&) = delete;
  MirelControlActorOption& operator=(const MirelControlActorOption&) = delete;

  void UpdateOptionList(int optionType, const google::protobuf::RepeatedPtrField<KVNF::Param>& optionList);
  // None when the type never arrived.
  const std::vector<KVNF::Param>* GetOptionList(int optionType) const;
  const KVNF::Param* GetOption(int optionType, int id) const;
  bool IsInDisassembleOption(int rarity, int tier) const;
  bool IsInExcludeTradeableItemOption() const { return received_ && _excludeTradeableEnabled; }
  bool IsInExcludeAppraisableItemOption() const { return received_ && _excludeAppraisableEnabled; }
  bool IsInExcludeCollectibleItemOption() const { return received_ && _excludeCollectibleEnabled; }
  // Sends a change under a context of its own; the listener hears that
  // change's answer once.
  void SendOptionChange(int type, const std::vector<KVNF::Param>& updateList, const std::vector<int>& deleteList,
                        Listener optionChangeListener);
  // The answer of a change: the type's records replace the stored ones and
  // the listener of that change (found by its context) hears whether the
  // server took it.
  void OnOptionChangeAnswer(int type, const google::protobuf::RepeatedPtrField<KVNF::Param>& data,
                            std::int64_t context, int result);
  std::size_t PendingChanges() const { return pending_.size(); }

 private:
  void RebuildDisassembleCache(const std::vector<KVNF::Param>& list);

  std::map<int, std::vector<KVNF::Param>> options_;
  std::map<std::int64_t, Listener> pending_;
  bool received_ = false;
  bool _excludeTradeableEnabled = false, _excludeAppraisableEnabled = false, _excludeCollectibleEnabled = false;
  std::array<int, kRarityCount> maxTierByRarity_{};
  std::array<bool, kRarityCount> maxTierByRarityToggle_{};
};
