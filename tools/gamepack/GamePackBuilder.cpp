#include "tools/gamepack/GamePackBuilder.h"

#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"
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

// A file of a pack: its path under the pack's folder and its bytes.
struct PackFile {
  std::filesystem::path path;
  std::string bytes;
};
using PackFiles = std::vector<PackFile>;
// Turns a source's text into the pack's files; none, with the reason, when
// the source is wrong or the game would refuse what it gives.
using MakeFiles = std::function<std::optional<PackFiles>(const std::string& text, std::string* why)>;

std::string AsBytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// One step of a pack's build: reads the source file of the pack's folder
// and adds the files it makes, under <pack id>/, to `files`. A missing
// source that is not `required` adds nothing.
bool BuildStep(const std::filesystem::path& dir, const std::string& source, bool required, const MakeFiles& make,
               PackFiles& files, std::string* error) {
  const std::string packId = dir.filename().string();
  if (!required && !engine::Files::Exists(dir / source)) return true;
  const std::optional<std::string> text = engine::Files::ReadText(dir / source);
  if (!text) return *error = packId + ": " + source + " cannot be read", false;
  std::string why;
  std::optional<PackFiles> made = make(*text, &why);
  if (!made) return *error = packId + ": " + why, false;
  for (PackFile& file : *made) files.push_back({packId / file.path, std::move(file.bytes)});
  return true;
}

bool WriteFiles(const std::filesystem::path& out, const PackFiles& files, std::string* error) {
  for (const PackFile& file : files) {
    const std::filesystem::path to = out / file.path;
    if (!engine::Files::MakeDirs(to.parent_path()) || !engine::Files::WriteAtomic(to, file.bytes)) {
      return *error = file.path.begin()->string() + ": cannot write", false;
    }
  }
  return true;
}

// The action file, read back with the engine's reader.
std::optional<PackFiles> MakeActions(const std::string& text, std::string* why) {
  const auto file = ArcadePackSource::ParseActions(text, why);
  if (!file) return std::nullopt;
  CACTIONMGR reader;
  if (!reader.Read(file->bytes())) return *why = "the action file would be refused", std::nullopt;
  return PackFiles{{"game/action_bin", AsBytes(file->bytes())}};
}

std::optional<PackFiles> MakePictures(const std::string& text, std::string* why) {
  const auto pictures = ArcadePackSource::ParsePictures(text, why);
  if (!pictures) return std::nullopt;
  PackFiles files;
  for (const ArcadePackSource::Picture& p : *pictures) {
    std::optional<std::string> png = engine::PngFile::Encode(p.image, *why);
    if (!png) return std::nullopt;
    files.push_back({std::filesystem::path("sprite") / (std::to_string(p.number) + ".png"), std::move(*png)});
  }
  return files;
}

// The clips, each a file holding its length in seconds.
std::optional<PackFiles> MakeSounds(const std::string& text, std::string* why) {
  const auto clips = ArcadePackSource::ParseSounds(text, why);
  if (!clips) return std::nullopt;
  PackFiles files;
  for (const ArcadePackSource::Clip& c : *clips) {
    files.push_back({std::filesystem::path("sounds") / std::to_string(c.number), std::to_string(c.seconds) + "\n"});
  }
  return files;
}

// The stages, each read back with the game's reader.
std::optional<PackFiles> MakeLadderStages(const std::string& text, std::string* why) {
  const auto stages = LadderStageSource::Parse(text, why);
  if (stages.empty()) return std::nullopt;
  const auto bytes = LadderStageFile::Write(stages);
  for (int s = 1; s <= static_cast<int>(stages.size()); ++s) {
    if (!LadderStageFile::Read(bytes, s, why)) return *why = "stage " + std::to_string(s) + " refused: " + *why, std::nullopt;
  }
  return PackFiles{{"game/stage_bin", AsBytes(bytes)}};
}

std::optional<PackFiles> MakeSkimletStage(const std::string& text, std::string* why) {
  const auto stage = SkimletStageSource::Parse(text, why);
  if (!stage) return std::nullopt;
  const auto bytes = SkimletStageFile::Write(*stage);
  if (!SkimletStageFile::Read(bytes, why)) return *why = "stage refused: " + *why, std::nullopt;
  return PackFiles{{"game/stage_bin", AsBytes(bytes)}};
}

// A ladder pack plays silent without "sounds.json".
bool BuildLadderPack(const std::filesystem::path& dir, PackFiles& files, std::string* error) {
  return BuildStep(dir, "stages.json", true, MakeLadderStages, files, error) &&
         BuildStep(dir, "actions.json", true, MakeActions, files, error) &&
         BuildStep(dir, "pictures.json", true, MakePictures, files, error) &&
         BuildStep(dir, "sounds.json", false, MakeSounds, files, error);
}

bool BuildSkimletPack(const std::filesystem::path& dir, PackFiles& files, std::string* error) {
  return BuildStep(dir, "stage.json", true, MakeSkimletStage, files, error);
}

}  // namespace

int GamePackBuilder::Build(const std::filesystem::path& source, const std::filesystem::path& out, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  std::error_code ec;
  int built = 0;
  // Every pack is made before any file is written: a wrong source leaves
  // the output as it was.
  PackFiles files;
  for (const auto& entry : std::filesystem::directory_iterator(source, ec)) {
    if (!entry.is_directory()) continue;
    if (std::filesystem::exists(entry.path() / "stages.json")) {
      if (!BuildLadderPack(entry.path(), files, error)) return -1;
      ++built;
    } else if (std::filesystem::exists(entry.path() / "stage.json")) {
      if (!BuildSkimletPack(entry.path(), files, error)) return -1;
      ++built;
    }
  }
  if (ec) {
    *error = source.string() + ": " + ec.message();
    return -1;
  }
  if (!WriteFiles(out, files, error)) return -1;
  // The font sheet the packs' texts are drawn with, beside the packs.
  if (const auto sheet = ArcadePackSource::RenderFontSheet(engine::GlyphFont::kDefaultPath)) {
    std::string why;
    if (!engine::PngFile::Write((out / "font_8x8.png").string(), *sheet, why)) return *error = why, -1;
  }
  return built;
}

}  // namespace gamepack
