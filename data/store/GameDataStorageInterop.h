#pragma once

#include <cstdint>

// The client's binding to the native static-data store. The store is linked
// into the program (it is the GameDataStorage library of the client itself),
// so every binding is bound at link time to the function of that name: no
// library is looked up by name at run time, so no folder on a search path,
// least of all the writable data and download folders, can put another
// library in its place, and a missing function is a link error instead of
// an error at the first call. The table queries call the store's functions
// by their C names (data/GameDataStorageQueries.h) in the same way.
class GameDataStorageInterop {
 public:
  GameDataStorageInterop() = delete;

  // The library's name.
  static constexpr const char* DLL_PATH = "GameDataStorage";

  static std::int32_t InitializeDataStorages();
  static std::int64_t OpenDataStroage(const char* filename);
  static void CloseDataStorage(std::int64_t Handle);
  static std::int32_t CleanupDataStorages();
  static std::int32_t GetUsingMemory();
  static std::int32_t GetQueryResult(std::uint8_t* result, std::int32_t max_result_buffer_size);
  static void EndQuery();
};
