#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "features/worldmap/net/WorldmapStageType.h"

namespace engine {
class MeshRenderer;
class SceneObject;
class Transform;
}  // namespace engine

class WorldmapManager;

// Draws the capsules of the shown floor from simplified capsule models: for
// a tower or field area the tower floor's inside capsules and the field
// capsules around it, for the union area the union capsules. Keeps one
// field centre model per tower, places the inside view's focus point and
// sky at the middle of the inside capsules, draws floors not cleared yet
// faded, and finds the capsule behind a tapped model. Models arrive on a
// later frame; one that arrives for a floor no longer loaded, or while the
// map is hidden, is destroyed. Owned by the world map's root object; main
// thread only.
class MirelWorldmapModelLoader : public engine::Behaviour {
 public:
  static constexpr const char* kCapsuleModelPath = "Background/worldmap/SimpleCapsule/{0}_wm.template";
  static constexpr const char* kCenterModelPath = "Background/worldmap/SimpleCapsule/fieldmap_center_tower{0}.template";
  static constexpr const char* kModelBuilder = "WorldmapCapsuleModel";
  static constexpr const char* kMultiplyColor = "_MultiplyColor";

  struct LoadParam {
    engine::Vector3 pos;
    float degree = 0.0f;
    int floor = 0;
    bool isDisableFloor = false;
    std::string cuid;
    bool isStart = false;
    int towerKey = 0;
    engine::Ref<engine::Transform> parent;
    std::string path;
    std::function<void(engine::SceneObject*, bool)> onFinishEvent;
  };

  struct LoadedMapObject {
    engine::Ref<engine::SceneObject> obj;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRendererArray;
    std::vector<engine::MaterialPropertyBlock> mpbArray;
    LoadParam loadParam;
    void ReadPropertyBlock() {}
    void ApplyPropertyBlock() {}
    bool IsEmpty() const { return !obj; }
  };

  // What the loader reads of its map; any may be empty.
  struct Context {
    WorldmapManager* manager = nullptr;
    std::function<int()> towerKey;
    std::function<float(float)> modifyFloorHeight;
    std::function<bool()> isShow;
    float posScale = 0.3f;
  };

  // The model template: a flat model of the capsule's ground ("ground", a
  // navigation geometry text), drawn and tappable.
  static void RegisterTemplate();
  // A capsule's scene name as an asset name: letters, digits, '_' and '-'
  // only, so that a name from the server cannot reach another asset path.
  static bool IsSafeAssetName(const std::string& name);

  void SetContext(Context context) { context_ = std::move(context); }
  void InitControl();
  // False (after calling onFinish) when that floor of the current tower is
  // loaded already.
  bool Load(MirelAreaType areaType, engine::Transform* fieldParent, engine::Transform* unionParent,
            engine::Transform* towerParent, bool isDisableFloor, float floor, const std::function<void()>& onFinish);
  void UnLoad();
  void Clear();
  bool IsLoad(int towerKey, int floor) const { return _curTowerkey == towerKey && _curFloor == floor; }
  void LoadFieldmapCenterModel(int towerKey, engine::Transform* parent,
                               std::function<void(engine::SceneObject*, bool)> onFinish);
  LoadedMapObject FindInfoByObject(engine::SceneObject* object) const;
  engine::Transform* FieldTargetTransform() const { return _loadedOutSideAreaTargetTransform.Get(); }
  engine::Transform* TowerTargetTransform() const { return _loadedInsideAreaTargetTransform.Get(); }

  const std::vector<LoadedMapObject>& InsideModels() const { return _lstCurInsideAreaLoadedMapObject; }
  const std::vector<LoadedMapObject>& OutsideModels() const { return _lstCurOutSideAreaLoadedMapObject; }
  int CurFloor() const { return _curFloor; }
  int CurTowerKey() const { return _curTowerkey; }

  engine::Ref<engine::SceneObject> loadedFieldmapTargetObj;
  engine::Ref<engine::Transform> towerSkybox;
  float _disablefloorObjAlpha = 0.1f;

 protected:
  void OnDestroy() override;

 private:
  int CurrentTowerKey() const { return context_.towerKey ? context_.towerKey() : 0; }
  float FloorOffset() const { return context_.modifyFloorHeight ? context_.modifyFloorHeight(20.0f) : 0.0f; }
  void LoadInsideAreaMap(StageType stageType);
  void LoadOutSideAreaMap();
  // Starts one capsule's model; false when the capsule draws nothing.
  bool StartLoad(const struct TTowerWorldMapCapsules& capsule, const engine::Vector3& stagePos, bool inside,
                 engine::Transform* parent, bool skipCasino, engine::Vector3& placed);
  void OnLoaded(engine::SceneObject* obj, LoadParam param, bool inside, int generation);
  void OnCenterModelLoaded(int towerKey, engine::SceneObject* obj, engine::Transform* parent);

  Context context_;
  bool _initialised = false;
  int _generation = 0;
  engine::Ref<engine::Transform> _loadedOutSideAreaTargetTransform;
  engine::Ref<engine::Transform> _loadedInsideAreaTargetTransform;
  std::vector<LoadedMapObject> _lstCurOutSideAreaLoadedMapObject;
  std::vector<LoadedMapObject> _lstCurInsideAreaLoadedMapObject;
  std::map<int, engine::Ref<engine::SceneObject>> _dicLoadedFieldmapCenterObject;
  // Centre models under way, by tower key: the latest callback asked for each.
  std::map<int, std::function<void(engine::SceneObject*, bool)>> _pendingCenterModels;
  // The tower whose centre model was asked for last.
  int _wantedCenterTower = -1;
  engine::Ref<engine::Transform> _outAreaModelParent;
  engine::Ref<engine::Transform> _unionModelParent;
  engine::Ref<engine::Transform> _towerModelParent;
  bool _isDisableFloor = false;
  MirelAreaType _curAreaType = MirelAreaType::None;
  int _curTowerkey = -1;
  int _curFloor = -1;
  std::function<void()> _onLoadFinish;
};
