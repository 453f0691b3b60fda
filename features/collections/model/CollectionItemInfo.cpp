/*
 * Builds the static description of a collection from its key row and the state view row of its
 * stat, with the texts resolved through StringsFace.
 */
#include "features/collections/model/CollectionItemInfo.h"

#include "data/rows/GameCollectionKeyData.h"
#include "data/rows/GameStateViewData.h"
#include "data/strings/GameStringData.h"
#include "services/StringsFace.h"

namespace {

// A date or time text that names one: neither empty nor "null".
bool Names(const NullableString& text) { return !text.IsNullOrEmpty() && text.str() != "null"; }

}  // namespace

CollectionItemInfo CollectionItemInfo::Of(std::int32_t collectionKey) {
  CollectionItemInfo info;
  const GameCollectionKeyData::Ptr row = GameCollectionKeyData::Find(collectionKey);
  // An unknown key gives a default description, not an error.
  if (!row) return info;
  info.TitleString = StringsFace::Text(row->list_title.str());
  info.Stat = row->stat.str();
  info.StatValue = row->value;
  // Both the end date and the end time must be named; a date with a "null" time is not limited.
  info.IsLimited = Names(row->endDate) && Names(row->endTime);
  if (const GameStateViewData::Ptr view = GameStateViewData::FindByStat(row->stat)) {
    info.StatTitleString = StringsFace::Text(view->stateNameString.str());
    info.StatValueString =
        GameStringData::InsertValueAtPatternString(StringsFace::Text(view->stateNumString.str()), info.StatValue, true);
  }
  return info;
}
