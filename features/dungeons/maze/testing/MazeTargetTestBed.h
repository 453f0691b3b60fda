#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "services/AssetsFace.h"
#include "services/testing/RecordingAssets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace maze_test {

// The target test bed with one of the maze's target widgets W built under
// a HUD root, the fox monster (key 20002, with a portrait) in the actor
// rows, and the asset facade recording the portrait loads.
template <class W>
class MazeTargetTestBed : public target_test::TargetTestBed {
 public:
  static constexpr int kFoxKey = 20002;

 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameActorData", R"([{"key": 20002, "klass": "monster", "model": "Monster/fox", "bodySize": 100,
                                "portraitIcon": "Portrait/fox"}])");
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("Hud");
    root->SetActive(false);
    widget = W::Build(root->transform());
    root->SetActive(true);
  }
  void TearDown() override {
    engine::SceneObject::Destroy(root);
    Frame();
    TargetTestBed::TearDown();
  }

  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* root = nullptr;
  W* widget = nullptr;
};

}  // namespace maze_test
