// The ladder game's frame on the sample ladder stage (the pack tool's
// source), the player walking to and fro across the bottom floor.
//   BM_LadderFrame/engine: one engine step of the game (key function, map
//     step, items, enemies, the player) and the screen composed.
//   BM_LadderFrame/bare: the same pixels as a plain loop: the screen
//     cleared, the map picture copied row by row, then a 16 x 16
//     picture per object shown, the player moved.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/BarePainter.h"
#include "engine/core/Log.h"
#include "features/minigames/ladder/LadderStageFile.h"
#include "features/minigames/ladder/testing/LadderTestPack.h"
#include "tools/gamepack/LadderStageSource.h"

namespace {

std::vector<LadderStage> SampleStages() {
  std::ifstream in(std::string(MIREL_GAMEPACK_SAMPLE_DIR) + "/ladder/stages.json");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return gamepack::LadderStageSource::Parse(text, nullptr);
}

int ShownObjects(const CGAME& game) {
  int n = 0;
  for (int v = 1; v < QvGlobalDefine::MAX_VIEW; ++v)
    for (const CSPR_OBJECT_BASE* o = game.ViewHead(v); o; o = o->m_pNextL) ++n;
  return n;
}

void BM_LadderFrameEngine(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  LadderTestPack pack;
  pack.SetStages(SampleStages());
  LadderTestGame game(pack);
  game.TurnOnAndPlay();
  ArcadeTexture screen(CGAME::kScreenWidth, CGAME::kScreenHeight);
  int step = 0;
  for (auto _ : state) {
    // Twenty steps each way keep the player between the first item and the
    // start, clear of the pit.
    if (step % 40 == 0) game.Release(QvHostKey::RightArrow), game.Hold(QvHostKey::LeftArrow);
    if (step % 40 == 20) game.Release(QvHostKey::LeftArrow), game.Hold(QvHostKey::RightArrow);
    ++step;
    game.Steps(1);
    game.m_pGame->Compose(screen);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
  state.counters["shown"] = ShownObjects(*game.m_pGame);
  if (game.PlayerIsDying()) state.SkipWithError("the player died");
}

void BM_LadderFrameBare(benchmark::State& state) {
  LadderTestPack pack;
  pack.SetStages(SampleStages());
  LadderTestGame game(pack);
  game.TurnOnAndPlay();
  const int shown = ShownObjects(*game.m_pGame);
  const ArcadeTexture map = *game.mapPicture->texture;
  const ArcadeTexture picture = *ArcadeTestPack::Solid(16, 16, {200, 40, 40, 255});
  ArcadeTexture screen(CGAME::kScreenWidth, CGAME::kScreenHeight);
  int x = 232, dx = -2, step = 0;
  for (auto _ : state) {
    if (++step % 20 == 0) dx = -dx;
    x += dx;
    screen.Fill({0, 0, 0, 255});
    BarePainter::Draw(screen, map, 0, 0);
    for (int i = 0; i < shown; ++i) BarePainter::Draw(screen, picture, i == 0 ? x : (i * 37) % 240, (i * 23) % 176);
    screen.Apply();
    benchmark::DoNotOptimize(screen.pixels().data());
  }
}

}  // namespace

BENCHMARK(BM_LadderFrameEngine)->Name("BM_LadderFrame/engine");
BENCHMARK(BM_LadderFrameBare)->Name("BM_LadderFrame/bare");
