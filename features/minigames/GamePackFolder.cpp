/*
 * Reads a game pack's folder into an in-memory resource set whose keys mirror the folder paths,
 * such as "ladder/sprite/3". Load checks the id and the folder, then gathers game files, pictures,
 * clips and the shared font, skipping what it cannot use. ReadPicture turns a PNG into a texture
 * for both the sprites and the font.
 */
#include "features/minigames/GamePackFolder.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/soft/PngFile.h"

namespace {
constexpr const char* kTag = "GameCenter";
// More files than a pack has room for numbers are not read.
constexpr int kMaxNumbered = 4096;

// "<n>" or "<n>.png" with n a plain number below kMaxNumbered.
std::optional<int> NumberOf(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  // The four-character limit keeps stoi within range; "007" gives 7, while "4096" passes here and
  // is turned down by the bound below.
  if (stem.empty() || stem.size() > 4 || stem.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int n = std::stoi(stem);
  return n < kMaxNumbered ? std::optional<int>(n) : std::nullopt;
}
}  // namespace

std::filesystem::path GamePackFolder::DefaultRoot() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the program's link cannot be read, the current directory takes the place of its folder.
  return (ec ? std::filesystem::current_path(ec) : exe.parent_path()) / "GameCenter";
}

std::shared_ptr<ArcadeTexture> GamePackFolder::ReadPicture(const std::filesystem::path& file) {
  std::string error;
  const std::optional<engine::RgbaImage> image = engine::PngFile::Read(file.string(), error);
  if (!image) {
    engine::Log::Warning(kTag, "picture {} not read: {}", file.string(), error);
    return nullptr;
  }
  auto texture = std::make_shared<ArcadeTexture>(image->width(), image->height());
  for (int y = 0; y < image->height(); ++y) {
    for (int x = 0; x < image->width(); ++x) {
      const engine::RgbaImage::Pixel p = image->At(x, y);
      // Flips the rows: in a picture 8 pixels high, file row 0 lands in texture row 7.
      texture->SetPixel(x, image->height() - 1 - y, {p.r, p.g, p.b, p.a});
    }
  }
  return texture;
}

std::unique_ptr<ArcadeMemoryResources> GamePackFolder::Load(const std::filesystem::path& root, const std::string& packId) {
  // A pack id names a folder directly under the root, nothing else.
  if (packId.empty() || packId.find_first_of("/\\") != std::string::npos || packId == "." || packId == "..") return nullptr;
  const std::filesystem::path folder = root / packId;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return nullptr;
  auto resources = std::make_unique<ArcadeMemoryResources>();
  for (const char* name : {"action_bin", "stage_bin"}) {
    if (auto bytes = engine::Files::ReadBytes(folder / "game" / name)) resources->AddBytes(packId + "/game/" + name, std::move(*bytes));
  }
  // With the error code passed, a missing folder gives an end iterator and the loop does not run,
  // instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "sprite", ec)) {
    const std::optional<int> n = NumberOf(entry.path());
    // NumberOf also accepts names without an extension, as the clips have, so the extension is
    // checked here.
    if (!n || entry.path().extension() != ".png") continue;
    if (auto picture = ReadPicture(entry.path())) resources->AddPicture(packId + "/sprite/" + std::to_string(*n), picture);
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder / "sounds", ec)) {
    const std::optional<int> n = NumberOf(entry.path());
    std::ifstream in(entry.path());
    float seconds = 0.0f;
    // Text that does not start with a number fails the read and a negative length is refused; a
    // length of 0 is kept.
    if (n && (in >> seconds) && seconds >= 0.0f) resources->AddClip(packId + "/sounds/" + std::to_string(*n), seconds);
  }
  // The font lies beside the packs, so its key carries no pack id.
  if (auto font = ReadPicture(root / "font_8x8.png")) {
    resources->AddSheet("GameCenter/font_8x8", font, kFontCell, kFontCell, kFontGlyphs);
  }
  return resources;
}
