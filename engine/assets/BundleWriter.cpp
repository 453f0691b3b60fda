/*
 * Assets and scenes are collected in memory, then written out as one ZIP archive. Write builds the
 * manifest from the collected items, adds it and the data to a temporary file, and moves that file
 * onto the target only after the archive has closed without error. Write is const and leaves the
 * collection as it was, so it can be called again.
 */
#include "engine/assets/BundleWriter.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetNames.h"
#include "engine/assets/BundleManifest.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

constexpr time_t kEntryTime = 1577836800;  // 2020-01-01 00:00 UTC

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes, std::string* error) {
  // libzip copies nothing: keep a copy alive until zip_close through the
  // source's free flag.
  void* copy = std::malloc(bytes.empty() ? 1 : bytes.size());
  if (!copy) return Fail(error, "out of memory");
  std::copy(bytes.begin(), bytes.end(), static_cast<char*>(copy));
  // The last argument hands the copy to the source, which frees it when it is done.
  zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), 1);
  if (!source) {
    // No source was made, so the copy still belongs to this function.
    std::free(copy);
    return Fail(error, std::string("cannot add ") + name + ": " + zip_strerror(archive));
  }
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // A failed add leaves the source with the caller; freeing it frees the copy as well, so a
    // separate free here would release it twice.
    zip_source_free(source);
    return Fail(error, std::string("cannot add ") + name + ": " + zip_strerror(archive));
  }
  // A fixed time stamp: the same content makes the same bundle file, so its
  // hash and MD5 change only when the content does.
  zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
  return true;
}

}  // namespace

void BundleWriter::AddAsset(std::string name, AssetKind kind, std::string bytes) {
  // Matching ignores case because Parse refuses two names that differ only in case. A replaced
  // item keeps its place, and so its "data/" number, and the spelling of its first name.
  auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return AssetNames::Equal(i.name, name); });
  if (it != items_.end()) {
    it->kind = kind;
    it->bytes = std::move(bytes);
    return;
  }
  items_.push_back(Item{std::move(name), kind, std::move(bytes)});
}

void BundleWriter::AddTemplate(std::string name, std::string builder, std::string rootName, bool active,
                               const TemplateParams& params) {
  std::string json = TemplateJson(builder, rootName, active, params);
  AddAsset(std::move(name), AssetKind::Template, std::move(json));
}

void BundleWriter::AddScene(std::string scene) {
  if (std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) scenes_.push_back(std::move(scene));
}

std::string BundleWriter::TemplateJson(std::string_view builder, std::string_view rootName, bool active,
                                       const TemplateParams& params) {
  nlohmann::json doc = {{"builder", builder}, {"active", active}};
  if (!rootName.empty()) doc["name"] = rootName;
  if (!params.empty()) {
    // The JSON object sorts its keys, so the order in which params are walked does not change the
    // bytes.
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [key, value] : params) p[key] = value;
    doc["params"] = std::move(p);
  }
  return Json::Dump(doc);
}

bool BundleWriter::Write(const std::filesystem::path& path, std::string* error) const {
  BundleManifest manifest;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Entries are named by position, as "data/0", "data/1" and so on, so an asset's name never has
    // to be a valid archive path.
    manifest.assets.push_back({items_[i].name, items_[i].kind, "data/" + std::to_string(i)});
  }
  for (const auto& scene : scenes_) manifest.scenes.push_back({"Assets/Scenes/" + scene + ".scene", scene});

  if (!path.parent_path().empty() && !Files::MakeDirs(path.parent_path(), error)) return false;
  // The temporary file sits beside the target, so the final move stays within one directory.
  const std::filesystem::path temp = path.string() + ".writing";
  Files::Delete(temp);
  int code = 0;
  zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    // With no archive to ask, the message comes from the code. It is copied into why before
    // zip_error_fini releases the error's own text.
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string why = std::string("cannot create ") + temp.string() + ": " + zip_error_strerror(&e);
    zip_error_fini(&e);
    return Fail(error, why);
  }
  bool ok = AddEntry(archive, std::string(BundleManifest::kEntryName), manifest.ToJson(), error);
  for (std::size_t i = 0; ok && i < items_.size(); ++i) {
    ok = AddEntry(archive, manifest.assets[i].file, items_[i].bytes, error);
  }
  if (!ok) {
    // Discarding closes the archive without writing the entries added so far.
    zip_discard(archive);
    Files::Delete(temp);
    return false;
  }
  // libzip does the real writing here, so a full disk shows up now and not in AddEntry. After a
  // failed close the archive is still open: its message is read first, then it is discarded.
  if (zip_close(archive) != 0) {
    std::string why = std::string("cannot write ") + temp.string() + ": " + zip_strerror(archive);
    zip_discard(archive);
    Files::Delete(temp);
    return Fail(error, why);
  }
  if (!Files::Move(temp, path, error)) {
    Files::Delete(temp);
    return false;
  }
  return true;
}

}  // namespace engine
