/*
 * Feeds arbitrary bytes to the action file reader and checks what it keeps. After a refusal every
 * action id must be empty, and the run ends there. After an acceptance each action is checked
 * against the bounds and then against its clone. The same bytes are then loaded again through a
 * whole main core, so updating and composing run on them too.
 */
#include "features/minigames/arcade/fuzz/ArcadeActionFileFuzzHarness.h"

#include <memory>
#include <vector>

#include "engine/core/ScopedLogLevel.h"
#include "engine/testing/FuzzCheck.h"
#include "features/minigames/arcade/ArcadeMemoryResources.h"
#include "features/minigames/arcade/CMainCore.h"
#include "features/minigames/arcade/QvGlobalDefine.h"

namespace {

using engine::testing::FuzzCheck;

void CheckBounds(const DAT_ACTION& a) {
  FuzzCheck(a.mFrameCount >= 0 && a.mFrameCount <= CACTIONMGR::kMaxFramesRead, "frame counts stay bounded");
  FuzzCheck(static_cast<int>(a.mDatFrame.size()) == a.mFrameCount, "an action has a slot per frame");
  for (const auto& f : a.mDatFrame) {
    // This has to come before the lines below and before CheckClone, which use the frames without
    // a null test. Actions built by hand may have empty slots; those from the reader may not.
    FuzzCheck(f != nullptr, "every frame slot is filled");
    FuzzCheck(f->mLayerCnt >= 0 && f->mLayerCnt <= QvGlobalDefine::MAX_LAYER_IN_FRAME, "layer counts stay bounded");
    // A frame may have no layer list at all, whatever its count says; once there is a list, its
    // size must match.
    FuzzCheck(f->mDatLayer.empty() || static_cast<int>(f->mDatLayer.size()) == f->mLayerCnt,
              "a frame has a layer per slot");
  }
}

void CheckClone(const DAT_ACTION& a) {
  auto c = a.Clone();
  FuzzCheck(c->mActID == a.mActID && c->mFrameCount == a.mFrameCount, "a copy keeps id and frame count");
  for (int i = 0; i < a.mFrameCount; ++i) {
    FuzzCheck(c->GetFrame(i)->mLayerCnt == a.GetFrame(i)->mLayerCnt, "a copy keeps the layer counts");
  }
}

void RunObjects(const std::vector<std::uint8_t>& bytes, const std::vector<int>& ids) {
  // Declared before the core, which is given its address, so it is destroyed after the core.
  ArcadeMemoryResources resources;
  auto picture = std::make_shared<ArcadeTexture>(4, 4);
  picture->Fill({255, 0, 0, 255});
  // Picture 0 is the only one in the pack, so actions that name other pictures run with nothing
  // behind them.
  resources.AddPicture("p/sprite/0", picture);
  resources.AddBytes("p/game/action_bin", bytes);
  CMainCore core;
  core.SetGamePack(&resources, "p");
  // The pack is set before the core is turned on, and m_pGame is used only after that.
  core.OnTurnON();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    auto* obj = core.m_pGame->AddObj(static_cast<int>(i), 1 + static_cast<int>(i % 6), true, {ids[i]}, 1);
    // Spreads the objects over x from -20 to 279 and y from -20 to 199, so that negative positions
    // are composed as well.
    obj->SetXY(static_cast<int>(i * 13 % 300) - 20, static_cast<int>(i * 7 % 220) - 20);
  }
  ArcadeTexture screen(CGAME::kScreenWidth, CGAME::kScreenHeight);
  for (int step = 0; step < 4; ++step) {
    core.Update(CMainCore::_PROCESS_INTERVAL);
    core.m_pGame->Compose(screen);
  }
}

}  // namespace

std::size_t ArcadeActionFileFuzzOne(const std::uint8_t* data, std::size_t size) {
  const engine::ScopedLogLevel quiet(engine::LogLevel::Off);
  const std::vector<std::uint8_t> bytes(data, data + size);
  CACTIONMGR mgr;
  if (!mgr.Read(bytes)) {
    for (int id = 0; id < QvGlobalDefine::MAX_ACTION; ++id) FuzzCheck(!mgr.GetAction(id), "a refused file keeps nothing");
    return 0;
  }
  std::vector<int> ids;
  for (int id = 0; id < QvGlobalDefine::MAX_ACTION; ++id) {
    const DAT_ACTION* a = mgr.GetAction(id);
    if (!a) continue;
    FuzzCheck(a->mActID == id, "an action sits at its id");
    CheckBounds(*a);
    CheckClone(*a);
    ids.push_back(id);
  }
  RunObjects(bytes, ids);
  return 1;
}
