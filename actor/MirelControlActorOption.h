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
  bool IsInExcludeTradeableItemOption() const { return received_ && excludeTradeable_; }
  bool IsInExcludeAppraisableItemOption() const { return received_ && excludeAppraisable_; }
  bool IsInExcludeCollectibleItemOption() const { return received_ && excludeCollectible_; }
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
  bool excludeTradeable_ = false, excludeAppraisable_ = false, excludeCollectible_ = false;
  std::array<int, kRarityCount> maxTierByRarity_{};
  std::array<bool, kRarityCount> maxTierByRarityToggle_{};
};
