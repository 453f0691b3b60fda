/*
 * Builds one SQLite file under a temporary name and renames it once complete. Open starts a single
 * transaction that stays open across AddTable and Insert until Finish commits it, so the calls
 * must come in that order. Prepared INSERT statements are kept per class name, and that map also
 * tells which tables already exist. Errors come back as false plus a text, and destroying a writer
 * that is still open discards the temporary file.
 */
#include "tools/tablebuilder/StoreFileWriter.h"

#include <sqlite3.h>

#include <map>

namespace tablebuilder {

namespace {

bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

struct StoreFileWriter::Impl {
  sqlite3* db = nullptr;
  std::filesystem::path path;
  std::filesystem::path temp;
  std::map<std::string, sqlite3_stmt*> inserts;

  ~Impl() { Close(); }

  void Close() {
    // The statements are finalized before the connection is closed, since they belong to it.
    // Closing while the transaction is open rolls it back. A second call finds nothing left to do.
    for (auto& [name, stmt] : inserts) sqlite3_finalize(stmt);
    inserts.clear();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  bool Exec(const std::string& sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      // SQLite allocates the message, so the text is copied before sqlite3_free releases it.
      const std::string text = message ? message : "unknown error";
      sqlite3_free(message);
      return Fail(error, path.filename().string() + ": " + text);
    }
    return true;
  }
};

StoreFileWriter::StoreFileWriter() : impl_(std::make_unique<Impl>()) {}

StoreFileWriter::~StoreFileWriter() {
  // A null db means Open was never called or Finish has already closed the file, so there is
  // nothing to discard.
  if (impl_ && impl_->db) {
    impl_->Close();
    std::error_code ec;
    std::filesystem::remove(impl_->temp, ec);
  }
}

bool StoreFileWriter::Open(const std::filesystem::path& path, std::string* error) {
  impl_->path = path;
  impl_->temp = path;
  impl_->temp += ".building";
  std::error_code ec;
  // Clears what an interrupted run may have left, as CREATE TABLE _meta would fail on an old file.
  std::filesystem::remove(impl_->temp, ec);
  if (sqlite3_open_v2(impl_->temp.c_str(), &impl_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    return Fail(error, "cannot create " + impl_->temp.string());
  }
  return impl_->Exec("PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF; BEGIN;"
                     "CREATE TABLE _meta (name TEXT PRIMARY KEY, value TEXT);"
                     "INSERT INTO _meta VALUES ('format', '" + std::string(kFormat) + "');",
                     error);
}

bool StoreFileWriter::AddTable(const tablecodec::TableCodec& table, std::string* error) {
  // Running createSql twice would fail, so a known class returns early.
  if (impl_->inserts.count(table.className)) return true;
  if (!impl_->Exec(table.createSql, error)) return false;
  std::string sql = "INSERT INTO \"" + table.className + "\" (ord, record";
  std::string values = "?, ?";
  for (const std::string& c : table.columns) {
    sql += ", \"" + c + "\"";
    values += ", ?";
  }
  // With columns a and b the statement ends in (ord, record, "a", "b") VALUES (?, ?, ?, ?).
  sql += ") VALUES (" + values + ")";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(impl_->db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return Fail(error, table.className + ": " + sqlite3_errmsg(impl_->db));
  }
  impl_->inserts[table.className] = stmt;
  return true;
}

bool StoreFileWriter::Insert(const tablecodec::TableCodec& table, std::int64_t ord,
                             const std::vector<std::uint8_t>& record,
                             const std::vector<tablecodec::ColumnValue>& columns, std::string* error) {
  const auto it = impl_->inserts.find(table.className);
  if (it == impl_->inserts.end() && !AddTable(table, error)) return false;
  sqlite3_stmt* stmt = impl_->inserts[table.className];
  sqlite3_bind_int64(stmt, 1, ord);
  sqlite3_bind_blob(stmt, 2, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // SQLite numbers parameters from 1; ord and record take 1 and 2, so columns[0] binds to 3.
    const int index = static_cast<int>(i) + 3;
    const auto& v = columns[i];
    if (const auto* n = std::get_if<std::int64_t>(&v)) {
      sqlite3_bind_int64(stmt, index, *n);
    } else if (const auto* d = std::get_if<double>(&v)) {
      sqlite3_bind_double(stmt, index, *d);
    } else if (const auto* s = std::get_if<std::string>(&v)) {
      sqlite3_bind_text(stmt, index, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_null(stmt, index);
    }
  }
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  // sqlite3_reset keeps the bound values, so they are cleared separately before the statement
  // serves the next row.
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE) {
    // The extended code is needed because the plain one is the same SQLITE_CONSTRAINT for other
    // broken constraints too.
    const int why = sqlite3_extended_errcode(impl_->db);
    // An integer key is the table's primary key; other keys have a unique index.
    const bool repeated = why == SQLITE_CONSTRAINT_UNIQUE || why == SQLITE_CONSTRAINT_PRIMARYKEY;
    return Fail(error, table.className + ": " +
                           (repeated ? std::string("a second row with the same key") : sqlite3_errmsg(impl_->db)));
  }
  return true;
}

bool StoreFileWriter::Finish(std::string* error) {
  if (!impl_->Exec("COMMIT;", error)) return false;
  // Closing sets db to null, so the destructor no longer removes anything after this point.
  impl_->Close();
  std::error_code ec;
  std::filesystem::rename(impl_->temp, impl_->path, ec);
  if (ec) return Fail(error, "cannot move " + impl_->temp.string() + " into place: " + ec.message());
  return true;
}

}  // namespace tablebuilder
