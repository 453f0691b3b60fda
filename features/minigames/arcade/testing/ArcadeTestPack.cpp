/*
 * Fills in-memory resources under the path names of a pack, so a main core can load them like a
 * real one. ArcadeTestGame then advances the core in steps of exactly one process interval.
 */
#include "features/minigames/arcade/testing/ArcadeTestPack.h"

ArcadeTestPack::ArcadeTestPack() = default;

std::shared_ptr<ArcadeTexture> ArcadeTestPack::Solid(int w, int h, ArcadeColor32 c) {
  auto t = std::make_shared<ArcadeTexture>(w, h);
  t->Fill(c);
  return t;
}

void ArcadeTestPack::AddPicture(int n, int w, int h, ArcadeColor32 c) {
  resources.AddPicture(std::string(kPackId) + "/sprite/" + std::to_string(n), Solid(w, h, c));
}

void ArcadeTestPack::SetActions(const ArcadeActionFileBytes& file) {
  resources.AddBytes(std::string(kPackId) + "/game/action_bin", file.bytes());
}

void ArcadeTestPack::AddFontSheet() {
  auto sheet = std::make_shared<ArcadeTexture>(128, 48);
  for (int i = 0; i < 96; ++i) {
    // Glyph 0 sits at the top left, while rows count from the bottom: glyph 17 starts at x = 8, y
    // = 48 - 16 = 32.
    const int x0 = (i % 16) * 8, y0 = sheet->height() - (i / 16 + 1) * 8;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) sheet->SetPixel(x0 + x, y0 + y, {static_cast<std::uint8_t>(i), 10, 20, 255});
    }
  }
  resources.AddSheet("GameCenter/font_8x8", sheet, 8, 8, 96);
}

void ArcadeTestPack::AddClip(int n, float seconds) {
  resources.AddClip(std::string(kPackId) + "/sounds/" + std::to_string(n), seconds);
}

void ArcadeTestGame::InitGame() {
  // The core's own set-up runs first, so the test's hook can build on it.
  CMainCore::InitGame();
  if (onInitGame) onInitGame(*this);
}

void ArcadeTestGame::Steps(int n) {
  for (int i = 0; i < n; ++i) Update(_PROCESS_INTERVAL);
}
