/*
 * Reads collection entries by collection key and order through one shared row, and skips the store
 * when that row already holds the entry asked for. The store lookup at the end builds its text key
 * with KeyText and decodes the record into the row it is given.
 */
#include "data/rows/GameCollectionListData.h"

#include "data/gamedatastorage/GameDataStorage.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameCollectionListData::Ptr GameCollectionListData::SingleData = std::make_shared<GameCollectionListData>();
bool GameCollectionListData::SingleDataRead = false;

std::string GameCollectionListData::KeyText(std::int32_t collectionKey, std::int32_t order) {
  return "clt_" + std::to_string(collectionKey) + "_" + std::to_string(order);
}

GameCollectionListData::Ptr GameCollectionListData::FindSingle(std::int32_t collectionKey, std::int32_t order) {
  // The flag is needed because the blank starting row has key fields too, and a request equal to
  // them would otherwise be answered without a read.
  if (SingleDataRead && SingleData && SingleData->collection_key == collectionKey && SingleData->order == order) {
    return SingleData;
  }
  const Ptr row =
      RowLookup::Shared(SingleData, [=](Ptr& target) { return GameDB::Find(collectionKey, order, target); });
  if (row) SingleDataRead = true;
  return row;
}

bool GameDB::Find(std::int32_t collection_key, std::int32_t order, std::shared_ptr<GameCollectionListData>& Out) {
  const std::string key = GameCollectionListData::KeyText(collection_key, order);
  const std::int32_t n =
      ::Find_GameCollectionListData(GameDB::Handle(DB_FILE_TYPE::COLLECTION_DATA), key.c_str(),
                                    GameDB::READ_TEMP_BUFFER.data(), GameDB::READ_TEMP_BUFFER_LENGTH);
  // A length below 1 is a miss. Returning before the decode leaves the row as it was, so it still
  // matches its own two keys.
  if (n < 1) return false;
  GameDB::DecodeRecord(GameDB::READ_TEMP_BUFFER, n, Out);
  return true;
}
