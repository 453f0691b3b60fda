// mirel-bundlepacker: makes bundles, their archives, the bundle index and
// the patch manifest from a pack description (see BundlePacker::FromDescription).
// With --patch-set it makes the download server's whole patch set instead
// (see PatchSetBuilder), with the static-data files given by --data.
//
//   mirel-bundlepacker --pack pack.json --out DIR
//   mirel-bundlepacker --pack pack.json --out DIR --patch-set [--startup NAME]... [--data FILE]...
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "tools/bundlepacker/BundlePacker.h"
#include "tools/bundlepacker/PatchSetBuilder.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: mirel-bundlepacker --pack FILE --out DIR [--patch-set [--startup NAME]... [--data FILE]...]\n");
  return 2;
}

int Failed(const std::string& error) {
  std::fprintf(stderr, "mirel-bundlepacker: %s\n", error.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string pack;
  std::string out;
  bool patchSet = false;
  std::vector<std::string> startup;
  std::vector<std::string> data;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return Usage(), 0;
    if (arg == "--patch-set") {
      patchSet = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    if (arg == "--pack") {
      pack = argv[++i];
    } else if (arg == "--out") {
      out = argv[++i];
    } else if (arg == "--startup") {
      startup.emplace_back(argv[++i]);
    } else if (arg == "--data") {
      data.emplace_back(argv[++i]);
    } else {
      return Usage();
    }
  }
  if (pack.empty() || out.empty() || (!patchSet && (!startup.empty() || !data.empty()))) return Usage();
  std::string error;
  auto text = engine::Files::ReadText(pack, &error);
  if (!text) return Failed(error);
  auto packer = BundlePacker::FromDescription(*text, std::filesystem::path(pack).parent_path(), &error);
  if (!packer) return Failed(error);
  if (patchSet) {
    PatchSetBuilder builder(*packer, packer->platform());
    for (auto& name : startup) builder.AddStartupBundle(name);
    for (auto& file : data) builder.AddDataFile(file);
    auto result = builder.Build(out, &error);
    if (!result) return Failed(error);
    std::printf("patch set: %zu bundles in %s, %zu data files in %s\n", result->manifest.versions.size(),
                result->assetDir.string().c_str(), data.size(), result->dbDir.string().c_str());
    return 0;
  }
  auto result = packer->Pack(out, &error);
  if (!result) return Failed(error);
  std::printf("%zu bundles, index %s, manifest %s\n", result->index.bundleNames.size(),
              result->indexFile.string().c_str(), result->manifestFile.string().c_str());
  return 0;
}
