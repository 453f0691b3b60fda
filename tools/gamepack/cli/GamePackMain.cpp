// mirel-gamepack --source DIR --out DIR
//
// Builds the game packs' binary files from their readable sources in DIR
// (one folder per pack) into DIR/<pack id>/game/.

#include <cstdio>
#include <string>

#include "tools/gamepack/GamePackBuilder.h"

int main(int argc, char** argv) {
  std::string source;
  std::string out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--source") source = argv[i + 1];
    else if (arg == "--out") out = argv[i + 1];
  }
  if (source.empty() || out.empty()) {
    std::fprintf(stderr, "usage: mirel-gamepack --source DIR --out DIR\n");
    return 2;
  }
  std::string error;
  const int built = gamepack::GamePackBuilder::Build(source, out, &error);
  if (built < 0) {
    std::fprintf(stderr, "mirel-gamepack: %s\n", error.c_str());
    return 1;
  }
  std::printf("mirel-gamepack: %d pack(s) built\n", built);
  return 0;
}
