#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/arcade/ArcadeActionFileBytes.h"
#include "features/minigames/arcade/ArcadeMemoryResources.h"
#include "features/minigames/arcade/CMainCore.h"

// A game pack in memory for tests: pictures, the font sheet, clips and the
// action file under the pack id "pack".
class ArcadeTestPack {
 public:
  static constexpr const char* kPackId = "pack";

  ArcadeTestPack();

  static std::shared_ptr<ArcadeTexture> Solid(int w, int h, ArcadeColor32 c);
  // Picture n of the pack, one colour.
  void AddPicture(int n, int w, int h, ArcadeColor32 c);
  void SetActions(const ArcadeActionFileBytes& file);
  // The 8 x 8 font sheet: 96 glyphs, glyph i all of colour (i, 10, 20, 255).
  void AddFontSheet();
  void AddClip(int n, float seconds);

  ArcadeMemoryResources resources;
};

// A main core whose InitGame also runs a test's set-up.
class ArcadeTestGame : public CMainCore {
 public:
  std::function<void(ArcadeTestGame&)> onInitGame;
  void InitGame() override;
  CGAME& game() { return *m_pGame; }
  // Runs n steps through the per-frame update.
  void Steps(int n);
};
