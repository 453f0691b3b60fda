#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/tablebuilder/TableBuilder.h"

namespace tablebuilder {

// Static-data files for a test: rows given as JSON texts, built into a fresh
// temporary folder that is removed again with the object. Open() points
// GameDB at the folder and initialises it (without the preload); the
// destructor cleans GameDB up again.
class FixtureTables {
 public:
  explicit FixtureTables(
      const tablecodec::TableCodecRegistry& registry = tablecodec::TableCodecRegistry::Production());
  ~FixtureTables();
  FixtureTables(const FixtureTables&) = delete;
  FixtureTables& operator=(const FixtureTables&) = delete;

  // The rows of one table as a JSON array text; a bad row fails the test
  // run with an exception naming it.
  FixtureTables& Add(std::string_view className, std::string_view jsonRows);
  // Writes the files into Dir(); in per-file mode also every other file the
  // client opens that is not there yet, empty.
  FixtureTables& Build(const BuildOptions& options = {});
  // Build, then GameDB::Initialize over Dir() in the mode of `options`.
  FixtureTables& Open(const BuildOptions& options = {}, bool isReadAll = false);
  // GameDB::Initialize over Dir() as it is.
  FixtureTables& Initialize(bool launcherMode = false, bool isReadAll = false);

  const std::filesystem::path& Dir() const { return dir_; }

 private:
  void AddMissingFiles() const;

  TableBuilder builder_;
  std::filesystem::path dir_;
};

}  // namespace tablebuilder
