#include "tools/tablebuilder/FixtureTables.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <stdexcept>

#include "data/gamedatastorage/GameDataStorage.h"
#include "data/store/GameDB.h"
#include "data/strings/GameDataCache.h"
#include "engine/io/Paths.h"
#include "tools/tablebuilder/StoreFileWriter.h"

namespace tablebuilder {

FixtureTables::FixtureTables(const tablecodec::TableCodecRegistry& registry) : builder_(registry) {
  static std::atomic<int> counter{0};
  dir_ = engine::Paths::TempDir() / ("tables-" + std::to_string(counter++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

namespace {

// Rows cached from the tables of another fixture (or of this one before it
// was rebuilt) would answer for keys the new tables hold differently.
void ForgetCachedRows() {
  if (GameDataCache::IsDefault()) GameDataCache::getDefault()->Clear();
}

}  // namespace

FixtureTables::~FixtureTables() {
  ForgetCachedRows();
  GameDB::Cleanup(false);
  // Slots a test opened by hand, outside an initialised GameDB.
  GameDB::SQL_DB_HANDLES.fill(0);
  GameDB::SQL_DB_HANDLE = 0;
  CleanupDataStorages();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

FixtureTables& FixtureTables::Add(std::string_view className, std::string_view jsonRows) {
  std::string error;
  nlohmann::json rows = nlohmann::json::parse(jsonRows);
  if (!builder_.AddTable(className, rows, &error)) throw std::runtime_error(error);
  return *this;
}

FixtureTables& FixtureTables::Build(const BuildOptions& options) {
  std::string error;
  if (!builder_.Write(dir_, options, &error)) throw std::runtime_error(error);
  if (!options.launcherMode) AddMissingFiles();
  return *this;
}

// A test's store holds every file the client opens, as an installed one
// does, empty where the test gave no table and wrote none by hand: its start
// reports as missing only a file the test removed.
void FixtureTables::AddMissingFiles() const {
  for (const auto& [type, file] : GameDB::DB_FILE_LINK) {
    const std::filesystem::path path = dir_ / file;
    if (std::filesystem::exists(path)) continue;
    StoreFileWriter writer;
    std::string error;
    if (!writer.Open(path, &error) || !writer.Finish(&error)) throw std::runtime_error(error);
  }
}

FixtureTables& FixtureTables::Open(const BuildOptions& options, bool isReadAll) {
  Build(options);
  return Initialize(options.launcherMode, isReadAll);
}

FixtureTables& FixtureTables::Initialize(bool launcherMode, bool isReadAll) {
  ForgetCachedRows();
  GameDB::Initialize(dir_.string(), launcherMode, isReadAll);
  return *this;
}

}  // namespace tablebuilder
