/*
 * Keeps at most one fault per file name and applies it in two ways. Drop, truncate and error
 * faults are handed out by Take, which uses up their count; md5 faults stay in the map and act
 * through RewriteChecksums on the lists that name the file. Parse turns a command line switch into
 * a call of Set. The map is touched only under the mutex, since requests and tests may come from
 * different threads.
 */
#include "tools/devserver/http/DevHttpFaults.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace devserver {
namespace {

constexpr std::string_view kTag = "devserver-http";
constexpr const char* kWrongMd5 = "00000000000000000000000000000000";

}  // namespace

std::optional<DevHttpFaults::Kind> DevHttpFaults::KindOf(std::string_view name) {
  if (name == "drop") return Kind::Drop;
  if (name == "truncate") return Kind::Truncate;
  if (name == "error") return Kind::Error;
  if (name == "md5") return Kind::Md5;
  return std::nullopt;
}

// Zero times removes the file's fault, and a second call for the same file replaces both kind and
// count.
void DevHttpFaults::Set(std::string fileName, Kind kind, int times) {
  std::lock_guard lock(mutex_);
  if (times == 0) {
    faults_.erase(fileName);
  } else {
    faults_[std::move(fileName)] = Fault{kind, times};
  }
}

void DevHttpFaults::Clear() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

bool DevHttpFaults::Parse(std::string_view text, std::string* error) {
  const auto fail = [&](std::string why) {
    if (error) *error = "--fault " + std::string(text) + ": " + why;
    return false;
  };
  const std::size_t first = text.find(':');
  if (first == std::string_view::npos) return fail("expected kind:file[:times]");
  const auto kind = KindOf(text.substr(0, first));
  if (!kind) return fail("unknown kind (drop, truncate, error, md5)");
  std::string_view rest = text.substr(first + 1);
  // Without a count the fault stays for good, as any negative number does.
  int times = -1;
  if (const std::size_t second = rest.find(':'); second != std::string_view::npos) {
    try {
      std::size_t used = 0;
      times = std::stoi(std::string(rest.substr(second + 1)), &used);
      // stoi accepts trailing characters, so the length it used is compared with the text behind
      // the colon: in "a.zip:2x" it uses 1 of 2 characters and the switch is refused.
      if (used != rest.size() - second - 1 || times <= 0) return fail("times must be a positive number");
    } catch (const std::exception&) {
      return fail("times must be a positive number");
    }
    rest = rest.substr(0, second);
  }
  // Faults are looked up by the last part of a path, so a name with a slash could never match.
  if (rest.empty() || rest.find('/') != std::string_view::npos) return fail("expected a file name");
  Set(std::string(rest), *kind, times);
  return true;
}

std::optional<DevHttpFaults::Kind> DevHttpFaults::Take(const std::string& fileName) {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(fileName);
  if (it == faults_.end() || it->second.kind == Kind::Md5) return std::nullopt;
  // Copied out first, because the erase below ends the entry's life.
  const Kind kind = it->second.kind;
  // A count of 2 goes to 1 and then to 0, where the entry is erased; a negative count is never
  // changed.
  if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
  engine::Log::Info(kTag, "fault on {}", fileName);
  return kind;
}

std::string DevHttpFaults::RewriteChecksums(const std::string& fileName, std::string body) {
  std::lock_guard lock(mutex_);
  // Reads the map without locking, so it may be called only while this method holds the mutex,
  // which is not recursive.
  const auto wrong = [&](const std::string& name) {
    auto it = faults_.find(name);
    return it != faults_.end() && it->second.kind == Kind::Md5;
  };
  if (fileName == "gamedb_meta.txt") {
    std::string out;
    std::size_t start = 0;
    // Rebuilds the list line by line, "name:md5" each. A line without a colon or without an md5
    // fault is copied as it is, and a final newline is written only if the body had one.
    while (start < body.size()) {
      std::size_t end = body.find('\n', start);
      if (end == std::string::npos) end = body.size();
      std::string line = body.substr(start, end - start);
      const std::size_t colon = line.find(':');
      if (colon != std::string::npos && wrong(line.substr(0, colon))) line = line.substr(0, colon + 1) + kWrongMd5;
      out += line;
      if (end < body.size()) out += '\n';
      start = end + 1;
    }
    return out;
  }
  if (!fileName.starts_with("patch") || !fileName.ends_with(".json")) return body;
  // Parsing without exceptions gives a discarded value for bad JSON; that is no object, so the
  // next check returns the body untouched.
  nlohmann::json manifest = nlohmann::json::parse(body, nullptr, false);
  if (!manifest.is_object() || !manifest.contains("versions") || !manifest["versions"].is_array()) return body;
  bool changed = false;
  for (auto& entry : manifest["versions"]) {
    if (entry.is_object() && entry.value("bundleName", std::string()) != "" && wrong(entry["bundleName"])) {
      entry["md5"] = kWrongMd5;
      changed = true;
    }
  }
  // Dumping drops the original spacing and sorts the keys, so a manifest is written anew only when
  // an entry changed.
  return changed ? manifest.dump() : body;
}

}  // namespace devserver
