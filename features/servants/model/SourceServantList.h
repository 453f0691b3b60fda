#pragma once

#include "features/servants/model/RecordListSource.h"
#include "net/connector/records/shared_items.pb.h"

namespace Data::Servant {

// The servant source of the servant summaries (the book's, or the summons the player-control update changed).
class SourceServantList : public RecordListSource<SourceServantList, KVNF::ThumbnailMonster> {};

}  // namespace Data::Servant
