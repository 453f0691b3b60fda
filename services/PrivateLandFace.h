#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "services/FaceSlot.h"

namespace Core::DataObserver {
class ISource;
}

namespace engine {
class RawImage;
class SceneObject;
class Transform;
struct Ray;
}  // namespace engine

namespace KVNF {
class Client_Housing;
class Field;
class FieldUpdate;
class PC;
class PCControl;
class PCControlPrivateStage_State;
class PCControlUpdate;
class PCUpdate;
class sc_pc_option_change_res;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// Interaction.InteractionSocket: one seat of a housing object that an
// emotion can take the actor to.
struct InteractionSocketInfo {
  engine::Transform* transform = nullptr;
  float interpolationDuration = 0.0f;  // seconds; 0 puts the actor there at once
  bool attachSocket = false;           // AttachSocket; DontAttachSocket plays where the actor stands
  engine::SceneObject* pickableObject = nullptr;  // the interaction object's pickable object
  std::string capsuleId;  // the uid of the capsule the object stands in
};

// The camera rig of the housing view (PrivateLand.View), which eases its
// editing viewing transform and camera distance towards their targets each
// frame.
struct MirelHousingCameraView {
  engine::Vector3 viewingPosition;  // CameraViewingTransformForEditing.position
  float viewingLocalYaw = 0.0f;     // its local yaw, degrees
  float cameraDistance = 0.0f;      // CameraDistance
  engine::Vector3 targetPosition;   // CameraViewingTransformTargetForEditing.position
  float targetYaw = 0.0f;           // its yaw, degrees
  float targetDistance = 0.0f;      // CameraTargetDistance
};

// Where the housing edit looks: the world positions of the current
// capsule's view and of the object being edited (PrivateLand.View's
// CurrentCapsule and EditingObject).
struct HousingEditTarget {
  engine::Vector3 capsulePosition;
  engine::Vector3 editingObjectPosition;
};

// What the housing scene measures of a placed object's view for the
// server's record of the object: the tile of its using box's corner on the
// land's first panel, and its turn and tilt against its capsule (whole
// degrees, halves to the even neighbour).
struct PlacedObjectViewPose {
  engine::Vector3Int worldTile;
  int rotate = 0;
  int batchDepth = 0;
};

// Data.PC.DataCrop: a production object's crop as the private land keeps
// it: the gathering time left (milliseconds) and its drop group.
struct PrivateLandCrop {
  std::int64_t RemainGatherDuration = 0;
  int DropId = 0;
};

// The experience of the player's own land as Data.PrivateLand.Main.Capsules
// keeps it (MineExperienceValue of MineExperienceMax, the need of the next
// land level).
struct PrivateLandExperience {
  std::int64_t Value = 0;
  std::int64_t Max = 0;
};

// Private land: its views and its data-observer sources (the other players
// and the own control state, the private-land information and capsule, the
// object bookmarks). Each Set fills the source and gives it for the update
// pass; an absent or empty list marks the source not updated. Without the
// private land there is no source.
class PrivateLandFace {
 public:
  static constexpr std::string_view kFaceName = "private land";

  using ISource = Core::DataObserver::ISource;
  template <class T>
  using List = google::protobuf::RepeatedPtrField<T>;

  virtual ~PrivateLandFace() = default;

  static PrivateLandFace& Get() { return FaceSlot<PrivateLandFace>::Get(); }

  // UI.PrivateLand.UIPrivateLandDefault.RefreshAutoButton, when the view is open.
  virtual void RefreshAutoButton() = 0;
  // UI.PrivateLand.UIPrivateLandDefault.SetChatOffset, when the view is open.
  virtual void SetChatOffset(bool value) = 0;
  // UI.HUD.PrivateLand.UIHUDPrivateLandGatherObjectList.SetLayout (the HUD
  // layout 0 or 1), when the gather list is open.
  virtual void SetGatherObjectListLayout(int index) = 0;
  // The object-bookmark data source takes an option answer.
  virtual void UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& res) = 0;

  // Data.PC.SourcePCs, with the current capsule id.
  virtual ISource* SetOtherPCs(const List<KVNF::PC>* list) = 0;
  virtual ISource* SetOtherPCUpdates(const List<KVNF::PCUpdate>* list) = 0;

  // Data.PC.SourcePC.
  virtual ISource* SetPC(const List<KVNF::PC>* list) = 0;

  // Data.PCControl.SourcePCControl.
  virtual ISource* SetPCControl(const KVNF::PCControl* control) = 0;
  virtual ISource* SetPCControlUpdates(const List<KVNF::PCControlUpdate>* list) = 0;

  // Data.PrivateLand.SourcePrivateLandInformation: the full state of the relay
  // start, or the control updates of a channel update push (marked updated
  // when at least one carries a private-stage change, with the last one's values).
  virtual ISource* SetPrivateLandInformation(const KVNF::PCControlPrivateStage_State* state) = 0;
  virtual ISource* SetPrivateLandInformation(const List<KVNF::PCControlUpdate>* updates) = 0;

  // Data.PrivateLand.SourcePrivateLandCapsule: a channel enter's field, one
  // field update (relay start) or the field updates of a channel update push.
  virtual ISource* SetPrivateLandCapsule(const KVNF::Field& field, bool withObjects) = 0;
  virtual ISource* SetPrivateLandCapsuleUpdate(const KVNF::FieldUpdate* update, bool withObjects) = 0;
  virtual ISource* SetPrivateLandCapsuleUpdate(const List<KVNF::FieldUpdate>* updates, bool withObjects) = 0;
  // The same source given the private lands of a map data answer.
  virtual ISource* SetPrivateLandCapsules(const List<KVNF::Client_Housing>* housings, bool withObjects) = 0;

  // Data.PrivateLand.Main.Information: IsPrivateLandEnter (the player is
  // in private land) and IsEditing (its edit mode is on).
  virtual bool IsPrivateLandEnter() = 0;
  virtual bool IsEditing() = 0;
  // Data.PrivateLand.Main.Restart set: the edit mode starts again with the
  // next information (a reconnect while editing).
  virtual void MarkRestart() = 0;
  // The private land view's camera-obstacle colliders (their transforms);
  // none without the view.
  virtual std::vector<const engine::Transform*> CameraObstacles() = 0;
  // Data.PrivateLand.Main.Capsules: IsMine (the current land is the local
  // player's; false without the target) and OwnerNickname of the land.
  virtual bool IsMineLand() = 0;
  virtual std::string LandOwnerNickname() = 0;
  // While the capsules say the player is in a private land (IsPrivateLand),
  // the own land's experience; none elsewhere.
  virtual std::optional<PrivateLandExperience> LandExperience() = 0;
  // The settingKey of the table row of the placed object of the current
  // capsule whose actor id matches (the key of its game machine row); none
  // without such an object.
  virtual std::optional<int> GameMachineSettingKey(std::int64_t actorId) = 0;
  // Data.PC.TargetCrop.GetByActorId: the crop of a production actor, none
  // without one.
  virtual std::optional<PrivateLandCrop> GetCropByActorId(std::int64_t actorId) = 0;

  // PrivateLand.View's camera rig; none without the view.
  virtual std::optional<MirelHousingCameraView> HousingCameraView() = 0;
  // The editing target transform at `position`, turned to Euler (0, yaw, 0).
  virtual void SetCameraViewingTargetForEditing(const engine::Vector3& position, float yaw) = 0;
  // CameraTargetDistance; the view clamps it to its minimum and maximum.
  virtual void SetCameraTargetDistance(float distance) = 0;
  // The current capsule's view and the edited object; none while either is
  // missing (outside the land or its edit mode).
  virtual std::optional<HousingEditTarget> GetHousingEditTarget() = 0;
  // CameraTargetLookupPosition (set): the target rig's world position.
  virtual void SetCameraTargetLookupPosition(const engine::Vector3& position) = 0;
  // PrivateLand.View.SetCameraEulerAngles: the target rig keeps its pitch
  // and roll and takes the yaw of `euler`, snapped to a quarter turn.
  virtual void SetCameraEulerAngles(const engine::Vector3& euler) = 0;

  // Interaction.GetTargetSocket: the socket an emotion lock text names (an
  // interaction object id, "&" and the socket's number); none for an empty
  // text, no "&", an object that is not registered or a number that does
  // not parse.
  virtual std::optional<InteractionSocketInfo> GetTargetSocket(const std::string& targetId) = 0;

  // A tap's ray on a housing object with seats (MirelPickableObject of type
  // HOUSING_OBJECT): the local player walks to the seat nearest the tap and
  // then sits; false (nothing done) when the ray meets no such object of
  // the capsule the player stands in.
  virtual bool PickInteractionObject(const engine::Ray& ray) = 0;
  // The pick data of a housing object with seats the character cast met
  // (the object two levels above its tagged using box): the point its pick
  // measures the tap against, the object's own position; none for an object
  // that is not such a housing object, is hidden or lies outside the
  // capsule the player stands in.
  virtual std::optional<engine::Vector3> HousingPickTarget(engine::SceneObject& object) = 0;
  // The same for a tutorial's tap on its framed 3D target (housing objects
  // are picked by ray only, so the actor pick under the target finds none):
  // the housing object with seats that is the target or holds it, its seat
  // nearest the target's position; false when there is none.
  virtual bool PickInteractionObjectOf(engine::SceneObject& target) = 0;

  // The housing tutorial's steps (TutorialPlayItemForce's drag and move of a
  // house item): SelectObjectDragTargetWait waits until the player drags
  // the selected object onto `target` (a local tile), running `onFailed`
  // when a drag ends elsewhere; SelectObjectMoveTile moves it there by
  // itself over `seconds`. `onEnd` runs when the node ends.
  virtual void PlayTutorialDragHouseItem(const engine::Vector3Int& target, std::function<void()> onFailed,
                                         std::function<void()> onEnd) = 0;
  virtual void PlayTutorialMoveHouseItem(int seconds, const engine::Vector3Int& target,
                                         std::function<void()> onEnd) = 0;

  // The actor manager cleared the other players' actors: every placed
  // object's using-actor component forgets its actor and its actor data
  // (PrivateLand.View.UsingActors), to look them up anew.
  virtual void ResetUsingActors() = 0;

  // UIContentsTopbar.PushContents<UIPrivateLandInformation>(), no arguments.
  virtual void OpenPrivateLandInformation() = 0;

  // The owner's in-game view of a game machine: opened for a touched actor
  // standing for one of the own land's machines whose row asks for it
  // (false, nothing opened, for any other actor); closing closes them all.
  virtual bool OpenGameMachineOwnerView(std::int64_t actorId) = 0;
  virtual void CloseGameMachineOwnerViews() = 0;

  // MirelActorInfoPopup.ShowMannequinPopup for a reached mannequin: asks for
  // what it wears and shows it; false for an actor of no placed object.
  virtual bool ShowMannequinPopup(std::int64_t actorId) = 0;

  // The play input's touch d-pad while the land is in edit mode: one frame
  // of it held in `direction` (x right, y up; zero once released) for the
  // edit panel's placement controller, which steps or copies the selected
  // object once when pushed and then every 0.3 seconds. True when the
  // controller took the frame (edit mode with its panel open).
  virtual bool HousingDpad(const engine::Vector2& direction, float deltaTime) = 0;

  // The capsule loader's housing step for a loaded capsule's root object:
  // when the private-land capsules list `capsuleId`, the root gets its
  // capsule view (once) and the answer is true (a housing capsule).
  virtual bool AddHousingCapsuleView(engine::SceneObject& capsuleRoot, const std::string& capsuleId) = 0;

  // UI.PrivateLand.UIViewPrivateLandObjectView: a turnable 3D preview of
  // housing items on a new child of `parent`, drawn into `screen` (none
  // shows it without one); the preview's object, none without the view.
  virtual engine::SceneObject* AddObjectPreview(engine::Transform* parent, engine::RawImage* screen) = 0;
  // UIViewPrivateLandObjectView.SetByItemKey on a preview AddObjectPreview
  // made: the housing item's model, framed (an empty preview for a key
  // without an item row); false when `preview` holds no preview.
  virtual bool SetObjectPreviewItem(engine::SceneObject* preview, int itemKey) = 0;

  // The pose the current capsule's view of the placed object measures, for
  // the object's record in a temporary save; none without that view.
  virtual std::optional<PlacedObjectViewPose> GetObjectViewPose(std::int32_t objectId) = 0;

  // Data.PrivateLand.Main.GetObjectToolData(model).SpaceUsing.size: the
  // footprint (x, y, z tiles) the object setting of a housing model gives;
  // none when the model has no setting.
  virtual std::optional<engine::Vector3Int> GetObjectFootprintSize(const std::string& model) = 0;
};
