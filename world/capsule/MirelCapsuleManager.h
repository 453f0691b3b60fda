#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetworkMethod.h"
#include "util/Singleton.h"
#include "world/capsule/CapsuleData.h"
#include "world/capsule/CapsuleLoadResult.h"
#include "world/capsule/StageData.h"

namespace KVNF {
class Client_MapData;
class sc_mapdata_list_res;
}  // namespace KVNF
namespace engine {
class SceneObject;
}

class AsyncLoadNavMeshRequest;
class MirelCapsule;
class MirelCapsuleIdentifier;

// The capsules of the field. Keeps what the server said of stages and
// capsules (the stage and capsule tables, filled by the map data answer),
// the must-have list of the current channel, and one endless routine that
// loads the waiting capsules strictly one at a time in table order
// (template instance under "RootCapsule", portals, navigation mesh parsed on
// a worker thread) and drops every capsule that left the must-have list.
// Converts between server positions (relative to a capsule) and world
// positions. Persistent single instance; main thread only, except the
// navigation-mesh parse of each load.
class MirelCapsuleManager : public Singleton<MirelCapsuleManager> {
 public:
  using LoadResultCallback = std::function<void(const CapsuleLoadResult&, const std::string& param)>;

  static constexpr std::size_t kNavMeshBufferSize = 2097152;
  static constexpr std::size_t kNavMeshExtraBufferSize = 1048576;
  // Navigation-mesh files above this are refused (the native side's limit).
  static constexpr std::size_t kMaxNavMeshFileSize = 16u << 20;

  MirelCapsuleManager();
  ~MirelCapsuleManager() override;

  static const MirelNetworkMethodTable<MirelCapsuleManager>& NetworkMethods();
  void On_sc_mapdata_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_mapdata_list_res& msg);

  // ---- the tables ----
  void SendMapDataList(const std::vector<std::string>& capsules, std::int64_t context);
  std::vector<std::string> GetRequestCapsules(const std::vector<std::string>& currents) const;
  void SetMustHasCapsules(std::vector<std::string> capsules) { lstMustHasCapsules = std::move(capsules); }
  bool IsLoadedMustHasCapsules() const;
  bool IsLoadedCapsule(const std::string& cuid) const;
  int IsLoadedCapsuleState(const std::string& cuid) const;
  bool FindCapsuleDataFromTable(const std::string& cuid, CapsuleData& data) const;
  CapsuleData FindCapsuleDataByCUID(const std::string& cuid) const;
  StageData FindStageData(const std::string& suid) const;
  MirelCapsule* FindLoadedCapsule(const std::string& cuid) const;
  PortalData FindPortal(const std::string& cuid, int idx) const;
  MirelCapsule* FindInCapsule(const engine::Vector3& position) const;
  std::string GetCapsuleNameByCuid(const std::string& cuid) const;
  MapDataAttention GetAttentionData(const std::string& cuid, const std::string& findUid) const;
  const std::vector<MapDataAttention>* GetAttentionData(const std::string& cuid) const;
  bool GetAttentionData(const std::string& cuid, int attentionType, const engine::Vector3& controlActorPosition,
                        MapDataAttention& result) const;
  engine::Vector3 ServerToClientCoord(const engine::Vector3& src, const std::string& capsule_id) const;
  engine::Vector3 ClientToServerCoord(const engine::Vector3& src, const std::string& capsule_id) const;
  void SetupCurrentCapsuleAndStage(const std::string& cuid);
  bool CheckOverSummonStage() const;
  std::vector<std::string> GetHousingCapsuleCUIDs() const;
  void RemoveImmediateCapsule(const std::string& cuid);
  void RemoveAllHousingCapsule();
  engine::SceneObject* RootCapsuleObject() const { return rootCapsule.Get(); }

  // ---- loading ----
  // Answers at once for a loaded capsule; otherwise waits for its load (and
  // asks for its map data when the table lacks it). A failed load answers
  // with bSuccessed false.
  void GoToCapsule(const std::string& cuid, const std::string& param, LoadResultCallback onResult);
  // Releases every capsule, both tables, the must-have and wait lists and
  // every navigation mesh loaded through the manager.
  void UnloadAll();
  // The decoration and the level-bound material shaders of every capsule
  // follow the graphics level.
  void OnCheckGraphicsLevel(GraphicsLevel level);
  void ChangeAbleMaterialShader();
  // The level last given to OnCheckGraphicsLevel, else the stored setting's
  // (HIGH without settings).
  static GraphicsLevel CurrentGraphicsLevel();
  static bool ShowsDecoration() {
    const GraphicsLevel level = CurrentGraphicsLevel();
    return level != GraphicsLevel::LOWEST && level != GraphicsLevel::LOW;
  }
  static void ClearVariables();

  std::vector<CapsuleData> lstCapsuleTable;
  std::vector<StageData> lstStageTable;
  std::vector<std::string> lstMustHasCapsules;
  std::vector<std::string> lstLoadedNavMesh;
  std::vector<WaitLoadingCapsule> lstWaitLoadingCapsule;
  StageData currStageData;
  CapsuleData currCapsuleData;
  bool bActiveRoutine = true;
  static inline bool isRunningUpdateCapsule = false;
  // Set when the application quits: no loading routine starts after it.
  static inline bool applicationIsQuitting = false;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void AddCapsuleRecord(const KVNF::Client_MapData& map, std::int64_t context);
  void ApplyCapsuleTable(const CapsuleData& data);
  int IndexOfCapsule(const std::string& cuid) const;
  void StartUpdateRoutine();

  engine::Routine UpdateCapsuleByTable();
  engine::Routine LoadCapsuleAt(std::size_t index);
  void _FillCapsuleData(engine::SceneObject* go, CapsuleData& data);
  static void _SetMaterialShaderByGraphicLevel(MirelCapsuleIdentifier& capsuleIdent);
  void _LoadPortalPass(const CapsuleData& data);
  engine::Routine _LoadNavMeshPass(CapsuleData data);
  engine::Routine _LoadNavMeshFile(std::string fullName);
  void _CheckWaitLoadingQueue(const CapsuleData& data, bool success);
  void UpdateUnloadCapsule();
  bool IsExistMushHashCapsule(const std::string& cuid) const;
  void UnloadNavMesh();
  std::vector<std::uint8_t> TakeNavMeshBuffer();

  std::deque<std::vector<std::uint8_t>> NavMeshQueue;
  engine::Ref<engine::SceneObject> rootCapsule;
  engine::RoutineHandle updateRoutine;
  static inline std::optional<GraphicsLevel> graphicsLevel_;
};
