// Store functions of row classes that no table file holds: the tutorial
// steps come only from the local tutorial test file. The store answers
// through the same path as every other query, so a file without the
// table finds nothing.
#include "data/gamedatastorage/GameDataStorage.h"
#include "data/gamedatastorage/StorageQuery.h"

extern "C" int32_t Find_GameTutorialData(int64_t Handle, int32_t key, uint8_t* result,
                                         int32_t max_result_buffer_size) {
  static gds::QuerySpec query{"GameTutorialData",
                              "SELECT record FROM \"GameTutorialData\" WHERE \"key\" = ?1 ORDER BY ord LIMIT 1"};
  gds::Params p;
  p.Int(key);
  return gds::Storage::Find(Handle, query, p, result, max_result_buffer_size);
}
