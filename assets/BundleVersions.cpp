/*
 * Reads a patch manifest into records, looks entries up in it and writes it back as JSON. Reading
 * fills a local manifest while checking each field's kind and each entry's name, and the first bad
 * value ends the parse, so a caller never gets a partly read manifest. The written keys are the
 * ones the reader looks for, so both sides must change together.
 */
#include "assets/BundleVersions.h"

#include <nlohmann/json.hpp>

#include "assets/BundleFileNames.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace {

// False means a wrong type only; a missing key or a null succeeds and leaves `out` untouched,
// which keeps the member's default.
bool TextField(const nlohmann::json& object, const char* key, std::string& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool SizeField(const nlohmann::json& object, const char* key, std::int64_t& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_number_integer()) return false;
  out = it->get<std::int64_t>();
  // The value is stored before the sign test, so after a failure `out` can hold a negative number;
  // FromJson then drops the whole record.
  return out >= 0;
}

}  // namespace

const BundleVersion* BundleVersions::FindVersionByBundleName(std::string_view bundleName) const {
  for (const auto& v : versions) {
    // The pointer aims into `versions`, so it can dangle once that vector changes or the manifest
    // is destroyed.
    if (v.bundleName == bundleName) return &v;
  }
  return nullptr;
}

std::string BundleVersions::GetRevision() const {
  const std::size_t first = version.find('-');
  if (first == std::string::npos) return {};
  const std::size_t second = version.find('-', first + 1);
  // With "1-22-3" the dashes are at 1 and 4, so the field starts at 2 and is 4 - 1 - 1 = 2
  // characters long. Without a second dash it runs to the end.
  return version.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::optional<BundleVersions> BundleVersions::FromJson(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<BundleVersions> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  nlohmann::json doc;
  std::string parseError;
  if (!engine::Json::Parse(text, doc, &parseError)) return fail("manifest is not JSON: " + parseError);
  if (!doc.is_object()) return fail("manifest is not a JSON object");
  BundleVersions m;
  if (!TextField(doc, "version", m.version) ||
      !TextField(doc, "all_package_compressed_md5", m.all_package_compressed_md5) ||
      !SizeField(doc, "all_package_file_size", m.all_package_file_size)) {
    return fail("manifest: bad header field");
  }
  auto list = doc.find("versions");
  if (list != doc.end() && !list->is_null()) {
    if (!list->is_array()) return fail("manifest: \"versions\" is not an array");
    for (const auto& item : *list) {
      BundleVersion v;
      if (!item.is_object() || !TextField(item, "bundleName", v.bundleName) || !TextField(item, "hash", v.hash) ||
          !TextField(item, "md5", v.md5) || !TextField(item, "comp_md5", v.comp_md5) ||
          !SizeField(item, "volume", v.volume) || !SizeField(item, "comp_volume", v.comp_volume)) {
        return fail("manifest: bad entry");
      }
      // TextField lets a missing name through as empty text, and the empty name is refused here,
      // so `bundleName` is in effect required.
      if (!BundleFileNames::IsSafe(v.bundleName)) {
        return fail("manifest: unsafe bundle name \"" + v.bundleName + "\"");
      }
      m.versions.push_back(std::move(v));
    }
  }
  return m;
}

std::optional<BundleVersions> BundleVersions::ReadFile(const std::filesystem::path& path, std::string* error) {
  auto text = engine::Files::ReadText(path, error);
  if (!text) return std::nullopt;
  return FromJson(*text, error);
}

std::string BundleVersions::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& v : versions) {
    list.push_back({{"bundleName", v.bundleName},
                    {"hash", v.hash},
                    {"md5", v.md5},
                    {"comp_md5", v.comp_md5},
                    {"volume", v.volume},
                    {"comp_volume", v.comp_volume}});
  }
  nlohmann::json doc = {{"version", version},
                        {"all_package_compressed_md5", all_package_compressed_md5},
                        {"all_package_file_size", all_package_file_size},
                        {"versions", std::move(list)}};
  return engine::Json::Dump(doc, 1);
}
