/*
 * Converts the bundle index between JSON text and its records. Parsing is all or nothing: the
 * lists go into a local record that is handed out only after the last check, so a caller gets a
 * whole index or an error. Indexes are kept as read; nothing here checks that they point into the
 * name list.
 */
#include "assets/BundleFileDB.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace {

// Reads through 64 bits first so that the range test comes before the narrowing: 2147483648 is
// refused instead of turning into a negative number. A float such as 1.0 is refused too.
bool Int32(const nlohmann::json& v, std::int32_t& out) {
  if (!v.is_number_integer()) return false;
  const auto n = v.get<std::int64_t>();
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(n);
  return true;
}

// An absent key succeeds and leaves `out` at its default, but a key holding null fails, because
// null is not an integer.
bool Int32Field(const nlohmann::json& object, const char* key, std::int32_t& out) {
  auto it = object.find(key);
  return it == object.end() || Int32(*it, out);
}

// A null result has two meanings, told apart by `ok`: still true means absent or JSON null, false
// means another type. The flag is never set back, so after one bad list later calls sharing it
// return null too.
const nlohmann::json* Array(const nlohmann::json& object, const char* key, bool& ok) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  if (!it->is_array()) ok = false;
  return ok ? &*it : nullptr;
}

}  // namespace

std::optional<BundleFileDB> BundleFileDB::FromJson(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<BundleFileDB> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  nlohmann::json doc;
  std::string parseError;
  if (!engine::Json::Parse(text, doc, &parseError)) return fail("bundle index is not JSON: " + parseError);
  if (!doc.is_object()) return fail("bundle index is not a JSON object");

  BundleFileDB db;
  bool ok = true;
  if (const auto* names = Array(doc, "bundleNames", ok)) {
    for (const auto& n : *names) {
      if (!n.is_string()) return fail("bundle index: a bundle name is not a text");
      db.bundleNames.push_back(n.get<std::string>());
    }
  }
  if (const auto* bundles = Array(doc, "bundles", ok)) {
    for (const auto& b : *bundles) {
      BundleDB entry;
      if (!b.is_object() || !Int32Field(b, "bundle", entry.bundle)) return fail("bundle index: bad bundle entry");
      bool depsOk = true;
      if (const auto* deps = Array(b, "dependancies", depsOk)) {
        for (const auto& d : *deps) {
          std::int32_t index = 0;
          if (!Int32(d, index)) return fail("bundle index: bad dependency index");
          entry.dependancies.push_back(index);
        }
      }
      if (!depsOk) return fail("bundle index: \"dependancies\" is not an array");
      db.bundles.push_back(std::move(entry));
    }
  }
  if (const auto* files = Array(doc, "files", ok)) {
    for (const auto& f : *files) {
      FileDB entry;
      if (!f.is_object() || !Int32Field(f, "hash", entry.hash) || !Int32Field(f, "bundle", entry.bundle)) {
        return fail("bundle index: bad file entry");
      }
      db.files.push_back(entry);
    }
  }
  // One late test covers the three top-level lists, since a wrong type only cleared the flag and
  // skipped its loop.
  if (!ok) return fail("bundle index: a list is not an array");
  return db;
}

std::optional<BundleFileDB> BundleFileDB::ReadFile(const std::filesystem::path& path, std::string* error) {
  auto text = engine::Files::ReadText(path, error);
  if (!text) return std::nullopt;
  return FromJson(*text, error);
}

std::string BundleFileDB::ToJson() const {
  nlohmann::json doc = nlohmann::json::object();
  doc["bundleNames"] = bundleNames;
  nlohmann::json list = nlohmann::json::array();
  for (const auto& b : bundles) list.push_back({{"bundle", b.bundle}, {"dependancies", b.dependancies}});
  doc["bundles"] = std::move(list);
  nlohmann::json files_ = nlohmann::json::array();
  for (const auto& f : files) files_.push_back({{"hash", f.hash}, {"bundle", f.bundle}});
  doc["files"] = std::move(files_);
  return engine::Json::Dump(doc, 1);
}
