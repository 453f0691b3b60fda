#pragma once

struct sqlite3;

namespace gds {

// Opens one static-data file the way the store reads it: read-only, by file
// name (never as a URI with options of its own), with SQLite's defensive
// settings, checked to be a file of this client's format without views or
// triggers. The files do not change while the client runs, so the
// connection reads in exclusive locking mode: the shared lock taken by the
// first read is kept until the file is closed, and later statements neither
// lock and unlock the file nor look for a journal or reread the pages of
// their cache. A writer is refused meanwhile.
class StorageFile {
 public:
  // The open connection, or nullptr (logged) when the file cannot be opened
  // or is refused. The caller closes it with sqlite3_close_v2.
  static sqlite3* Open(const char* path);
};

}  // namespace gds
