#include "engine/io/fuzz/ZipFuzzHarness.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/ScopedLogLevel.h"
#include "engine/io/ZipArchive.h"
#include "engine/testing/FuzzCheck.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::FuzzCheck;

constexpr std::size_t kMaxEntries = 256;

// A scratch folder of this process, removed at exit: the archive file and
// the extraction target under it.
struct Scratch {
  fs::path root;
  Scratch() {
    root = fs::temp_directory_path() / ("mirel-zipfuzz-" + std::to_string(::getpid()));
    fs::create_directories(root);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path Archive() const { return root / "in.zip"; }
  fs::path Target() const { return root / "out"; }
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

// Nothing but the archive and the target folder's tree sits in the
// scratch folder.
void CheckNothingOutsideTarget(const Scratch& s) {
  for (const auto& entry : fs::directory_iterator(s.root)) {
    FuzzCheck(entry.path() == s.Archive() || entry.path() == s.Target(), "extraction wrote outside its target");
  }
}

}  // namespace

std::size_t ZipFuzzOne(const std::uint8_t* data, std::size_t size) {
  const engine::ScopedLogLevel quiet(engine::LogLevel::Off);
  const Scratch& s = TheScratch();
  {
    std::ofstream out(s.Archive(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::ZipArchive zip;
  if (!zip.Open(s.Archive())) return 0;

  const std::size_t count = std::min(zip.Entries().size(), kMaxEntries);
  bool allSafe = zip.Entries().size() <= kMaxEntries;
  std::vector<std::optional<std::vector<std::uint8_t>>> contents;
  for (std::size_t i = 0; i < count; ++i) {
    const engine::ZipEntry entry = zip.Entries()[i];
    FuzzCheck(zip.Find(entry.name) != nullptr, "an entry is found by its name");
    if (!zip.UnsafeReason(i).empty()) allSafe = false;
    // The first entry of a name is the one read and extracted.
    contents.push_back(zip.Find(entry.name) == &zip.Entries()[i] ? zip.Read(entry.name) : std::nullopt);
  }
  FuzzCheck(!zip.UnsafeReason(zip.Entries().size()).empty(), "an index past the end has no entry");

  std::error_code ec;
  fs::remove_all(s.Target(), ec);
  const bool extracted = zip.ExtractAll(s.Target());
  CheckNothingOutsideTarget(s);
  if (extracted) {
    FuzzCheck(allSafe, "an archive with an unsafe entry was extracted");
    // Each file holds what reading the entry that wrote it last gave, when
    // that entry's name is its own (a read finds the first of a name).
    std::map<fs::path, std::size_t> lastWriter;
    for (std::size_t i = 0; i < count; ++i) {
      if (!zip.Entries()[i].isDirectory) lastWriter[fs::path(zip.Entries()[i].name).lexically_normal()] = i;
    }
    for (const auto& [path, i] : lastWriter) {
      const engine::ZipEntry& entry = zip.Entries()[i];
      if (zip.Find(entry.name) != &entry) continue;
      FuzzCheck(contents[i].has_value(), "an entry that extracts also reads");
      std::ifstream in(s.Target() / path, std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      FuzzCheck(bytes == *contents[i], "an extracted file holds its entry's bytes");
    }
  }
  fs::remove_all(s.Target(), ec);
  return count;
}
