#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MirelSceneBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "net/session/MirelNetworkMethod.h"
#include "util/MirelLocation.h"
#include "services/PathGuiderData.h"

namespace engine {
class Camera;
class SceneObject;
}

namespace KVNF {
class Buff;
class FieldUpdate;
class LoginResult_PCControlUpdate;
class PC;
class PCCommand;
class PCUpdate;
class sc_channel_add_push;
class sc_channel_add_start_push;
class sc_channel_clear_all_nextaction_res;
class sc_channel_command_push;
class sc_channel_del_push;
class sc_channel_extra_field_push;
class sc_channel_ghost_push;
class sc_channel_log_push;
class sc_channel_playstart_res;
class sc_channel_relaystart_res;
class sc_channel_update_position_push;
class sc_channel_update_push;
class sc_cheat_action_res;
class sc_detail_pc_info_res;
class sc_freefight_control_res;
class sc_freefight_effect_push;
class sc_gamecenter_ranking_list_res;
class sc_gamecenter_ranking_set_res;
class sc_login_unregister_res;
class sc_market_action_res;
class sc_npc_position_res;
class sc_pc_mode_change_res;
class sc_pc_option_change_res;
class sc_postboxlist_res;
class sc_postboxreceive_res;
class sc_teleport_recall_list_res;
class sc_teleport_recall_save_res;
class sc_ttower_control_res;
class sc_ttower_reward_gauge_res;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

class PlayScenePresentation;
class PlaySceneActorEvents;

// The component of the field scene "MirelPlayScene": it lives from the
// load after a channel enter until the scene is unloaded on the way back
// to login or character select. It starts the field's play systems over
// its first two frames, registers the field handlers, adds the actors of
// the relay-start answer and of the field pushes (holding those whose
// capsule is not loaded yet in the wait-add queue), fades the scene in for
// play start, ticks the play subsystems every frame and clears them all at
// unload and destruction. Reached as MirelHelper::mirelPlayScene (set at
// wake, cleared at destruction). Main thread only.
class MirelPlayScene : public MirelSceneBehaviour {
 public:
  // ---- wait records (copies of the pushed records: pushes are reused) ----
  struct WaitPCCommand {
    std::shared_ptr<const KVNF::PCCommand> pcCommand;
    std::int64_t timestamp = 0;
    std::int32_t timegap = 0;
    std::string cuid;
    std::uint64_t order = 0;  // arrival order within its entry
    void Clear() { pcCommand.reset(); }
  };
  struct WaitPCUpdate {
    std::shared_ptr<const KVNF::PCUpdate> pcUpdate;
    std::int64_t timeStemp = 0;
    std::string cuid;
    std::uint64_t order = 0;
    void Clear() { pcUpdate.reset(); }
  };
  struct WaitPosition {
    std::shared_ptr<const KVNF::sc_channel_update_position_push> position_push;
    std::uint64_t order = 0;
    void Clear() { position_push.reset(); }
  };
  struct WaitAddActorData {
    std::int32_t run_type = 0;  // 0 relay start, 1 add push
    std::shared_ptr<const KVNF::PC> pc;
    std::string cuid;
    std::string ciid;
    std::int64_t context = 0;
    bool adjustCapsule = false;
    std::int32_t moveType = 0;
    std::int64_t timestamp = 0;
    std::vector<WaitPCCommand> commands;
    std::vector<WaitPCUpdate> updates;
    std::vector<WaitPosition> positions;
    std::uint64_t nextOrder = 0;
    std::int64_t id() const;
    void Clear();
  };

  static constexpr float kWaitQueuePassSeconds = 0.1f;
  static constexpr float kFadeInDelaySeconds = 0.5f;
  static constexpr const char* kSceneName = "MirelPlayScene";
  // The drawing order of the field's content canvas: over its HUD canvas
  // and over the view manager's HUD layers (Hud, PhotoShoot), so that a
  // content screen covers the HUD views that stay up beside it (the
  // inventory keeps the HUD), and under the view manager's Contents layer
  // and the popups above it.
  static constexpr int kContentsSortingOrder = 200;
  // The casino HUD's canvas (the roulette's HUD in place of the field HUD),
  // over the HUD's and under the content canvas.
  static constexpr int kCasinoHudSortingOrder = 20;
  // The tutorial canvas's, over both and over the view manager's layer
  // canvases up to its Tutorial layer (whose bubbles and highlights go over
  // the overlay), so that the overlay's screen and bubble cover the HUD's
  // and the popups' elements around the framed target.
  static constexpr int kTutorialSortingOrder = 600;

  MirelPlayScene();
  ~MirelPlayScene() override;

  // Registers the builder of the scene "MirelPlayScene": one root object
  // with this component (and its main camera child with "OverlayFXCamera").
  static void RegisterSceneBuilder();

  // The live play scene, or none.
  static MirelPlayScene* Current();

  // Raised by a successful play-start answer.
  static engine::Event<const KVNF::sc_channel_playstart_res&>& EventPlayStartRes();
  // MirelNetwork.IsNetworkMode: the scene started with a connection (or
  // play has started); without it no HUD is opened.
  static inline bool IsNetworkMode = false;

  bool IsInit() const { return bInitPlayScene; }
  // The presentation services and the actor events this scene owns.
  PlayScenePresentation* Presentation() const { return presentation_.get(); }
  PlaySceneActorEvents* ActorEvents() const { return actorEvents_.get(); }
  engine::SceneObject* MainCamera() const;
  // The camera component of the live play scene's main camera, or none: what screen positions over actors use.
  static const engine::Camera* CurrentMainCamera();
  engine::SceneObject* FxCamera() const;
  void SetMainCamera(engine::SceneObject* camera);

  // ---- entry road ----
  void UnLoad() override;
  // Waits half a second and fades the loading screen in; a successful
  // fade lets the session send play start.
  void FadeInPlayScene();
  void On_sc_channel_playstart_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_channel_playstart_res& res);
  void On_sc_channel_relaystart_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_channel_relaystart_res& res);

  // ---- actor pushes ----
  void On_sc_channel_command_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_channel_command_push& res);
  void On_sc_channel_add_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_channel_add_push& res);
  void On_sc_channel_del_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_channel_del_push& res);
  void On_sc_channel_update_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_channel_update_push& res);
  // Drops corrections for actors that do not exist.
  void On_sc_channel_update_position_push(AGENTTYPE agent, std::int64_t context,
                                          const KVNF::sc_channel_update_position_push& res);
  void On_sc_channel_add_start_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_channel_add_start_push& res);
  void On_sc_channel_extra_field_push(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_channel_extra_field_push& res);
  void On_sc_channel_log_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_channel_log_push& res);
  void On_sc_channel_ghost_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_channel_ghost_push& res);

  void On_sc_channel_add_push_process(const KVNF::sc_channel_add_push& res, const std::string& cuid,
                                      const std::string& ciid);
  bool On_sc_channel_add_push_process_pc(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                         std::int64_t timestamp, int movetype, bool adjustCapsule);
  void On_sc_channel_del_push_process(const KVNF::sc_channel_del_push& res, const std::string& cuid);
  void On_sc_channel_update_push_process(const KVNF::sc_channel_update_push& res, const std::string& cuid);
  void On_sc_channel_command_push_process(const KVNF::sc_channel_command_push& res, const std::string& cuid);
  // One command to its actor; for a missing actor a cut scene plays at
  // once, any other command for a positive id waits with its actor.
  void On_sc_channel_command_push_pccommand(const KVNF::PCCommand& pcCommand, std::int64_t timestamp,
                                            const std::string& cuid);
  // Queues the correction when the actor does not exist.
  void On_sc_channel_update_position_push(const KVNF::sc_channel_update_position_push& res, const std::string& cuid);
  void On_sc_channel_update_position_push_process(const KVNF::sc_channel_update_position_push& res);

  void ApplyPCUpdate(const google::protobuf::RepeatedPtrField<KVNF::PCUpdate>& updates, std::int64_t timeStemp,
                     const std::string& cuid);
  void ApplyFieldUpdate(const google::protobuf::RepeatedPtrField<KVNF::FieldUpdate>& updates);
  void ApplyFieldUpdate(const KVNF::FieldUpdate& update);
  void ApplyLoginResultUpdate(const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControlUpdate>& updates);

  // ---- relay start (called by the session) ----
  void RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& res);
  bool CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                               std::int64_t context, std::int64_t timeStemp, bool adjustCapsule);
  // True when an actor was spawned.
  bool Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                               std::int64_t context, std::int64_t timestamp, bool adjustCapsule);

  // ---- the wait-add queue ----
  void AddWaitUpdate(const KVNF::PCUpdate& pcUpdate, std::int64_t order_time_stamp, const std::string& cuid);
  void AddWaitPosition(const KVNF::sc_channel_update_position_push& res, const std::string& cuid);
  void AddWaitPCCommand(const KVNF::PCCommand& pcCommand, std::int64_t timestamp, const std::string& cuid);
  void RemoveWaitAddActor(const std::string& cuid, std::int64_t id);
  void RemoveWaitAddActor(const std::string& cuid);
  void RemoveAllWaitAddActor();
  void UpdateWaitAddActorQueue();
  const std::vector<WaitAddActorData>& WaitAddActorQueue() const { return WaitAddActorQueue_; }

  // ---- field handlers ----
  static void SendRecallListRequest();
  static void SendRecallSaveRequest();
  void On_sc_channel_clear_all_nextaction_res(AGENTTYPE, std::int64_t, const KVNF::sc_channel_clear_all_nextaction_res& res);
  void On_sc_teleport_recall_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_teleport_recall_list_res& res);
  void On_sc_teleport_recall_save_res(AGENTTYPE, std::int64_t, const KVNF::sc_teleport_recall_save_res& res);
  void On_sc_ttower_control_res(AGENTTYPE, std::int64_t, const KVNF::sc_ttower_control_res& res);
  void On_sc_ttower_reward_gauge_res(AGENTTYPE, std::int64_t, const KVNF::sc_ttower_reward_gauge_res&) {}
  void On_sc_postboxlist_res(AGENTTYPE, std::int64_t, const KVNF::sc_postboxlist_res& res);
  void On_sc_postboxreceive_res(AGENTTYPE, std::int64_t, const KVNF::sc_postboxreceive_res& res);
  void On_sc_npc_position_res(AGENTTYPE, std::int64_t, const KVNF::sc_npc_position_res& res);
  void On_sc_detail_pc_info_res(AGENTTYPE, std::int64_t, const KVNF::sc_detail_pc_info_res& res);
  void On_sc_login_unregister_res(AGENTTYPE, std::int64_t, const KVNF::sc_login_unregister_res& res);
  void On_sc_gamecenter_ranking_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_gamecenter_ranking_list_res& res);
  void On_sc_gamecenter_ranking_set_res(AGENTTYPE, std::int64_t, const KVNF::sc_gamecenter_ranking_set_res& res);
  void On_sc_market_action_res(AGENTTYPE, std::int64_t, const KVNF::sc_market_action_res& res);
  void On_sc_pc_option_change_res(AGENTTYPE, std::int64_t, const KVNF::sc_pc_option_change_res& res);
  void On_sc_pc_mode_change_res(AGENTTYPE, std::int64_t, const KVNF::sc_pc_mode_change_res&) {}
  void On_sc_cheat_action_res(AGENTTYPE, std::int64_t, const KVNF::sc_cheat_action_res&) {}
  void On_sc_freefight_control_res(AGENTTYPE, std::int64_t, const KVNF::sc_freefight_control_res&) {}
  void On_sc_freefight_effect_push(AGENTTYPE, std::int64_t, const KVNF::sc_freefight_effect_push&) {}

  // The field handlers, registered at the first frame for agent FIELD
  // (never held back while the hub hibernates), removed at clean-up.
  static const MirelNetworkMethodTable<MirelPlayScene>& NetworkMethods();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  engine::Routine StartUp();
  engine::Routine FadeInRoutine();
  engine::Routine WaitLoadingScreenAndAutoOpenPopup();
  void StartUpSecondStep();
  void OpenHud();
  void CleanUp();
  // Facing, locations and spawn of one relay-start record.
  bool SpawnRelayStartActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                            std::int64_t timestamp);
  void AddActorsOfEntry(WaitAddActorData& entry);
  void ShowDisplay(const KVNF::sc_channel_update_push* update, const KVNF::sc_channel_command_push* command);
  void ApplyGuildChange(const KVNF::PCUpdate& first);
  void ApplyUpdateEvent(std::int64_t id, const KVNF::PCUpdate& update, std::int64_t timeStemp,
                        const std::string& cuid);
  float RemoveDelayFor(std::int64_t id, const KVNF::sc_channel_del_push& res);
  void ReleaseGhostDebug(std::int64_t id);
  WaitAddActorData* FindWaitEntry(std::int64_t id, const std::string& cuid);

  engine::Ref<engine::SceneObject> _mainCamera;
  engine::Ref<engine::SceneObject> _fxCamera;
  bool bInitPlayScene = false;
  float CheckUpdateWaitAddQueueTime = 0.0f;
  MirelLocation currentLocation;
  MirelLocation targetLocation;
  std::vector<std::int64_t> dicGhostDebug;
  std::vector<const KVNF::Buff*> _initBuff;
  std::vector<PathGuiderData> lstWayPoint;
  std::vector<WaitAddActorData> WaitAddActorQueue_;
  std::unique_ptr<PlayScenePresentation> presentation_;
  std::unique_ptr<PlaySceneActorEvents> actorEvents_;
};
