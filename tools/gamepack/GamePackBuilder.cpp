#include "tools/gamepack/GamePackBuilder.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "features/minigames/ladder/LadderStageFile.h"
#include "features/minigames/skimlet/SkimletStageFile.h"
#include "tools/gamepack/LadderStageSource.h"
#include "tools/gamepack/SkimletStageSource.h"

namespace gamepack {
namespace {

bool ReadText(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool BuildLadderPack(const std::filesystem::path& dir, const std::filesystem::path& out, std::string* error) {
  const std::string packId = dir.filename().string();
  std::string text;
  if (!ReadText(dir / "stages.json", text)) return *error = packId + ": stages.json cannot be read", false;
  std::string why;
  const auto stages = LadderStageSource::Parse(text, &why);
  if (stages.empty()) return *error = packId + ": " + why, false;
  const auto bytes = LadderStageFile::Write(stages);
  for (int s = 1; s <= static_cast<int>(stages.size()); ++s)
    if (!LadderStageFile::Read(bytes, s, &why))
      return *error = packId + ": stage " + std::to_string(s) + " refused: " + why, false;
  if (!WriteBytes(out / packId / "game" / "stage_bin", bytes)) return *error = packId + ": cannot write", false;
  return true;
}

bool BuildSkimletPack(const std::filesystem::path& dir, const std::filesystem::path& out, std::string* error) {
  const std::string packId = dir.filename().string();
  std::string text;
  if (!ReadText(dir / "stage.json", text)) return *error = packId + ": stage.json cannot be read", false;
  std::string why;
  const auto stage = SkimletStageSource::Parse(text, &why);
  if (!stage) return *error = packId + ": " + why, false;
  const auto bytes = SkimletStageFile::Write(*stage);
  if (!SkimletStageFile::Read(bytes, &why)) return *error = packId + ": stage refused: " + why, false;
  if (!WriteBytes(out / packId / "game" / "stage_bin", bytes)) return *error = packId + ": cannot write", false;
  return true;
}

}  // namespace

int GamePackBuilder::Build(const std::filesystem::path& source, const std::filesystem::path& out, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  std::error_code ec;
  int built = 0;
  for (const auto& entry : std::filesystem::directory_iterator(source, ec)) {
    if (!entry.is_directory()) continue;
    if (std::filesystem::exists(entry.path() / "stages.json")) {
      if (!BuildLadderPack(entry.path(), out, error)) return -1;
      ++built;
    } else if (std::filesystem::exists(entry.path() / "stage.json")) {
      if (!BuildSkimletPack(entry.path(), out, error)) return -1;
      ++built;
    }
  }
  if (ec) {
    *error = source.string() + ": " + ec.message();
    return -1;
  }
  return built;
}

}  // namespace gamepack
