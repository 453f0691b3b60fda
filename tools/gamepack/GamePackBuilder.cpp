#include "tools/gamepack/GamePackBuilder.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/render/soft/GlyphFont.h"
#include "engine/render/soft/PngFile.h"
#include "features/minigames/arcade/CACTIONMGR.h"
#include "features/minigames/ladder/LadderStageFile.h"
#include "features/minigames/skimlet/SkimletStageFile.h"
#include "tools/gamepack/ArcadePackSource.h"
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

// The action file, read back with the engine's reader.
bool BuildActions(const std::filesystem::path& dir, const std::filesystem::path& out, const std::string& packId,
                  std::string* error) {
  std::string text;
  if (!ReadText(dir / "actions.json", text)) return *error = packId + ": actions.json cannot be read", false;
  std::string why;
  const auto file = ArcadePackSource::ParseActions(text, &why);
  if (!file) return *error = packId + ": " + why, false;
  CACTIONMGR reader;
  if (!reader.Read(file->bytes())) return *error = packId + ": the action file would be refused", false;
  if (!WriteBytes(out / packId / "game" / "action_bin", file->bytes())) return *error = packId + ": cannot write", false;
  return true;
}

bool BuildPictures(const std::filesystem::path& dir, const std::filesystem::path& out, const std::string& packId,
                   std::string* error) {
  std::string text;
  if (!ReadText(dir / "pictures.json", text)) return *error = packId + ": pictures.json cannot be read", false;
  std::string why;
  const auto pictures = ArcadePackSource::ParsePictures(text, &why);
  if (!pictures) return *error = packId + ": " + why, false;
  std::error_code ec;
  std::filesystem::create_directories(out / packId / "sprite", ec);
  for (const ArcadePackSource::Picture& p : *pictures) {
    const std::filesystem::path file = out / packId / "sprite" / (std::to_string(p.number) + ".png");
    if (!engine::PngFile::Write(file.string(), p.image, why)) return *error = packId + ": " + why, false;
  }
  return true;
}

// The clips, each a file holding its length in seconds; a pack without
// "sounds.json" plays silent.
bool BuildSounds(const std::filesystem::path& dir, const std::filesystem::path& out, const std::string& packId,
                 std::string* error) {
  std::string text;
  if (!std::filesystem::exists(dir / "sounds.json")) return true;
  if (!ReadText(dir / "sounds.json", text)) return *error = packId + ": sounds.json cannot be read", false;
  std::string why;
  const auto clips = ArcadePackSource::ParseSounds(text, &why);
  if (!clips) return *error = packId + ": " + why, false;
  for (const ArcadePackSource::Clip& c : *clips) {
    const std::string length = std::to_string(c.seconds) + "\n";
    if (!WriteBytes(out / packId / "sounds" / std::to_string(c.number), std::vector<std::uint8_t>(length.begin(), length.end())))
      return *error = packId + ": cannot write", false;
  }
  return true;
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
  return BuildActions(dir, out, packId, error) && BuildPictures(dir, out, packId, error) &&
         BuildSounds(dir, out, packId, error);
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
  // The font sheet the packs' texts are drawn with, beside the packs.
  if (const auto sheet = ArcadePackSource::RenderFontSheet(engine::GlyphFont::kDefaultPath)) {
    std::string why;
    if (!engine::PngFile::Write((out / "font_8x8.png").string(), *sheet, why)) return *error = why, -1;
  }
  return built;
}

}  // namespace gamepack
