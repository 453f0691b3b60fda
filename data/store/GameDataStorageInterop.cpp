/*
 * Each member hands its arguments unchanged to the store's global C function of the same name and
 * gives back its result.
 */
#include "data/store/GameDataStorageInterop.h"

#include "data/gamedatastorage/GameDataStorage.h"

// The leading :: picks the global function; without it the name would find this member, which
// would call itself without end.
std::int32_t GameDataStorageInterop::InitializeDataStorages() { return ::InitializeDataStorages(); }
std::int64_t GameDataStorageInterop::OpenDataStroage(const char* filename) { return ::OpenDataStroage(filename); }
void GameDataStorageInterop::CloseDataStorage(std::int64_t Handle) { ::CloseDataStorage(Handle); }
std::int32_t GameDataStorageInterop::CleanupDataStorages() { return ::CleanupDataStorages(); }
std::int32_t GameDataStorageInterop::GetUsingMemory() { return ::GetUsingMemory(); }
std::int32_t GameDataStorageInterop::GetQueryResult(std::uint8_t* result, std::int32_t max_result_buffer_size) {
  return ::GetQueryResult(result, max_result_buffer_size);
}
void GameDataStorageInterop::EndQuery() { ::EndQuery(); }
