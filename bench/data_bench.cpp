// Static data: a key lookup through GameDB on a table of 100,000 rows beside
// a raw prepared SQLite lookup of the same rows on the same file, and the
// start-up preload over the sample data set of every table
// (tools/tablebuilder/sample, found from the working folder or
// $MIREL_SAMPLE_DIR).

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/store/DataHost.h"
#include "data/store/GameDB.h"
#include "data/tables/GameEmotionData.h"
#include "engine/core/Log.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "tools/tablebuilder/TableBuilder.h"

namespace {

constexpr int kRows = 100000;

// The keys asked for, in a fixed scattered order.
const std::vector<std::int32_t>& Keys() {
  static const std::vector<std::int32_t> keys = [] {
    std::vector<std::int32_t> k(4096);
    std::uint32_t x = 12345;
    for (auto& key : k) {
      x = x * 1664525u + 1013904223u;
      key = static_cast<std::int32_t>(x % kRows) + 1;
    }
    return k;
  }();
  return keys;
}

// One emotion table of 100,000 rows, opened through GameDB.
class EmotionTable {
 public:
  static EmotionTable& Get() {
    static EmotionTable table;
    return table;
  }
  std::filesystem::path File() const { return tables_.Dir() / "emotionData2.db"; }

 private:
  EmotionTable() {
    engine::Log::SetLevel(engine::LogLevel::Off);
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 1; i <= kRows; ++i) {
      rows.push_back({{"key", i},
                      {"name", "emotion_" + std::to_string(i)},
                      {"typestr01", "npc_" + std::to_string(i)},
                      {"emotionTab", i % 3 == 0 ? "motion" : "emoticon"},
                      {"iconImage", "emo_icon"},
                      {"animationName", "Emotion_Anim"},
                      {"aniLoop", i % 2}});
    }
    tablebuilder::TableBuilder builder;
    std::string error;
    if (!builder.AddTable("GameEmotionData", rows, &error) || !builder.Write(tables_.Dir(), {}, &error)) {
      std::fprintf(stderr, "data_bench: %s\n", error.c_str());
      std::abort();
    }
    tables_.Initialize();
  }
  tablebuilder::FixtureTables tables_;
};

void BM_GameDBKeyLookup(benchmark::State& state) {
  EmotionTable::Get();
  const auto& keys = Keys();
  auto row = std::make_shared<GameEmotionData>();
  std::size_t i = 0;
  for (auto _ : state) {
    const bool found = GameDB::Find(keys[i++ & 4095], row);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(row->aniLoop);
  }
}
BENCHMARK(BM_GameDBKeyLookup);

void BM_RawSqliteKeyLookup(benchmark::State& state) {
  const auto file = EmotionTable::Get().File();
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v3(db, "SELECT record FROM GameEmotionData WHERE key = ?", -1, SQLITE_PREPARE_PERSISTENT, &stmt,
                     nullptr);
  const auto& keys = Keys();
  std::array<std::uint8_t, 8192> buffer{};
  std::size_t i = 0;
  for (auto _ : state) {
    sqlite3_bind_int(stmt, 1, keys[i++ & 4095]);
    int length = 0;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      length = sqlite3_column_bytes(stmt, 0);
      std::memcpy(buffer.data(), sqlite3_column_blob(stmt, 0), static_cast<std::size_t>(length));
    }
    sqlite3_reset(stmt);
    benchmark::DoNotOptimize(length);
    benchmark::DoNotOptimize(buffer);
  }
  sqlite3_finalize(stmt);
  sqlite3_close_v2(db);
}
BENCHMARK(BM_RawSqliteKeyLookup);

std::filesystem::path SampleDir() {
  if (const char* dir = std::getenv("MIREL_SAMPLE_DIR")) return dir;
  return std::filesystem::current_path() / "tools/tablebuilder/sample";
}

void BM_PreloadSampleDataSet(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Off);
  tablebuilder::TableBuilder builder;
  tablebuilder::FixtureTables files;
  std::string error;
  if (!builder.AddSourceDirectory(SampleDir(), &error) ||
      !builder.Write(files.Dir(), tablebuilder::BuildOptions{.allFiles = true}, &error)) {
    state.SkipWithError(("sample data set: " + error).c_str());
    return;
  }
  // The lookup table of the other benchmarks stays open meanwhile; this one
  // measures its own GameDB start and stop over the sample files.
  const bool wasOpen = GameDB::IsInit;
  GameDB::Cleanup(false);
  const std::string dir = files.Dir().string();
  DataHost::InstallAssetBundlePath = [dir] { return dir; };
  for (auto _ : state) {
    GameDB::Initialize(true);
    GameDB::Cleanup(true);
  }
  DataHost::Reset();
  if (wasOpen) {
    DataHost::InstallAssetBundlePath = [d = EmotionTable::Get().File().parent_path().string()] { return d; };
    GameDB::Initialize(false);
  }
}
BENCHMARK(BM_PreloadSampleDataSet)->Unit(benchmark::kMillisecond);

}  // namespace
