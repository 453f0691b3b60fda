#pragma once

#include "features/servants/model/RecordListSource.h"
#include "net/connector/records/shared_items.pb.h"

namespace Data::Servant {

// The servant source of the character's own servants.
class SourceServantOwned : public RecordListSource<SourceServantOwned, KVNF::ThumbnailMonster> {};

}  // namespace Data::Servant
