#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/gamedatastorage/FindCache.h"
#include "data/gamedatastorage/GameDataStorage.h"
#include "data/gamedatastorage/KeyedRecords.h"
#include "data/gamedatastorage/StorageFile.h"
#include "data/gamedatastorage/StorageQuery.h"
#include "engine/core/Log.h"

namespace gds {
namespace {

constexpr const char* kTag = "GameDataStorage";

struct Connection {
  sqlite3* db = nullptr;
  std::string path;
  std::vector<sqlite3_stmt*> statements;  // by QuerySpec::id
  std::vector<bool> failed;               // prepared once without success
  // The answers of the single-row queries, by QuerySpec::id.
  std::vector<std::unique_ptr<FindCache>> finds;
  // The row readers of the queries by row id, by QuerySpec::id; looked for
  // once per query (a query whose table is not keyed by row id keeps none).
  std::vector<std::unique_ptr<KeyedRecords>> keyed;
  std::vector<bool> keyedChecked;

  ~Connection() {
    keyed.clear();  // their handles go before the file closes
    for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
    sqlite3_close_v2(db);
  }
};

struct Cursor {
  bool open = false;
  std::vector<std::uint8_t> bytes;
  std::vector<std::size_t> ends;  // end offset of each record in `bytes`
  std::size_t next = 0;

  void Reset() {
    open = false;
    bytes.clear();
    ends.clear();
    next = 0;
  }
};

struct State {
  bool initialized = false;
  // Handle h lives at index h - 1; closed slots stay empty, so a handle is
  // never issued twice and a stale one finds nothing.
  std::vector<std::unique_ptr<Connection>> connections;
  Cursor cursor;
  int nextSpecId = 0;
};

State& S() {
  static State state;
  return state;
}

Connection* Lookup(std::int64_t handle) {
  State& s = S();
  if (!s.initialized || handle <= 0 || handle > static_cast<std::int64_t>(s.connections.size())) return nullptr;
  return s.connections[static_cast<std::size_t>(handle - 1)].get();
}

sqlite3_stmt* Statement(Connection& c, QuerySpec& query) {
  State& s = S();
  if (query.id < 0) query.id = s.nextSpecId++;
  const auto id = static_cast<std::size_t>(query.id);
  if (id >= c.statements.size()) {
    c.statements.resize(id + 1, nullptr);
    c.failed.resize(id + 1, false);
  }
  if (c.statements[id]) return c.statements[id];
  if (c.failed[id]) return nullptr;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(c.db, query.sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    engine::Log::Warning(kTag, "table {} cannot be read in {}: {}", query.table, c.path, sqlite3_errmsg(c.db));
    sqlite3_finalize(stmt);
    c.failed[id] = true;
    return nullptr;
  }
  c.statements[id] = stmt;
  return stmt;
}

sqlite3_stmt* Bind(sqlite3_stmt* stmt, const Params& params) {
  for (int i = 0; i < params.Size(); ++i) {
    const Params::Value& v = params.At(i);
    switch (v.kind) {
      case Params::Value::Kind::Int: sqlite3_bind_int64(stmt, i + 1, v.i); break;
      case Params::Value::Kind::Text: sqlite3_bind_text(stmt, i + 1, v.text, -1, SQLITE_STATIC); break;
      case Params::Value::Kind::Null: sqlite3_bind_null(stmt, i + 1); break;
    }
  }
  return stmt;
}

// The statement with the values bound, ready to step; null when the query
// finds nothing without asking the file.
sqlite3_stmt* Prepare(std::int64_t handle, QuerySpec& query, const Params& params) {
  if (params.Refused()) return nullptr;
  Connection* c = Lookup(handle);
  if (!c) return nullptr;
  sqlite3_stmt* stmt = Statement(*c, query);
  return stmt ? Bind(stmt, params) : nullptr;
}

void Finish(sqlite3_stmt* stmt, const Params& params) {
  sqlite3_reset(stmt);
  // Bound texts point at the caller's memory; numbers are SQLite's own copies
  // and are bound again by the next use.
  for (int i = 0; i < params.Size(); ++i) {
    if (params.At(i).kind == Params::Value::Kind::Text) {
      sqlite3_clear_bindings(stmt);
      return;
    }
  }
}

// The rows of a query's table (0 when they cannot be counted). The table
// names are the generated queries' own.
std::size_t TableRows(Connection& c, const QuerySpec& query) {
  const std::string table = query.table;
  if (table.find('"') != std::string::npos) return 0;
  const std::string sql = "SELECT count(*) FROM \"" + table + "\"";
  sqlite3_stmt* stmt = nullptr;
  std::size_t rows = 0;
  if (sqlite3_prepare_v2(c.db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    const sqlite3_int64 n = sqlite3_column_int64(stmt, 0);
    rows = n > 0 ? static_cast<std::size_t>(n) : 0;
  }
  sqlite3_finalize(stmt);
  return rows;
}

// The answer cache of a single-row query on the connection, sized from its
// table when first asked for.
FindCache& FindsOf(Connection& c, const QuerySpec& query) {
  const auto id = static_cast<std::size_t>(query.id);
  if (id >= c.finds.size()) c.finds.resize(id + 1);
  if (!c.finds[id]) c.finds[id] = std::make_unique<FindCache>(TableRows(c, query));
  return *c.finds[id];
}

// The row reader of a query by row id with its key bound; null for any
// other query, or where the file keeps its rows under another id.
KeyedRecords* KeyedOf(Connection& c, const QuerySpec& query, const Params& params) {
  if (!query.rowKey || params.Size() != 1 || params.At(0).kind != Params::Value::Kind::Int) return nullptr;
  const auto id = static_cast<std::size_t>(query.id);
  if (id >= c.keyed.size()) {
    c.keyed.resize(id + 1);
    c.keyedChecked.resize(id + 1, false);
  }
  if (!c.keyedChecked[id]) {
    c.keyedChecked[id] = true;
    if (KeyedRecords::IsRowId(c.db, query.table, query.rowKey)) {
      c.keyed[id] = std::make_unique<KeyedRecords>(c.db, query.table);
    }
  }
  return c.keyed[id].get();
}

// Whether a record of `size` bytes fits the caller's buffer (an error
// logged where it does not).
bool Fits(const QuerySpec& query, std::int64_t size, std::int64_t max) {
  if (size <= max) return true;
  engine::Log::Error(kTag, "a {} record of {} bytes does not fit the buffer of {}", query.table, size, max);
  return false;
}

// A lookup by row id: the record goes from the file into `out`, and is kept
// from there.
std::int32_t FindByKey(KeyedRecords& rows, FindCache& finds, const std::string& key, const QuerySpec& query,
                       std::int64_t rowId, std::uint8_t* out, std::int64_t max) {
  const std::int64_t size = rows.Seek(rowId);
  if (size <= 0) {
    finds.Put(key, {});
    return 0;
  }
  if (!Fits(query, size, max)) return 0;
  if (!rows.Read(out, size)) return 0;
  const std::span<const std::uint8_t> record{out, static_cast<std::size_t>(size)};
  finds.Put(key, record);
  return static_cast<std::int32_t>(size);
}

std::int32_t CopyOut(const QuerySpec& query, std::span<const std::uint8_t> record, std::uint8_t* out,
                     std::int64_t max) {
  if (record.empty()) return 0;
  if (!Fits(query, static_cast<std::int64_t>(record.size()), max)) return 0;
  std::memcpy(out, record.data(), record.size());
  return static_cast<std::int32_t>(record.size());
}

}  // namespace

std::int32_t Storage::Initialize() {
  const int rc = sqlite3_initialize();
  if (rc != SQLITE_OK) return 1000 + rc;
  S().initialized = true;
  return 1;
}

std::int64_t Storage::Open(const char* path) {
  State& s = S();
  if (!s.initialized || !path || !*path) return 0;
  sqlite3* db = StorageFile::Open(path);
  if (!db) return 0;
  auto c = std::make_unique<Connection>();
  c->db = db;
  c->path = path;
  s.connections.push_back(std::move(c));
  return static_cast<std::int64_t>(s.connections.size());
}

void Storage::Close(std::int64_t handle) {
  if (!Lookup(handle)) return;
  S().connections[static_cast<std::size_t>(handle - 1)].reset();
}

std::int32_t Storage::Cleanup() {
  State& s = S();
  s.cursor.Reset();
  for (auto& c : s.connections) c.reset();
  s.initialized = false;
  return 1;
}

std::int32_t Storage::UsingMemory() {
  sqlite3_int64 used = sqlite3_memory_used() + static_cast<sqlite3_int64>(S().cursor.bytes.capacity());
  for (const auto& c : S().connections) {
    if (!c) continue;
    for (const auto& finds : c->finds) used += finds ? static_cast<sqlite3_int64>(finds->Bytes()) : 0;
  }
  return used > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                         : static_cast<std::int32_t>(used);
}

// Answered from the connection's cache when the same values were asked
// before; else from the file, and the answer kept.
std::int32_t Storage::Find(std::int64_t handle, QuerySpec& query, const Params& params, std::uint8_t* out,
                           std::int64_t max) {
  if (!out || max <= 0 || params.Refused()) return 0;
  Connection* c = Lookup(handle);
  sqlite3_stmt* stmt = c ? Statement(*c, query) : nullptr;
  if (!stmt) return 0;
  FindCache& finds = FindsOf(*c, query);
  const std::string key = FindCache::KeyOf(params);
  if (const auto kept = finds.Get(key)) return CopyOut(query, *kept, out, max);
  if (KeyedRecords* rows = KeyedOf(*c, query, params)) return FindByKey(*rows, finds, key, query, params.At(0).i, out, max);
  Bind(stmt, params);
  // The row's bytes go from SQLite's own buffer into the kept answer once;
  // the caller's copy is made from there.
  std::span<const std::uint8_t> record;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, 0));
    const int size = sqlite3_column_bytes(stmt, 0);
    if (size > 0) record = {blob, static_cast<std::size_t>(size)};
  }
  const auto kept = finds.Put(key, record);
  const std::int32_t n = CopyOut(query, kept ? *kept : record, out, max);
  Finish(stmt, params);
  return n;
}

std::int32_t Storage::Begin(std::int64_t handle, QuerySpec& query, const Params& params) {
  Cursor& cursor = S().cursor;
  cursor.Reset();
  cursor.open = true;
  sqlite3_stmt* stmt = Prepare(handle, query, params);
  if (!stmt) return 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, 0));
    const int size = sqlite3_column_bytes(stmt, 0);
    if (size <= 0) continue;
    cursor.bytes.insert(cursor.bytes.end(), blob, blob + size);
    cursor.ends.push_back(cursor.bytes.size());
  }
  Finish(stmt, params);
  return static_cast<std::int32_t>(cursor.ends.size());
}

std::int32_t Storage::Number(std::int64_t handle, QuerySpec& query, const Params& params) {
  sqlite3_stmt* stmt = Prepare(handle, query, params);
  if (!stmt) return 0;
  std::int32_t value = 0;
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
    value = static_cast<std::int32_t>(sqlite3_column_int64(stmt, 0));
  }
  Finish(stmt, params);
  return value;
}

std::int32_t Storage::Next(std::uint8_t* out, std::int32_t max) {
  Cursor& cursor = S().cursor;
  if (!cursor.open || cursor.next >= cursor.ends.size() || !out || max <= 0) return 0;
  const std::size_t begin = cursor.next == 0 ? 0 : cursor.ends[cursor.next - 1];
  const std::size_t size = cursor.ends[cursor.next] - begin;
  if (size > static_cast<std::size_t>(max)) {
    engine::Log::Error(kTag, "a record of {} bytes does not fit the buffer of {}; the cursor ends there", size, max);
    cursor.next = cursor.ends.size();
    return 0;
  }
  std::memcpy(out, cursor.bytes.data() + begin, size);
  ++cursor.next;
  return static_cast<std::int32_t>(size);
}

void Storage::End() { S().cursor.Reset(); }

}  // namespace gds

extern "C" {

int32_t InitializeDataStorages(void) { return gds::Storage::Initialize(); }
int64_t OpenDataStroage(const char* filename) { return gds::Storage::Open(filename); }
void CloseDataStorage(int64_t Handle) { gds::Storage::Close(Handle); }
int32_t CleanupDataStorages(void) { return gds::Storage::Cleanup(); }
int32_t GetUsingMemory(void) { return gds::Storage::UsingMemory(); }
int32_t GetQueryResult(uint8_t* result, int32_t max_result_buffer_size) {
  return gds::Storage::Next(result, max_result_buffer_size);
}
void EndQuery(void) { gds::Storage::End(); }

}  // extern "C"
