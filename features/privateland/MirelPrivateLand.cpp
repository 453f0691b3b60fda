/*
 * Gives the rest of the program a single entry to the private land feature. The constructor
 * registers its modules, views and tutorial steps, and the destructor closes the views and clears
 * the shared state. In between, the setters hand server records to shared sources and return the
 * source to the caller, while the queries read the current land through Main or the scene through
 * PrivateLand::View. Nearly all state lives in those static objects rather than here, so the
 * queries test for a missing land or view and answer with false, an empty value or null.
 */
#include "features/privateland/MirelPrivateLand.h"

#include "data/rows/GameStructureData.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/data/PrivateLandClasses.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePCControl.h"
#include "features/privateland/data/SourcePrivateLandCapsule.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/SourcePrivateLandObjectBookmark.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/scene/interaction/ComponentUsingActor.h"
#include "features/privateland/scene/interaction/CropClasses.h"
#include "features/privateland/scene/interaction/CropStatusTemplate.h"
#include "features/privateland/scene/interaction/HousingSeatModelTemplate.h"
#include "features/privateland/scene/interaction/InteractionSeatWalk.h"
#include "features/privateland/scene/interaction/InteractionObjects.h"
#include "features/privateland/scene/interaction/SelectObjectDragTargetWait.h"
#include "features/privateland/scene/interaction/SelectObjectMoveTile.h"
#include "features/privateland/scene/interaction/SourcePC.h"
#include "features/privateland/scene/interaction/TutorialMoves.h"
#include "features/privateland/scene/interaction/TutorialTargetGrid.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/HousingModelTemplate.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/ObjectViewPlacement.h"
#include "features/privateland/scene/view/View.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "features/privateland/ui/UIActorInfoPopup.h"
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "features/privateland/ui/UIPrivateLandGameMachineIngameOwner.h"
#include "features/privateland/edit/UIPlacementController.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/start/UIPrivateLandEditingStart.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"
#include "features/privateland/ui/ContextPopupPrivateLandHelped.h"
#include "features/privateland/ui/ContextPopupPrivateLandNeighbor.h"
#include "features/privateland/ui/UIViewMachineSetting.h"
#include "features/privateland/ui/UIViewPrivateLandHelped.h"
#include "features/privateland/ui/UIViewPrivateLandNeighbor.h"
#include "features/privateland/ui/UIPrivateLandInformation.h"
#include "features/privateland/ui/UIPrivateLandObjectFilter.h"
#include "features/privateland/ui/UIPrivateLandSkinManagement.h"
#include "features/privateland/ui/UIViewPrivateLandObjectView.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "net/connector/records/player_option.pb.h"
#include "net/session/model/Shortcut.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

using namespace Data::PrivateLand;
using UI::PrivateLand::UIPrivateLandDefault;
using UI::PrivateLand::UIPrivateLandInformation;
using Core::UI::ViewTemplates;

// Everything here goes into static registries and hooks, so it has to run before a view of the
// feature is opened or a tutorial step is played. A new view or step needs its line here, and a
// new view also its closing in the destructor if it can stay open.
MirelPrivateLand::MirelPrivateLand() {
  PrivateLandClasses::RegisterModules();
  HousingModelTemplate::Register();
  HousingSeatModelTemplate::Register();
  CropStatusTemplate::Register();
  ::PrivateLand::Interaction::TutorialTargetGrid::Register();
  ::PrivateLand::Interaction::TutorialMoves::SetEditPanel(
      {[] { return UI::PrivateLand::Editing::UIPrivateLandEditing::OpenAndGet() != nullptr; },
       [](bool active) {
         // Unlike the hook before it, which opens the panel when needed, this one uses only a
         // panel that Get returns, so switching the controller off does not open the editor.
         if (auto* panel = UI::PrivateLand::Editing::UIPrivateLandEditing::Get()) panel->SetPlacementControllerActive(active);
       }});
  // Lets the data code ask whether a house is being edited without knowing the panel. The
  // destructor takes the test out again.
  Data::PrivateLand::Main::SetEditingForObjectTest(
      [] { return UI::PrivateLand::Editing::UIPrivateLandEditing::IsEditingHouse(); });
  ::Interaction::InteractionObjects::Install();
  // These two steps are the ones that PlayTutorialDragHouseItem and PlayTutorialMoveHouseItem
  // fetch and run.
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::PrivateLand::SelectObjectDragTargetWait>();
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::PrivateLand::SelectObjectMoveTile>();
  ViewTemplates::RegisterView<UIPrivateLandDefault>();
  ViewTemplates::RegisterView<UI::PrivateLand::UIHUDPrivateLandGatherObjectList>();
  ViewTemplates::RegisterView<UI::PrivateLand::GameMachineIngameOwner::UIPrivateLandGameMachineIngameOwner>();
  ViewTemplates::RegisterView<UI::PrivateLand::UIActorInfoPopup>();
  ViewTemplates::RegisterView<UI::PrivateLand::UIPrivateLandObjectFilter>();
  // The two panels are registered apart from the views, and the destructor lets them go with
  // ReleaseDefault instead of CloseAll.
  ViewTemplates::RegisterPanel<UIPrivateLandInformation>();
  ViewTemplates::RegisterPanel<UI::PrivateLand::UIPrivateLandSkinManagement>();
  ViewTemplates::RegisterView<UI::Common::PopupWindow::UIViewPrivateLandHelped>();
  ViewTemplates::RegisterView<UI::Common::PopupWindow::UIViewPrivateLandNeighbor>();
  ViewTemplates::RegisterView<UI::Common::PopupWindow::UIViewMachineSetting>();
  ViewTemplates::RegisterView<UI::PrivateLand::UIPrivateLandEditingStart>();
  ViewTemplates::RegisterView<UI::PrivateLand::Editing::UIPrivateLandEditing>();
}

void MirelPrivateLand::OpenPrivateLandInformation() { UIContentsTopbar::PushContents<UIPrivateLandInformation>(); }

bool MirelPrivateLand::OpenGameMachineOwnerView(std::int64_t actorId) {
  return UI::PrivateLand::GameMachineIngameOwner::UIPrivateLandGameMachineIngameOwner::OpenFor(actorId);
}

bool MirelPrivateLand::ShowMannequinPopup(std::int64_t actorId) { return actorInfoPopup_.ShowMannequinPopup(actorId); }

// Runs the drag step towards the target tile. The end callback is wrapped because the step passes
// itself to its listener, which the caller has no use for; the failure callback is handed over as
// it is.
void MirelPrivateLand::PlayTutorialDragHouseItem(const engine::Vector3Int& target, std::function<void()> onFailed,
                                                 std::function<void()> onEnd) {
  Shortcut::PrivateLand::SelectObjectDragTargetWait::Get()
      ->Set(target.x, target.y, target.z)
      .SetOnFail(std::move(onFailed))
      .SetOnEnd([onEnd = std::move(onEnd)](Core::Shortcut::INode&) {
        // The caller may leave the callback out, and calling an empty std::function would throw.
        if (onEnd) onEnd();
      })
      .Execute();
}

// Works like the drag step, but takes a number of seconds ahead of the tile and has no failure
// callback, so the caller hears only of the end.
void MirelPrivateLand::PlayTutorialMoveHouseItem(int seconds, const engine::Vector3Int& target,
                                                 std::function<void()> onEnd) {
  Shortcut::PrivateLand::SelectObjectMoveTile::Get()
      ->Set(seconds, target.x, target.y, target.z)
      .SetOnEnd([onEnd = std::move(onEnd)](Core::Shortcut::INode&) {
        if (onEnd) onEnd();
      })
      .Execute();
}

void MirelPrivateLand::ResetUsingActors() { ::PrivateLand::ComponentUsingActor::ResetAll(); }

bool MirelPrivateLand::PickInteractionObject(const engine::Ray& ray) {
  return ::Interaction::InteractionSeatWalk::PickInteractionObject(ray);
}

bool MirelPrivateLand::PickInteractionObjectOf(engine::SceneObject& target) {
  return ::Interaction::InteractionSeatWalk::PickInteractionObjectOf(target);
}

std::optional<engine::Vector3> MirelPrivateLand::HousingPickTarget(engine::SceneObject& object) {
  return ::Interaction::InteractionSeatWalk::HousingPickTarget(object);
}

void MirelPrivateLand::CloseGameMachineOwnerViews() {
  UI::PrivateLand::GameMachineIngameOwner::UIPrivateLandGameMachineIngameOwner::CloseAll(false);
}

// Offers the directional input to the placement controller of the house editor. True means the
// controller received it, even for a zero direction; false leaves the input to the caller. It
// takes editing mode, an existing panel and a visible controller, in that order.
bool MirelPrivateLand::HousingDpad(const engine::Vector2& direction, float deltaTime) {
  if (!IsEditing()) return false;
  auto* panel = UI::PrivateLand::Editing::UIPrivateLandEditing::Get();
  UI::PrivateLand::Editing::UIPlacementController* controller = panel ? panel->UIController() : nullptr;
  // activeInHierarchy also covers a controller that is switched on itself but sits under a hidden
  // parent.
  if (controller == nullptr || !controller->sceneObject()->activeInHierarchy()) return false;
  controller->Dpad(direction, deltaTime);
  return true;
}

// Only the HUD opened last is refreshed; with none open the call does nothing.
void MirelPrivateLand::RefreshAutoButton() {
  UIPrivateLandDefault* hud = nullptr;
  if (UIPrivateLandDefault::TryGetLastOpened(hud) && hud) hud->RefreshAutoButton();
}

// The value is not kept here: when no HUD is open it is dropped, and a HUD opened later does not
// get it from this call.
void MirelPrivateLand::SetChatOffset(bool value) {
  UIPrivateLandDefault* hud = nullptr;
  if (UIPrivateLandDefault::TryGetLastOpened(hud) && hud) hud->SetChatOffset(value);
}

// A layout chosen while the list is closed is dropped too, so it has to be set again once the list
// is open.
void MirelPrivateLand::SetGatherObjectListLayout(int index) {
  using UI::PrivateLand::UIHUDPrivateLandGatherObjectList;
  if (!UIHUDPrivateLandGatherObjectList::IsOpened()) return;
  if (UIHUDPrivateLandGatherObjectList* list = UIHUDPrivateLandGatherObjectList::Get()) list->SetLayout(index);
}

// Undoes what would outlast this object in static state. The views are closed before the land's
// state is cleared, so that a view closing down can still read it; keep that order when adding to
// either group.
MirelPrivateLand::~MirelPrivateLand() {
  // Goes first, so that the data code no longer asks the editing panel while the panels are being
  // closed.
  Data::PrivateLand::Main::SetEditingForObjectTest(nullptr);
  UIPrivateLandDefault::CloseAll(true);
  UI::PrivateLand::UIHUDPrivateLandGatherObjectList::CloseAll(true);
  UI::PrivateLand::GameMachineIngameOwner::UIPrivateLandGameMachineIngameOwner::CloseAll(true);
  UI::PrivateLand::UIActorInfoPopup::CloseAll(true);
  UI::PrivateLand::Editing::UIPrivateLandEditing::CloseAll(true);
  UI::PrivateLand::UIPrivateLandEditingStart::CloseAll(true);
  UIPrivateLandInformation::ReleaseDefault();
  UI::PrivateLand::UIPrivateLandSkinManagement::ReleaseDefault();
  // The selection and the cached settings go with the client, not at the
  // program's exit.
  Main::ClearState();
  ObjectToolDataCache::Clear();
  PrivateLand::View::ResetForTests();
  // The hook is static as well, and a callback left in it could be called after its target has
  // gone.
  PrivateLand::CapsuleView::SetOnObjectViewMade(nullptr);
}

// The crop classes are added separately from the feature's own, so both calls are needed for a
// complete registry.
void MirelPrivateLand::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  PrivateLandClasses::AddDataObserverClasses(registry);
  Data::PC::CropClasses::AddDataObserverClasses(registry);
}

// Every actor list reaches the PC source: only the working objects'
// actors of a land are kept from them.
PrivateLandFace::ISource* MirelPrivateLand::SetOtherPCs(const List<KVNF::PC>* list) { return SetPC(list); }

// Null tells the caller that there is nothing to update, for a missing list as well as an empty
// one. Otherwise the result points to the shared source, which the caller must not delete.
PrivateLandFace::ISource* MirelPrivateLand::SetPC(const List<KVNF::PC>* list) {
  if (!list || list->empty()) return nullptr;
  return &Data::PC::SourcePC::Get().Set(*list);
}

// Takes changes to actors instead of whole actors, but feeds the same source as SetPC and has the
// same null result.
PrivateLandFace::ISource* MirelPrivateLand::SetOtherPCUpdates(const List<KVNF::PCUpdate>* list) {
  if (!list || list->empty()) return nullptr;
  return &Data::PC::SourcePC::Get().Set(*list);
}

std::optional<InteractionSocketInfo> MirelPrivateLand::GetTargetSocket(const std::string& targetId) {
  return ::Interaction::InteractionObjects::GetTargetSocket(targetId);
}

// Copies two values out of the crop, so the caller holds no pointer into the land's data. The
// remaining time is the one at the moment of the call; a countdown has to ask again or count on by
// itself.
std::optional<PrivateLandCrop> MirelPrivateLand::GetCropByActorId(std::int64_t actorId) {
  Data::PC::TargetCrop* crops = Data::PC::TargetCrop::Get();
  const auto crop = crops ? crops->GetByActorId(actorId) : nullptr;
  if (!crop) return std::nullopt;
  return PrivateLandCrop{crop->RemainGatherDuration(), crop->DropId};
}

// Calls Update on the source at once, whereas the setters that return a source leave that step to
// their caller.
void MirelPrivateLand::UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& res) {
  SourcePrivateLandObjectBookmark::Get().Set(res).Update();
}

// Unlike SetPC, this passes a null record on to the source and never returns null itself.
PrivateLandFace::ISource* MirelPrivateLand::SetPCControl(const KVNF::PCControl* control) {
  return &Data::PCControl::SourcePCControl::Get().Set(control);
}

PrivateLandFace::ISource* MirelPrivateLand::SetPCControlUpdates(const List<KVNF::PCControlUpdate>* list) {
  return &Data::PCControl::SourcePCControl::Get().Set(list);
}

// hud_ and edit_ start listening before the new state is set, so that they do not miss the change
// it brings. This runs for each state received, so Listen has to bear being called again.
PrivateLandFace::ISource* MirelPrivateLand::SetPrivateLandInformation(const KVNF::PCControlPrivateStage_State* state) {
  hud_.Listen();
  edit_.Listen();
  return &SourcePrivateLandInformation::Get().Set(state);
}

// The updates may be the first thing to arrive, so the listeners are started here as well and not
// only with a full state.
PrivateLandFace::ISource* MirelPrivateLand::SetPrivateLandInformation(const List<KVNF::PCControlUpdate>* updates) {
  hud_.Listen();
  edit_.Listen();
  return &SourcePrivateLandInformation::Get().Set(updates);
}

// Takes a reference, so this form always has a field to set; the forms below pass their pointers
// on untested, null included. All four feed the same source.
PrivateLandFace::ISource* MirelPrivateLand::SetPrivateLandCapsule(const KVNF::Field& field, bool withObjects) {
  return &SourcePrivateLandCapsule::Get().Set(&field, withObjects);
}

PrivateLandFace::ISource* MirelPrivateLand::SetPrivateLandCapsules(const List<KVNF::Client_Housing>* housings,
                                                                   bool withObjects) {
  return &SourcePrivateLandCapsule::Get().Set(housings, withObjects);
}

PrivateLandFace::ISource* MirelPrivateLand::SetPrivateLandCapsuleUpdate(const KVNF::FieldUpdate* update,
                                                                        bool withObjects) {
  return &SourcePrivateLandCapsule::Get().Set(update, withObjects);
}

PrivateLandFace::ISource* MirelPrivateLand::SetPrivateLandCapsuleUpdate(const List<KVNF::FieldUpdate>* updates,
                                                                        bool withObjects) {
  return &SourcePrivateLandCapsule::Get().Set(updates, withObjects);
}

// With no land information loaded the answer is false, the same as for being outside a private
// land.
bool MirelPrivateLand::IsPrivateLandEnter() {
  TargetInformation* information = Main::Information();
  return information && information->IsPrivateLand;
}

bool MirelPrivateLand::IsMineLand() {
  TargetPrivateLandCapsules* capsules = Main::Capsules();
  return capsules && capsules->IsMine;
}

std::string MirelPrivateLand::LandOwnerNickname() { return Main::OwnerNickname(); }

// An empty result means that there is no private land to speak of. A land that has gained nothing
// yet still gives a value, with 0 in it, so test the optional and not the number.
std::optional<PrivateLandExperience> MirelPrivateLand::LandExperience() {
  TargetPrivateLandCapsules* capsules = Main::Capsules();
  if (!capsules || !capsules->IsPrivateLand) return std::nullopt;
  return PrivateLandExperience{capsules->MineExperienceValue, capsules->MineExperienceMax};
}

// Follows the actor to its placed object in the current capsule and from there to its table row.
// Each link can be missing, and any gap gives an empty result instead of a key of 0.
std::optional<int> MirelPrivateLand::GameMachineSettingKey(std::int64_t actorId) {
  TargetPrivateLandCapsules* capsules = Main::Capsules();
  // Held as a shared pointer, so the capsule stays alive while the object is looked up in it.
  std::shared_ptr<StructureCapsule> current = capsules ? capsules->Current() : nullptr;
  Main::ObjectPtr object = current ? current->GetObjectByActorId(actorId) : nullptr;
  if (!object || !object->ObjectTable) return std::nullopt;
  return object->ObjectTable->settingKey;
}

// Reads the flag of the land information, not whether the editing panel is open, which is why
// HousingDpad tests the panel as well.
bool MirelPrivateLand::IsEditing() {
  TargetInformation* information = Main::Information();
  return information && information->IsEditing;
}

// Only raises the flag; nothing is restarted during this call.
void MirelPrivateLand::MarkRestart() { Main::Restart = true; }

// Collects the transforms of the view's box colliders. The pointers own nothing and hold only
// while the colliders live, so ask for the list anew instead of storing it.
std::vector<const engine::Transform*> MirelPrivateLand::CameraObstacles() {
  std::vector<const engine::Transform*> out;
  const PrivateLand::View* view = PrivateLand::View::Existing();
  if (view == nullptr) return out;
  for (const engine::Ref<engine::BoxCollider>& collider : view->CameraObstacleColliders()) {
    // A collider may have been destroyed since the view listed it; its reference then gives null
    // and is skipped.
    if (const engine::BoxCollider* box = collider.Get()) out.push_back(box->transform());
  }
  return out;
}

// Takes a snapshot of two poses: where the editing camera is now and where it is heading. The
// caller can blend from one to the other, and has to ask again to see later changes.
std::optional<MirelHousingCameraView> MirelPrivateLand::HousingCameraView() {
  PrivateLand::View* view = PrivateLand::View::Existing();
  if (view == nullptr) return std::nullopt;
  MirelHousingCameraView out;
  engine::Transform* current = view->CameraViewingTransformForEditing();
  engine::Transform* target = view->CameraViewingTransformTargetForEditing();
  out.viewingPosition = current->position();
  // The current yaw is read relative to the parent, the target's below in world space. The two
  // agree only while the parent is not turned.
  out.viewingLocalYaw = current->localEulerAngles().y;
  out.cameraDistance = view->CameraDistance();
  out.targetPosition = target->position();
  out.targetYaw = target->eulerAngles().y;
  out.targetDistance = view->CameraTargetDistance();
  return out;
}

// Moves only the target pose; the current one, which HousingCameraView reports beside it, is not
// touched here.
void MirelPrivateLand::SetCameraViewingTargetForEditing(const engine::Vector3& position, float yaw) {
  PrivateLand::View* view = PrivateLand::View::instance();
  if (view == nullptr) return;
  engine::Transform* target = view->CameraViewingTransformTargetForEditing();
  target->SetPosition(position);
  // Pitch and roll are set to zero, so a yaw of 90 gives the angles (0, 90, 0) whatever tilt the
  // target had before.
  target->SetEulerAngles({0.0f, yaw, 0.0f});
}

// Sets the distance to be reached, which HousingCameraView reports as targetDistance apart from
// the current cameraDistance. Without a view the value is dropped.
void MirelPrivateLand::SetCameraTargetDistance(float distance) {
  if (PrivateLand::View* view = PrivateLand::View::instance()) view->SetCameraTargetDistance(distance);
}

// Needs both the capsule on show and an object being edited. The edited object is asked from the
// class and not from the view, so it is tested on its own. Both positions are copies and do not
// follow the object as it is dragged.
std::optional<HousingEditTarget> MirelPrivateLand::GetHousingEditTarget() {
  PrivateLand::View* view = PrivateLand::View::Existing();
  PrivateLand::CapsuleView* capsule = view ? view->CurrentCapsule() : nullptr;
  PrivateLand::ObjectView* editing = PrivateLand::View::EditingObject();
  if (capsule == nullptr || editing == nullptr) return std::nullopt;
  return HousingEditTarget{capsule->transform()->position(), editing->transform()->position()};
}

void MirelPrivateLand::SetCameraTargetLookupPosition(const engine::Vector3& position) {
  if (PrivateLand::View* view = PrivateLand::View::instance()) view->SetCameraTargetLookupPosition(position);
}

void MirelPrivateLand::SetCameraEulerAngles(const engine::Vector3& euler) {
  if (PrivateLand::View* view = PrivateLand::View::instance()) view->SetCameraEulerAngles(euler);
}

// The id is looked up before anything is attached, so on false the scene object is left as it was.
bool MirelPrivateLand::AddHousingCapsuleView(engine::SceneObject& capsuleRoot, const std::string& capsuleId) {
  TargetPrivateLandCapsules* capsules = Main::Capsules();
  if (capsules == nullptr || !capsules->GetCapsuleById(capsuleId)) return false;
  PrivateLand::CapsuleView::AttachTo(capsuleRoot, capsuleId);
  return true;
}

// The screen is optional: without one the preview is still built, and its picture is simply not
// shown on an image here. The returned object is the one to pass to SetObjectPreviewItem.
engine::SceneObject* MirelPrivateLand::AddObjectPreview(engine::Transform* parent, engine::RawImage* screen) {
  auto* view = UI::PrivateLand::UIViewPrivateLandObjectView::Build(parent);
  if (screen != nullptr) screen->SetTexture(view->RenderTarget());
  return view->sceneObject();
}

// Finds the object only in the capsule on show, so an object of another capsule gives an empty
// result just like an unknown id. The pose is the one meant for the server, worked out by
// ObjectViewPlacement, and need not equal the transform's own.
std::optional<PlacedObjectViewPose> MirelPrivateLand::GetObjectViewPose(std::int32_t objectId) {
  PrivateLand::View* view = PrivateLand::View::Existing();
  PrivateLand::CapsuleView* capsule = view != nullptr ? view->CurrentCapsule() : nullptr;
  PrivateLand::ObjectView* object = capsule != nullptr ? capsule->GetObjectViewByObjectId(objectId) : nullptr;
  if (object == nullptr) return std::nullopt;
  return PrivateLand::ObjectViewPlacement::GetServerPose(*object);
}

// Looks the size up by model alone, so the turn of a placed object plays no part: a size of 2, 1,
// 3 comes back as (2, 1, 3) whichever way the object faces. A model without settings gives an
// empty result, not a zero size.
std::optional<engine::Vector3Int> MirelPrivateLand::GetObjectFootprintSize(const std::string& model) {
  const auto settings = Main::GetObjectToolData(model);
  if (settings == nullptr) return std::nullopt;
  const auto& size = settings->SpaceUsing.size;
  return engine::Vector3Int(size.x, size.y, size.z);
}

// Accepts the object that AddObjectPreview returned; null or an object without the preview
// component gives false. True says that the key was handed to the view, not that an item with that
// key exists.
bool MirelPrivateLand::SetObjectPreviewItem(engine::SceneObject* preview, int itemKey) {
  auto* view = preview ? preview->GetComponent<UI::PrivateLand::UIViewPrivateLandObjectView>() : nullptr;
  if (view == nullptr) return false;
  view->SetByItemKey(itemKey);
  return true;
}
