// Static data: a key lookup through GameDB on a table of 100,000 rows beside
// a raw prepared SQLite statement on the same file, opened the same way
// (gds::StorageFile) and running the same SQL. Both sides decode the row's
// record and check that the key was found.
//   BM_KeyLookup/First/...: each key of the table asked once, in a
//     scattered order, on a table freshly opened (what a screen opening
//     pays); once every key was asked, both sides open their table again
//     outside the timing. Both read the same file and decode the same row;
//     the raw side steps the generated statement, GameDB reads the row by
//     its row id (the table's integer key) and keeps the answer;
//   BM_KeyLookup/CachedHot64/...: 64 keys asked for again and again: GameDB
//     answers them from the answers it keeps for the open file, the raw
//     statement asks SQLite every time;
//   BM_KeyLookup/CachedScattered4096/...: the same with 4,096 keys spread
//     over the whole table.
// And the start-up preload over the sample data set of every table
// (tools/tablebuilder/sample, found from the working folder or
// $MIREL_SAMPLE_DIR).

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "data/gamedatastorage/StorageFile.h"
#include "data/store/GameDB.h"
#include "data/store/RecordReader.h"
#include "data/tables/GameEmotionData.h"
#include "bench/QuietLog.h"
#include "engine/core/Log.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "tools/tablebuilder/TableBuilder.h"

namespace {

constexpr int kRows = 100000;

// The keys asked for, in a fixed order: `distinct` keys spread over the
// table, repeated to fill 4,096 places.
std::vector<std::int32_t> Keys(int distinct) {
  std::vector<std::int32_t> picked(static_cast<std::size_t>(distinct));
  std::uint32_t x = 12345;
  for (auto& key : picked) {
    x = x * 1664525u + 1013904223u;
    key = static_cast<std::int32_t>(x % kRows) + 1;
  }
  std::vector<std::int32_t> keys(4096);
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = picked[i % picked.size()];
  return keys;
}

// One emotion table of 100,000 rows, opened through GameDB. Its files are
// written again when they went: the end of a client's run in this process
// (BM_ClientField) removes the process's temporary folder they live in.
class EmotionTable {
 public:
  static EmotionTable& Get() {
    static EmotionTable table;
    return table;
  }
  std::filesystem::path File() {
    WriteIfGone();
    return FileIn(*tables_);
  }
  // Points GameDB at the table, whatever another benchmark left open.
  void Open() {
    WriteIfGone();
    GameDB::Cleanup(false);
    const QuietLog quiet;
    tables_->Initialize();
  }

 private:
  EmotionTable() {
    engine::Log::SetLevel(engine::LogLevel::Off);
    rows_ = nlohmann::json::array();
    for (int i = 1; i <= kRows; ++i) {
      rows_.push_back({{"key", i},
                       {"name", "emotion_" + std::to_string(i)},
                       {"typestr01", "npc_" + std::to_string(i)},
                       {"emotionTab", i % 3 == 0 ? "motion" : "emoticon"},
                       {"iconImage", "emo_icon"},
                       {"animationName", "Emotion_Anim"},
                       {"aniLoop", i % 2}});
    }
    Write();
  }

  void WriteIfGone() {
    if (!std::filesystem::exists(FileIn(*tables_))) Write();
  }
  static std::filesystem::path FileIn(const tablebuilder::FixtureTables& tables) {
    return tables.Dir() / "emotionData2.db";
  }

  // The table's files in a fresh folder, opened once, so that the store's
  // own state outlives this table at exit, and closed again: the
  // benchmarks that follow find GameDB as they would alone.
  void Write() {
    tables_ = std::make_unique<tablebuilder::FixtureTables>();
    tablebuilder::TableBuilder builder;
    std::string error;
    if (!builder.AddTable("GameEmotionData", rows_, &error) || !builder.Write(tables_->Dir(), {}, &error)) {
      std::fprintf(stderr, "data_bench: %s\n", error.c_str());
      std::abort();
    }
    const QuietLog quiet;
    tables_->Initialize();
    GameDB::Cleanup(false);
  }

  nlohmann::json rows_;
  std::unique_ptr<tablebuilder::FixtureTables> tables_;
};

// The SQL of the generated GameEmotionData key lookup (Find_GameEmotionData).
constexpr const char* kKeySql = "SELECT record FROM \"GameEmotionData\" WHERE \"key\" = ?1 ORDER BY ord LIMIT 1";

// A raw prepared statement on the table file, opened as the store opens it.
class RawLookup {
 public:
  explicit RawLookup(const std::filesystem::path& file) : db_(gds::StorageFile::Open(file.c_str())) {
    if (db_) sqlite3_prepare_v3(db_, kKeySql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  }
  ~RawLookup() {
    sqlite3_finalize(stmt_);
    sqlite3_close_v2(db_);
  }
  RawLookup(const RawLookup&) = delete;
  RawLookup& operator=(const RawLookup&) = delete;

  bool ok() const { return stmt_ != nullptr; }

  // The row of `key`, decoded into `row`; false when there is none.
  bool Find(std::int32_t key, std::shared_ptr<GameEmotionData>& row) {
    sqlite3_bind_int(stmt_, 1, key);
    bool found = false;
    if (sqlite3_step(stmt_) == SQLITE_ROW) {
      RecordReader reader(static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, 0)),
                          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, 0)));
      GameEmotionData::Deserialize(reader, row);
      found = row != nullptr;
    }
    sqlite3_reset(stmt_);
    return found;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

template <class Lookup>
void RunLookups(benchmark::State& state, const std::vector<std::int32_t>& keys, Lookup lookup) {
  auto row = std::make_shared<GameEmotionData>();
  std::size_t i = 0;
  std::int64_t found = 0;
  for (auto _ : state) {
    const std::int32_t key = keys[i++ & 4095];
    if (lookup(key, row) && row && row->key == key) {
      ++found;
      benchmark::DoNotOptimize(row->aniLoop);
    }
  }
  if (found != state.iterations()) state.SkipWithError("a key was not found");
}

void GameDBLookups(benchmark::State& state, int distinct) {
  EmotionTable::Get().Open();
  RunLookups(state, Keys(distinct),
             [](std::int32_t key, std::shared_ptr<GameEmotionData>& row) { return GameDB::Find(key, row); });
  GameDB::Cleanup(false);  // no table of this benchmark stays open for the next
}

void RawLookups(benchmark::State& state, int distinct) {
  RawLookup raw(EmotionTable::Get().File());
  if (!raw.ok()) {
    state.SkipWithError("the table file does not open");
    return;
  }
  RunLookups(state, Keys(distinct),
             [&raw](std::int32_t key, std::shared_ptr<GameEmotionData>& row) { return raw.Find(key, row); });
}

// Every key of the table once, in a scattered order.
const std::vector<std::int32_t>& EveryKey() {
  static const std::vector<std::int32_t> keys = [] {
    std::vector<std::int32_t> out(kRows);
    std::iota(out.begin(), out.end(), 1);
    std::shuffle(out.begin(), out.end(), std::mt19937(12345));
    return out;
  }();
  return keys;
}

// Each iteration asks a key not asked since the table opened; `reopen`
// opens it again, outside the timing, once every key was asked.
template <class Lookup, class Reopen>
void RunFirstLookups(benchmark::State& state, Lookup lookup, Reopen reopen) {
  const std::vector<std::int32_t>& keys = EveryKey();
  auto row = std::make_shared<GameEmotionData>();
  std::size_t i = 0;
  std::int64_t found = 0;
  for (auto _ : state) {
    if (i == keys.size()) {
      state.PauseTiming();
      reopen();
      state.ResumeTiming();
      i = 0;
    }
    const std::int32_t key = keys[i++];
    if (lookup(key, row) && row && row->key == key) {
      ++found;
      benchmark::DoNotOptimize(row->aniLoop);
    }
  }
  if (found != state.iterations()) state.SkipWithError("a key was not found");
}

void BM_KeyLookupFirstGameDB(benchmark::State& state) {
  EmotionTable::Get().Open();
  RunFirstLookups(
      state, [](std::int32_t key, std::shared_ptr<GameEmotionData>& row) { return GameDB::Find(key, row); },
      [] { EmotionTable::Get().Open(); });
  GameDB::Cleanup(false);
}

void BM_KeyLookupFirstRaw(benchmark::State& state) {
  auto raw = std::make_unique<RawLookup>(EmotionTable::Get().File());
  if (!raw->ok()) {
    state.SkipWithError("the table file does not open");
    return;
  }
  RunFirstLookups(
      state, [&raw](std::int32_t key, std::shared_ptr<GameEmotionData>& row) { return raw->Find(key, row); },
      [&raw] {
        raw.reset();
        raw = std::make_unique<RawLookup>(EmotionTable::Get().File());
      });
}

BENCHMARK(BM_KeyLookupFirstGameDB)->Name("BM_KeyLookup/First/GameDB");
BENCHMARK(BM_KeyLookupFirstRaw)->Name("BM_KeyLookup/First/raw");
BENCHMARK_CAPTURE(GameDBLookups, CachedHot64, 64)->Name("BM_KeyLookup/CachedHot64/GameDB");
BENCHMARK_CAPTURE(RawLookups, CachedHot64, 64)->Name("BM_KeyLookup/CachedHot64/raw");
BENCHMARK_CAPTURE(GameDBLookups, CachedScattered4096, 4096)->Name("BM_KeyLookup/CachedScattered4096/GameDB");
BENCHMARK_CAPTURE(RawLookups, CachedScattered4096, 4096)->Name("BM_KeyLookup/CachedScattered4096/raw");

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
  // Its own GameDB start and stop over the sample files (the lookups open
  // their table again before they run).
  GameDB::Cleanup(false);
  const std::string dir = files.Dir().string();
  for (auto _ : state) {
    GameDB::Initialize(dir, false, true);
    GameDB::Cleanup(true);
  }
}
BENCHMARK(BM_PreloadSampleDataSet)->Unit(benchmark::kMillisecond);

}  // namespace
