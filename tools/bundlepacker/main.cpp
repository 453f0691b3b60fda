// mirel-bundlepacker: makes bundles, their archives, the bundle index and
// the patch manifest from a pack description (see BundlePacker::FromDescription).
//
//   mirel-bundlepacker --pack pack.json --out DIR
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "tools/bundlepacker/BundlePacker.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: mirel-bundlepacker --pack FILE --out DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string pack;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return Usage(), 0;
    if (i + 1 >= argc) return Usage();
    if (arg == "--pack") {
      pack = argv[++i];
    } else if (arg == "--out") {
      out = argv[++i];
    } else {
      return Usage();
    }
  }
  if (pack.empty() || out.empty()) return Usage();
  std::string error;
  auto text = engine::Files::ReadText(pack, &error);
  if (!text) {
    std::fprintf(stderr, "mirel-bundlepacker: %s\n", error.c_str());
    return 1;
  }
  auto packer = BundlePacker::FromDescription(*text, std::filesystem::path(pack).parent_path(), &error);
  if (!packer) {
    std::fprintf(stderr, "mirel-bundlepacker: %s\n", error.c_str());
    return 1;
  }
  auto result = packer->Pack(out, &error);
  if (!result) {
    std::fprintf(stderr, "mirel-bundlepacker: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu bundles, index %s, manifest %s\n", result->index.bundleNames.size(),
              result->indexFile.string().c_str(), result->manifestFile.string().c_str());
  return 0;
}
