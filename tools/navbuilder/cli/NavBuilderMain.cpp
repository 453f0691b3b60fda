// mirel-navbuilder <geometry.txt> <out.bytes> [--cell-size S] [--cell-height H]
//   [--agent-height H] [--agent-radius R] [--agent-climb C] [--agent-slope DEG]
// Builds a navigation mesh file from the text geometry (see NavGeometry.h).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tools/navbuilder/NavMeshBuilder.h"

namespace {

// Returns the exit code 2 for a bad command line, so main can return the call itself; failures
// with files or the build give 1.
int Usage() {
  std::fprintf(stderr,
               "usage: mirel-navbuilder <geometry.txt> <out.bytes> [--cell-size S] [--cell-height H]\n"
               "       [--agent-height H] [--agent-radius R] [--agent-climb C] [--agent-slope DEG]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  NavBuildSettings settings;
  // Maps each option to the settings field it fills, so a parsed number lands there directly and
  // options not given keep their defaults.
  const std::map<std::string, float*> options = {
      {"--cell-size", &settings.cellSize},       {"--cell-height", &settings.cellHeight},
      {"--agent-height", &settings.agentHeight}, {"--agent-radius", &settings.agentRadius},
      {"--agent-climb", &settings.agentMaxClimb}, {"--agent-slope", &settings.agentMaxSlope}};
  for (int i = 3; i < argc; i += 2) {
    auto it = options.find(argv[i]);
    // Refuses an unknown option and also a last option without a value.
    if (it == options.end() || i + 1 >= argc) return Usage();
    char* end = nullptr;
    *it->second = std::strtof(argv[i + 1], &end);
    // strtof stops at the first character it cannot use, so "0.1x" leaves end at the x and is
    // refused. A value such as -1 passes here and is turned down by Build.
    if (!end || *end) return Usage();
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mirel-navbuilder: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto geometry = engine::NavGeometry::Parse(text, error);
  // Build runs only on geometry that parsed, and either step leaves its reason in error, so one
  // report serves both.
  auto file = geometry ? NavMeshBuilder::Build(*geometry, settings, error) : std::nullopt;
  if (!file) {
    std::fprintf(stderr, "mirel-navbuilder: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  // Opened only now because trunc empties the file: a failed build leaves an earlier output
  // untouched.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
  // Also catches a failed open, since writing to such a stream leaves it in the failed state.
  if (!out) {
    std::fprintf(stderr, "mirel-navbuilder: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %zu bytes\n", argv[2], file->size());
  return 0;
}
