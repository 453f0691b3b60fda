// mirel-tablebuilder --source DIR --out DIR [--launcher] [--all-files] [--all-tables] [--utf8]
//
// Builds the static-data files from the JSON sources in DIR (one
// "<Class>.json" per table, an array of row objects): one file per table file
// named by the client, or the single "gamedata.db" with --launcher.

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/tablebuilder/TableBuilder.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: mirel-tablebuilder --source DIR --out DIR [--launcher] [--all-files] [--all-tables] [--utf8]\n"
               "       mirel-tablebuilder --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string source;
  std::string out;
  tablebuilder::BuildOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--source" && i + 1 < argc) {
      source = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--launcher") {
      options.launcherMode = true;
    } else if (arg == "--all-files") {
      options.allFiles = true;
    } else if (arg == "--all-tables") {
      options.allTables = true;
    } else if (arg == "--utf8") {
      options.utf8Strings = true;
    } else if (arg == "--list") {
      for (const auto& codec : tablecodec::TableCodecRegistry::Production().All()) {
        std::printf("%s\t%s\n", codec.className.c_str(), tablebuilder::TableBuilder::FileName(codec.file).c_str());
      }
      return 0;
    } else {
      return Usage();
    }
  }
  if (source.empty() || out.empty()) return Usage();
  tablebuilder::TableBuilder builder;
  std::string error;
  if (!builder.AddSourceDirectory(source, &error) || !builder.Write(out, options, &error)) {
    std::fprintf(stderr, "mirel-tablebuilder: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
