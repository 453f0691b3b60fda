/*
 * Packs assets and scenes into bundle files, with optional zip archives, and writes a JSON index
 * and a JSON manifest beside them. Bundles are collected first, through AddBundle and the chained
 * content methods or from a JSON description read by FromDescription. Pack then numbers the
 * bundles, writes and describes each one, and writes the index and last the manifest, because each
 * of these needs results of the step before. Failed checks come back as false or an empty
 * optional, with the reason put in the caller's error string if one was given.
 */
#include "tools/bundlepacker/BundlePacker.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "assets/AssetLoaderImpl.h"
#include "assets/BundleFileNames.h"
#include "assets/MirelBundleDB.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/io/Json.h"
#include "engine/nav/NavGeometry.h"
#include "tools/bundlepacker/IconSetReader.h"
#include "tools/navbuilder/NavMeshBuilder.h"

namespace {

namespace fs = std::filesystem;

// Always returns false, so that a caller can set the message and leave in one statement. A null
// error just drops the message.
bool BundlePackerFail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

// Turns a JSON value into one text, so that long texts can be written as a list of lines: ["a",
// "b"] becomes "a\nb". An empty array gives an empty text, while a number, an object or an array
// with a non-string element gives nullopt.
std::optional<std::string> BundlePacker::ParamText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_array()) return std::nullopt;
  std::string text;
  for (const nlohmann::json& line : value) {
    if (!line.is_string()) return std::nullopt;
    if (!text.empty()) text += '\n';
    text += line.get<std::string>();
  }
  return text;
}

BundlePacker::BundleContent& BundlePacker::BundleContent::Asset(std::string path, engine::AssetKind kind,
                                                                std::string bytes) {
  assets.push_back({std::move(path), kind, std::move(bytes)});
  return *this;
}

// A template is stored as an ordinary asset whose bytes are the JSON from TemplateJson, so Pack
// needs no separate path for it.
BundlePacker::BundleContent& BundlePacker::BundleContent::Template(std::string path, std::string builder,
                                                                   std::string rootName,
                                                                   engine::TemplateParams params, bool active) {
  std::string json = engine::BundleWriter::TemplateJson(builder, rootName, active, params);
  assets.push_back({std::move(path), engine::AssetKind::Template, std::move(json)});
  return *this;
}

// Keeps just the name; Pack derives the address and hands the name to the writer.
BundlePacker::BundleContent& BundlePacker::BundleContent::Scene(std::string name) {
  scenes.push_back(std::move(name));
  return *this;
}

// The name is not looked up here but in Pack, so a bundle may depend on one that is added later.
BundlePacker::BundleContent& BundlePacker::BundleContent::DependsOn(std::string bundle) {
  dependencies.push_back(std::move(bundle));
  return *this;
}

// The tag becomes part of the index and manifest file names, hence the lower case: "Win" leads to
// "filedb.win.json" and "patch.win.json".
BundlePacker::BundlePacker(std::string platformTag, std::string version)
    : platform_(engine::AssetNames::Lower(platformTag)), version_(std::move(version)) {}

// The reference points into bundles_. FromDescription finishes one bundle through it before adding
// the next, and so does not rely on it outliving another push_back.
BundlePacker::BundleContent& BundlePacker::AddBundle(std::string name) {
  bundles_.push_back(BundleContent{});
  bundles_.back().name = std::move(name);
  return bundles_.back();
}

bool BundlePacker::WriteArchive(const fs::path& file, std::string_view entryName, const fs::path& archive,
                                std::string* error) {
  return WriteArchive({{file, std::string(entryName)}}, archive, error);
}

bool BundlePacker::WriteArchive(const std::vector<std::pair<fs::path, std::string>>& files, const fs::path& archive,
                                std::string* error) {
  // A bare file name has an empty parent path, and there is no directory to make then.
  if (!archive.parent_path().empty() && !engine::Files::MakeDirs(archive.parent_path(), error)) return false;
  engine::Files::Delete(archive);
  int code = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) return BundlePackerFail(error, "cannot create " + archive.string());
  for (const auto& [file, entryName] : files) {
    // Start 0 and length -1 stand for the whole file. libzip reads the data only in zip_close, so
    // the input files must stay in place and unchanged until then.
    zip_source_t* source = zip_source_file(z, file.c_str(), 0, -1);
    const zip_int64_t index =
        source ? zip_file_add(z, entryName.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    // zip_file_add takes over the source only when it succeeds; after a failure it still belongs
    // to this code and has to be freed. The message is built first because zip_strerror's text
    // belongs to the archive, which zip_discard destroys.
    if (index < 0) {
      std::string why = "cannot add " + file.string() + ": " + zip_strerror(z);
      if (source) zip_source_free(source);
      zip_discard(z);
      return BundlePackerFail(error, why);
    }
    // A fixed time stamp, so that the same files always make the same archive.
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), 1577836800, 0);
  }
  // A failed zip_close leaves the handle open, so it must still be discarded, after its error text
  // has been copied.
  if (zip_close(z) != 0) {
    std::string why = "cannot write " + archive.string() + ": " + zip_strerror(z);
    zip_discard(z);
    return BundlePackerFail(error, why);
  }
  return true;
}

// Fills one manifest entry: md5 and volume describe the file itself, comp_md5 and comp_volume the
// form it is shipped in.
std::optional<BundleVersion> BundlePacker::Describe(std::string bundleName, const fs::path& file,
                                                    const fs::path& archive, std::string* error) {
  auto md5 = engine::Hash::Md5HexOfFile(file, error);
  auto size = engine::Files::Size(file, error);
  if (!md5 || !size) return std::nullopt;
  auto sha = engine::Hash::Sha256OfFile(file, error);
  if (!sha) return std::nullopt;
  BundleVersion v;
  v.bundleName = std::move(bundleName);
  // The first 32 hex digits, which are the first 16 bytes of the SHA-256.
  v.hash = engine::Hash::ToHex(*sha).substr(0, 32);
  // The launcher takes an installed bundle as current when its computed
  // MD5, in upper case, equals this text exactly.
  std::transform(md5->begin(), md5->end(), md5->begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  v.md5 = *md5;
  v.volume = static_cast<std::int64_t>(*size);
  // Without an archive the file is shipped as it is, so the comp_ fields are taken from it too and
  // both volumes are equal.
  const bool hasArchive = !archive.empty() && engine::Files::IsFile(archive);
  const fs::path& packed = hasArchive ? archive : file;
  auto compMd5 = engine::Hash::Md5HexOfFile(packed, error);
  auto compSize = engine::Files::Size(packed, error);
  if (!compMd5 || !compSize) return std::nullopt;
  v.comp_md5 = *compMd5;
  v.comp_volume = static_cast<std::int64_t>(*compSize);
  return v;
}

std::optional<BundlePacker::Output> BundlePacker::Pack(const fs::path& outDir, std::string* error) const {
  auto fail = [&](std::string why) -> std::optional<Output> {
    BundlePackerFail(error, std::move(why));
    return std::nullopt;
  };
  Output out;
  // Maps a bundle name to its position in bundleNames, the number by which index entries refer to
  // bundles. All names are numbered before any dependency is resolved: with A and B added in that
  // order, A may depend on B and gets dependency 1.
  std::map<std::string, int> indexOf;
  for (const auto& b : bundles_) {
    if (!BundleFileNames::IsSafe(b.name)) return fail("unsafe bundle name \"" + b.name + "\"");
    if (!indexOf.emplace(b.name, static_cast<int>(out.index.bundleNames.size())).second) {
      return fail("bundle \"" + b.name + "\" added twice");
    }
    out.index.bundleNames.push_back(b.name);
  }
  // Shared by all bundles, since the index finds a file by its address hash alone: an address must
  // be unique over the whole pack, not just within its bundle.
  std::map<std::int32_t, std::string> addresses;
  for (const auto& b : bundles_) {
    const int index = indexOf[b.name];
    BundleDB entry;
    entry.bundle = index;
    for (const auto& dep : b.dependencies) {
      auto it = indexOf.find(dep);
      if (it == indexOf.end()) return fail("bundle \"" + b.name + "\" depends on the unknown bundle \"" + dep + "\"");
      entry.dependancies.push_back(it->second);
    }
    out.index.bundles.push_back(std::move(entry));

    engine::BundleWriter writer;
    auto list = [&](const std::string& address) -> bool {
      const std::int32_t hash = MirelBundleDB::AddressHash(address);
      auto [it, added] = addresses.emplace(hash, address);
      // emplace keeps the earlier entry, so it->second names the address that already holds this
      // hash, be it the same text or a different one.
      if (!added)
        return BundlePackerFail(error, "address \"" + address + "\" is listed twice (or collides with \"" + it->second + "\")");
      out.index.files.push_back(FileDB{hash, index});
      return true;
    };
    for (const auto& a : b.assets) {
      const std::string address = AssetLoaderImpl::AssetAddress(a.path);
      if (!list(address)) return std::nullopt;
      writer.AddAsset(address, a.kind, a.bytes);
    }
    for (const auto& s : b.scenes) {
      if (!list(AssetLoaderImpl::SceneAddress(s))) return std::nullopt;
      writer.AddScene(s);
    }
    // The optional is dereferenced without a test, relying on the IsSafe check that each name
    // passed in the first loop.
    const fs::path file = *BundleFileNames::PathIn(outDir, b.name);
    if (!writer.Write(file, error)) return std::nullopt;
    // Stays empty when archives are off, which makes Describe use the bundle file for the comp_
    // fields.
    fs::path archive;
    if (archives_) {
      archive = *BundleFileNames::PathIn(outDir, b.name, ".zip");
      // The entry gets the bare file name, so outDir does not end up inside the archive.
      if (!WriteArchive(file, file.filename().string(), archive, error)) return std::nullopt;
    }
    auto version = Describe(b.name, file, archive, error);
    if (!version) return std::nullopt;
    out.manifest.versions.push_back(std::move(*version));
  }

  // Can only be written now, as the loop above was still adding files and dependencies to the
  // index.
  out.indexFile = outDir / ("filedb." + platform_ + ".json");
  if (!engine::Files::WriteAtomic(out.indexFile, out.index.ToJson(), error)) return std::nullopt;
  // The index itself is listed too: the client downloads it as a plain file.
  auto indexVersion = Describe("filedb." + platform_ + ".json", out.indexFile, {}, error);
  if (!indexVersion) return std::nullopt;
  out.manifest.versions.push_back(std::move(*indexVersion));
  out.manifest.version = version_;
  // Sums the shipped sizes, index included: archives of 300 and 200 bytes and an index of 50 give
  // 550. The manifest does not count itself.
  for (const auto& v : out.manifest.versions) out.manifest.all_package_file_size += v.comp_volume;
  out.manifestFile = outDir / ("patch." + platform_ + ".json");
  // Written last, when the files it lists are already on disk.
  if (!engine::Files::WriteAtomic(out.manifestFile, out.manifest.ToJson(), error)) return std::nullopt;
  return out;
}

// Builds a packer from a JSON description without writing anything; relative file paths in it
// start at baseDir. Duplicate bundle names, unknown dependencies and clashing addresses are not
// noticed here but in Pack.
std::optional<BundlePacker> BundlePacker::FromDescription(std::string_view json, const fs::path& baseDir,
                                                          std::string* error) {
  auto fail = [&](std::string why) -> std::optional<BundlePacker> {
    BundlePackerFail(error, std::move(why));
    return std::nullopt;
  };
  nlohmann::json doc;
  std::string parseError;
  if (!engine::Json::Parse(json, doc, &parseError) || !doc.is_object())
    return fail("pack description is not a JSON object " + parseError);
  BundlePacker packer(doc.value("platform", std::string("unknown")), doc.value("version", std::string("1-0-0")));
  packer.SetArchives(doc.value("archives", true));
  auto bundles = doc.find("bundles");
  if (bundles == doc.end() || !bundles->is_array()) return fail("pack description has no \"bundles\" array");
  for (const auto& b : *bundles) {
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) return fail("bundle without a name");
    BundleContent& content = packer.AddBundle(b["name"].get<std::string>());
    const nlohmann::json deps = b.value("dependencies", nlohmann::json::array());
    const nlohmann::json scenes = b.value("scenes", nlohmann::json::array());
    const nlohmann::json assets = b.value("assets", nlohmann::json::array());
    for (const auto& d : deps) {
      if (!d.is_string()) return fail("bad dependency of " + content.name);
      content.DependsOn(d.get<std::string>());
    }
    for (const auto& s : scenes) {
      if (!s.is_string()) return fail("bad scene of " + content.name);
      content.Scene(s.get<std::string>());
    }
    for (const auto& a : assets) {
      if (!a.is_object() || !a.contains("path") || !a["path"].is_string())
        return fail("asset without a path in " + content.name);
      const std::string path = a["path"].get<std::string>();
      // An asset with a builder is a template; its "kind" and content keys are not looked at.
      if (a.contains("builder")) {
        engine::TemplateParams params;
        // Needs a named variable: items() only refers to the JSON it walks, and the temporary from
        // value() would be gone before the loop body ran.
        const nlohmann::json given = a.value("params", nlohmann::json::object());
        for (const auto& [key, value] : given.items()) {
          std::optional<std::string> text = BundlePacker::ParamText(value);
          if (!text) return fail("template parameter " + key + " of " + path + " is not a text");
          params.emplace(key, std::move(*text));
        }
        // Parameters whose text is a file beside the description.
        const nlohmann::json files = a.value("paramFiles", nlohmann::json::object());
        for (const auto& [key, value] : files.items()) {
          if (!value.is_string()) return fail("template parameter file " + key + " of " + path + " is not a text");
          auto text = engine::Files::ReadText(baseDir / value.get<std::string>(), error);
          // ReadText was given error itself, so calling fail here would replace its message.
          if (!text) return std::nullopt;
          // Overwrites, so a text from a file wins over an entry of the same key in "params".
          params.insert_or_assign(key, std::move(*text));
        }
        content.Template(path, a["builder"].get<std::string>(), a.value("name", std::string()), std::move(params),
                         a.value("active", true));
        continue;
      }
      auto kind = engine::AssetKinds::Parse(a.value("kind", std::string()));
      if (!kind) return fail("asset " + path + " has no known kind");
      std::string bytes;
      // The first key found decides: "navmesh" goes before "text", and "text" before "file".
      if (a.contains("navmesh")) {
        // A navigation mesh built with Recast from a geometry file.
        auto geometryText = engine::Files::ReadText(baseDir / a["navmesh"].get<std::string>(), error);
        if (!geometryText) return std::nullopt;
        // Collects the reason from the parser or the builder, so that the message can add which
        // asset it concerns.
        std::string why;
        auto geometry = engine::NavGeometry::Parse(*geometryText, why);
        if (!geometry) return fail("navigation geometry of " + path + ": " + why);
        auto mesh = NavMeshBuilder::Build(*geometry, NavBuildSettings{}, why);
        if (!mesh) return fail("navigation mesh of " + path + ": " + why);
        bytes.assign(mesh->begin(), mesh->end());
      } else if (a.contains("text")) {
        bytes = a["text"].get<std::string>();
      } else if (a.contains("file")) {
        auto data = engine::Files::ReadText(baseDir / a["file"].get<std::string>(), error);
        if (!data) return std::nullopt;
        bytes = std::move(*data);
      } else {
        return fail("asset " + path + " has neither \"file\" nor \"text\"");
      }
      content.Asset(path, *kind, std::move(bytes));
    }
    // Runs for every bundle, with a null JSON value where the description has no "icons".
    if (!IconSetReader::Read(b.value("icons", nlohmann::json()), content, error)) return std::nullopt;
  }
  return packer;
}
