// The arcade engine's frame: 64 animated sprite objects (a 16 x 16 picture
// and a box each, two frames) on the 256 x 192 game screen.
//   BM_ArcadeFrame/engine: one engine step (callbacks, drawing pass,
//     animation) and the screen composed from the shown slots.
//   BM_ArcadeFrame/bare: the same pixels painted as a plain loop over the
//     objects' pictures and boxes into the same screen, row by row.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/BarePainter.h"
#include "engine/core/Log.h"
#include "features/minigames/arcade/testing/ArcadeTestPack.h"

namespace {

constexpr int kObjects = 64;

void SetUpPack(ArcadeTestPack& pack) {
  pack.AddPicture(0, 16, 16, {200, 40, 40, 255});
  pack.AddPicture(1, 16, 16, {40, 200, 40, 255});
  pack.SetActions(ArcadeActionFileBytes(3, 1)
                      .Action(0, 2)
                      .Frame(0, 1, 2).Image(0, 0, 0, 0).Shape(1, 2, 2, true, 0, 255, 12, 12)
                      .Frame(1, 1, 2).Image(0, 0, 0, 1).Shape(1, 2, 2, true, 0, 255, 12, 12));
}

void BM_ArcadeFrameEngine(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  ArcadeTestPack pack;
  SetUpPack(pack);
  ArcadeTestGame core;
  core.SetGamePack(&pack.resources, ArcadeTestPack::kPackId);
  core.OnTurnON();
  for (int i = 0; i < kObjects; ++i) {
    auto* obj = core.game().AddObj(i, 1 + i % 6, true, {0}, 1);
    obj->SetXY((i * 37) % 240, (i * 23) % 176);
  }
  core.Steps(2);
  ArcadeTexture screen(CGAME::kScreenWidth, CGAME::kScreenHeight);
  for (auto _ : state) {
    core.Steps(1);
    core.game().Compose(screen);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
  if (screen.GetPixelTop(0, 0).a != 255) state.SkipWithError("the screen was not painted");
}

// The box's picture: a 12 x 12 white outline, clear inside.
ArcadeTexture BoxOutline() {
  ArcadeTexture box(12, 12);
  box.Fill({0, 0, 0, 0});
  for (int k = 0; k < 12; ++k) {
    for (auto [x, y] : {std::pair{k, 0}, std::pair{k, 11}, std::pair{0, k}, std::pair{11, k}}) {
      box.SetPixel(x, y, {255, 255, 255, 255});
    }
  }
  return box;
}

void BM_ArcadeFrameBare(benchmark::State& state) {
  std::vector<ArcadeTexture> pictures;
  pictures.push_back(*ArcadeTestPack::Solid(16, 16, {200, 40, 40, 255}));
  pictures.push_back(*ArcadeTestPack::Solid(16, 16, {40, 200, 40, 255}));
  const ArcadeTexture box = BoxOutline();
  ArcadeTexture screen(CGAME::kScreenWidth, CGAME::kScreenHeight);
  int frame = 0;
  for (auto _ : state) {
    screen.Fill({0, 0, 0, 255});
    const ArcadeTexture& pic = pictures[(frame++ / 2) % 2];
    for (int i = 0; i < kObjects; ++i) {
      const int x0 = (i * 37) % 240, y0 = (i * 23) % 176;
      BarePainter::Draw(screen, pic, x0, y0);
      BarePainter::Draw(screen, box, x0 + 2, y0 + 2);
    }
    screen.Apply();
    benchmark::DoNotOptimize(screen.pixels().data());
  }
}

}  // namespace

BENCHMARK(BM_ArcadeFrameEngine)->Name("BM_ArcadeFrame/engine");
BENCHMARK(BM_ArcadeFrameBare)->Name("BM_ArcadeFrame/bare");
