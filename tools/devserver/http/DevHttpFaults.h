#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// Fault switches of the devserver's file serving, for the patch tests and
// the demo: each names one served file (by its last path part) and what goes
// wrong when it is asked for, for a number of answers or for good.
//
//   drop      the connection closes after half of the file
//   truncate  a complete answer (200) with only the first half of the file
//   error     the answer is 500 with a short error page
//   md5       the manifests ("patch*.json") and "gamedb_meta.txt" served
//             give the file a wrong MD5
//
// Safe to use from any thread (the site's handlers run on its own).
class DevHttpFaults {
 public:
  enum class Kind { Drop, Truncate, Error, Md5 };

  // `times` < 0: every answer.
  void Set(std::string fileName, Kind kind, int times = -1);
  void Clear();
  // Parses "kind:file" or "kind:file:times"; false with a message otherwise.
  bool Parse(std::string_view text, std::string* error = nullptr);

  // The fault for this file's next answer (counted), if any. Md5 faults are
  // not taken here; see RewriteChecksums.
  std::optional<Kind> Take(const std::string& fileName);
  // A manifest or static-data list with the MD5 of every file under an md5
  // fault replaced by a wrong one; the text unchanged when none applies.
  std::string RewriteChecksums(const std::string& fileName, std::string body);

  static std::optional<Kind> KindOf(std::string_view name);

 private:
  struct Fault {
    Kind kind;
    int times;
  };
  std::mutex mutex_;
  std::map<std::string, Fault, std::less<>> faults_;
};

}  // namespace devserver
