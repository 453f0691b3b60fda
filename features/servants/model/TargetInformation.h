#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/servants/model/DataInformation.h"
#include "features/servants/model/SourceLevelUp.h"
#include "features/servants/model/SourceNicknameChange.h"
#include "features/servants/model/SourceRankUp.h"
#include "features/servants/model/SourceRevive.h"
#include "features/servants/model/SourceServantBook.h"
#include "features/servants/model/SourceServantList.h"
#include "features/servants/model/SourceServantOwned.h"
#include "features/servants/model/SourceServantSelect.h"
#include "features/servants/model/SourceServantSoulstone.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::Servant {

// The client's model of the player's servants: one record per actor key,
// in the order the keys were first seen, merged from every servant source.
// SelectServant is the servant whose details arrived alone most recently.
class TargetInformation
    : public Core::DataObserver::BaseTarget<TargetInformation>,
      public Core::DataObserver::ITarget<SourceServantList, SourceServantBook, SourceServantOwned,
                                         SourceServantSoulstone, SourceServantSelect, SourceRevive,
                                         SourceNicknameChange, SourceRankUp, SourceLevelUp> {
 public:
  using List = std::vector<std::shared_ptr<DataInformation>>;

  const List& Informatons() const { return _informations; }
  std::shared_ptr<DataInformation> SelectServant;

  DataInformation* GetByActorKey(std::int32_t actorKey) const;
  bool IsOwnedByActorKey(std::int32_t actorKey) const;
  DataInformation& GetOrCreateByActorKey(std::int32_t actorKey);
  // Drops the servant's record (a fusion used it up); true when there was
  // one. No update removes a record.
  bool RemoveByActorKey(std::int32_t actorKey);
  void SetStorageSize(std::size_t count);

  void OnUpdate(SourceServantList& source) override;
  void OnUpdate(SourceServantBook& source) override;
  void OnUpdate(SourceServantOwned& source) override;
  void OnUpdate(SourceServantSoulstone& source) override;
  void OnUpdate(SourceServantSelect& source) override;
  void OnUpdate(SourceRevive& source) override;
  void OnUpdate(SourceNicknameChange& source) override;
  void OnUpdate(SourceRankUp& source) override;
  void OnUpdate(SourceLevelUp& source) override;

 private:
  std::shared_ptr<DataInformation> Find(std::int32_t actorKey) const;

  List _informations;
};

}  // namespace Data::Servant
