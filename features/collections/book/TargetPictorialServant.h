#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/collections/book/DataPictorial.h"
#include "features/collections/book/SourceServantSet.h"
#include "features/collections/book/SourceServantSkinSet.h"
#include "features/collections/book/SourceServantUpdate.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::PictorialBook {

// The servant entries of the book: per group and slot, one entry per
// servant rank (id "actor#rank") and one per skin (id "skin item key"), in
// the order they were first told.
class TargetPictorialServant
    : public Core::DataObserver::BaseTarget<TargetPictorialServant>,
      public Core::DataObserver::ITarget<SourceServantSet, SourceServantUpdate, SourceServantSkinSet> {
 public:
  using Entry = std::shared_ptr<DataPictorial>;

  const std::vector<Entry>& Collections() const { return _collections; }
  // Find-or-create: a missing entry is added with Registered 0.
  const IDataPictorial& GetServant(std::int32_t group, std::int32_t slotNumber, std::int32_t actorKey,
                                   std::int32_t rank);
  const IDataPictorial& GetSkine(std::int32_t group, std::int64_t slotNumber, std::int32_t itemKey);

  // The state of rank r of a servant whose rewards reached rewardRank and
  // who reached currentRank: 0 not reached, 2 ready, 1 registered.
  static std::int32_t RankState(std::int32_t r, std::int32_t rewardRank, std::int32_t currentRank);

  void OnUpdate(SourceServantSet& source) override;
  void OnUpdate(SourceServantUpdate& source) override;
  void OnUpdate(SourceServantSkinSet& source) override;

 private:
  DataPictorial& FindOrAdd(std::int32_t group, std::int32_t slotNumber, const std::string& id);
  void RefreshRanks(std::int32_t group, const SourceServantUpdate::List* list);
  void SetRanks(std::int32_t group, std::int32_t slot, std::int32_t actorKey, std::int32_t rewardRank,
                std::int32_t currentRank);

  std::vector<Entry> _collections;
};

}  // namespace Data::PictorialBook
