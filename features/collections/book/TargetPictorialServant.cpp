/*
 * Keeps servant ranks and skins as entries in one list, told apart by group, slot and id. Both
 * servant updates go through SetRanks, which writes a state for each rank, and skin updates write
 * theirs directly; the getters share FindOrAdd, so asking for an entry can create it.
 */
#include "features/collections/book/TargetPictorialServant.h"

#include "data/rows/GameSmRankData.h"
#include "util/CompositeFormat.h"

namespace Data::PictorialBook {

namespace {

// Actor 1001 at rank 3 gives "1001#3".
std::string RankId(std::int32_t actorKey, std::int32_t rank) {
  return CompositeFormat::Format("{0}#{1}", {actorKey, rank});
}

}  // namespace

// The entry lives on the heap behind a shared pointer, so the returned reference stays valid when
// the vector grows.
DataPictorial& TargetPictorialServant::FindOrAdd(std::int32_t group, std::int32_t slotNumber, const std::string& id) {
  for (const Entry& entry : _collections) {
    if (entry->Group() == group && entry->CollectNumber() == slotNumber && entry->Id() == id) return *entry;
  }
  _collections.push_back(std::make_shared<DataPictorial>(group, slotNumber, id));
  return *_collections.back();
}

const IDataPictorial& TargetPictorialServant::GetServant(std::int32_t group, std::int32_t slotNumber,
                                                         std::int32_t actorKey, std::int32_t rank) {
  return FindOrAdd(group, slotNumber, RankId(actorKey, rank));
}

const IDataPictorial& TargetPictorialServant::GetSkine(std::int32_t group, std::int64_t slotNumber,
                                                       std::int32_t itemKey) {
  // The id is the bare item key without a "#", so it cannot match a rank id in the same slot.
  return FindOrAdd(group, static_cast<std::int32_t>(slotNumber), CompositeFormat::Format("{0}", {itemKey}));
}

// With rewardRank 2 and currentRank 4, ranks 1 and 2 give 1, ranks 3 and 4 give 2, and rank 5
// gives 0.
std::int32_t TargetPictorialServant::RankState(std::int32_t r, std::int32_t rewardRank, std::int32_t currentRank) {
  if (rewardRank < r && currentRank < r) return 0;
  if (rewardRank < r) return 2;
  return 1;
}

void TargetPictorialServant::SetRanks(std::int32_t group, std::int32_t slot, std::int32_t actorKey,
                                      std::int32_t rewardRank, std::int32_t currentRank) {
  const std::int32_t maxRank = GameSmRankData::MaxRank();
  // Ranks start at 1 and include the highest, so after one pass the servant has an entry for each
  // rank.
  for (std::int32_t r = 1; r <= maxRank; ++r) {
    FindOrAdd(group, slot, RankId(actorKey, r)).SetRegistration(RankState(r, rewardRank, currentRank));
  }
}

void TargetPictorialServant::RefreshRanks(std::int32_t group, const SourceServantUpdate::List* list) {
  if (!list) return;
  for (const KVNF::Collection_Mons_Regist& m : *list) {
    SetRanks(group, m.slotnum(), m.key(), m.last_reward_rank(), m.current_rank());
  }
}

void TargetPictorialServant::OnUpdate(SourceServantSet& source) {
  RefreshRanks(source.Group, source.SetCollectionReg);
  if (!source.SetCollectionNotReg) return;
  for (const KVNF::Collection_Mons_NotReg& n : *source.SetCollectionNotReg) {
    // A reward rank of 0 lies below each rank, so none reads as registered: with current rank 2,
    // ranks 1 and 2 are ready and the rest not reached.
    SetRanks(source.Group, n.slotnum(), n.key(), 0, n.current_rank());
  }
}

void TargetPictorialServant::OnUpdate(SourceServantUpdate& source) {
  RefreshRanks(source.Group, source.Collection1);
  // Runs last, so a servant in both lists ends with the values of the second.
  RefreshRanks(source.Group, source.Collection2);
}

void TargetPictorialServant::OnUpdate(SourceServantSkinSet& source) {
  if (!source.Collection) return;
  for (const KVNF::Collection_Item_RegistState& s : *source.Collection) {
    // The item key is the entry's id, so a state without an item has no entry to go to.
    if (!s.has_item() || !s.item().has_item()) continue;
    FindOrAdd(source.Group, s.slotnum(), CompositeFormat::Format("{0}", {s.item().item().key()}))
        .SetRegistration(s.state());
  }
}

}  // namespace Data::PictorialBook
