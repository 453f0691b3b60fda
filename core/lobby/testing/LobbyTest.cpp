/*
 * Sets up and takes down the world in which the lobby tests run. The constructor creates the
 * recording doubles and binds the fixture's references to them. SetUp then provides the faces,
 * opens the actor table, selects the dimension, builds the select scene and last the lobby.
 * TearDown puts back the process-wide slots and statics, because they would otherwise carry over
 * into the next test. The small readers at the end turn lobby and connector state into values a
 * test can compare.
 */
#include "core/lobby/testing/LobbyTest.h"

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/create/MirelSelectCharacterScene.h"
#include "core/create/SelectSceneCamera.h"
#include "core/lobby/UILobbyMain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/connector/records/login.pb.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace lobby_test {

// The selected dimension as the record helpers read it: dimension 1, whose
// slots start at absolute slot 3 (start slot group 1).
class LobbyDimensionOne : public RecordingClientCore {
 public:
  // These two values must agree with the DimensionData that SetUp registers, which also has key 1
  // and start slot index 1.
  LobbyDimensionOne() {
    selectedDimensionKey = 1;
    selectedDimensionStartSlotIndex = 1;
  }
  // Reads the helper's static at each call, so a test that changes it sees the new value here.
  std::string characterIdText() override { return MirelHelper::characterIdText; }
};

// Members are destroyed in reverse order of declaration. Each scoped face follows the double it
// points to, so it goes first and doesn't outlive its double; keep that order when adding a pair.
struct LobbyTest::Doubles {
  tablebuilder::FixtureTables tables_;
  LobbyDimensionOne dimension_;
  ClientCoreFace* previousCore_ = nullptr;
  RecordingConnector port_;
  RecordingActors actors_;
  ScopedFace<ActorsFace> actorsFace_{&actors_};
  RecordingPlatform audio_;
  ScopedFace<PlatformFace> audio_Face{&audio_};
  RecordingUIFramework popups_;
  ScopedFace<UIFrameworkFace> popupsFace_{&popups_};
  // The lobby's top bar, and the HUD the title return reaches.
  RecordingWidgets widgets_;
  ScopedFace<WidgetsFace> widgetsFace_{&widgets_};
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  RecordingWorld day_;
  RecordingInputCamera input_;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
  RecordingAssets assetsDouble_;
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
};

// doubles_ is declared before the references in the class, so it is already filled when they bind
// to its members.
LobbyTest::LobbyTest()
    : doubles_(std::make_unique<Doubles>()),
      port_(doubles_->port_),
      actors_(doubles_->actors_),
      audio_(doubles_->audio_),
      popups_(doubles_->popups_),
      day_(doubles_->day_),
      input_(doubles_->input_) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Doubles type to
// delete it.
LobbyTest::~LobbyTest() = default;

void LobbyTest::SetUp() {
  EngineTest::SetUp();
  MirelHelper::ResetForTests();
  // The provided core must be read before the next line replaces it; TearDown gives it back.
  doubles_->previousCore_ = FaceSlot<ClientCoreFace>::Provided();
  FaceSlot<ClientCoreFace>::Provide(&doubles_->dimension_);
  FaceSlot<ConnectorFace>::Provide(&port_);
  FaceSlot<WorldFace>::Provide(&day_);
  FaceSlot<InputCameraFace>::Provide(&input_);
  doubles_->tables_.Add("GameActorData", R"([{"key": 100, "klass": "humanM"}, {"key": 200, "klass": "humanW"}])")
      .Open();
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  DimensionData d;
  d.key = 1;
  d.startSlotIndex = 1;
  dimensions->lstDimensionData = {d};
  dimensions->SetSelectedDimensionKey(1);

  engine::SceneObject* view = engine::SceneObject::Create("viewCamera");
  engine::SceneObject* ground = engine::SceneObject::Create("acGroundObject", view->transform());
  ground->transform()->SetPosition({1, 0, 2});
  engine::SceneObject* sceneObject = engine::SceneObject::Create("MirelSelectCharacterScene");
  select_ = sceneObject->AddComponent<MirelSelectCharacterScene>();
  select_->_virtualCamera0 =
      engine::SceneObject::Create("VirtualCamera0", sceneObject->transform())->AddComponent<engine::VirtualCamera>();
  select_->_virtualCamera1 =
      engine::SceneObject::Create("VirtualCamera1", sceneObject->transform())->AddComponent<engine::VirtualCamera>();
  select_->_modelCamera =
      engine::SceneObject::Create("ModelCamera", sceneObject->transform())->AddComponent<SelectSceneCamera>();
  // The lobby comes last, when the faces, the table, the dimension and the select scene are all in
  // place.
  lobby_ = UILobbyMain::Build(nullptr);
  // The panel's actions are replaced by recorders that append to one list, so a test can check
  // their order as well: showing row 2 adds "show:2", deactivating the object adds "active:0".
  lobby_->createActorPanel.show = [this](int row) { panelCalls_.push_back("show:" + std::to_string(row)); };
  lobby_->createActorPanel.hide = [this] { panelCalls_.push_back("hide"); };
  lobby_->createActorPanel.setObjectActive = [this](bool a) { panelCalls_.push_back(a ? "active:1" : "active:0"); };
}

void LobbyTest::TearDown() {
  // The engine goes down first, while the faces are still provided, so a call made during its
  // teardown still finds the doubles.
  EngineTest::TearDown();
  UILobbyMain::SelectPCModelWaitSeconds = 30.0;
  MirelMainScene::OnUILobbyMainStartEvent = nullptr;
  FaceSlot<ClientCoreFace>::Provide(doubles_->previousCore_);
  FaceSlot<ConnectorFace>::Provide(nullptr);
  FaceSlot<WorldFace>::Provide(nullptr);
  FaceSlot<InputCameraFace>::Provide(nullptr);
  MirelHelper::ResetForTests();
}

// The row is not checked, so it must exist in the list.
std::int64_t LobbyTest::ActorOfRow(int row) const { return lobby_->actorItems()[row].dummyActor; }

void LobbyTest::LoadAll() {
  for (auto& [id, actor] : actors_.dummies) actors_.FinishLoading(id);
}

std::vector<const KVNF::cs_login_select_pc_req*> LobbyTest::Selects() const {
  return port_.SentOf<KVNF::cs_login_select_pc_req>();
}

std::string LobbyTest::Text(const engine::Ref<engine::Text>& t) const { return t.Get() ? t->text() : "<none>"; }

bool LobbyTest::Active(const engine::Ref<engine::Button>& b) const {
  return b.Get() && b->sceneObject()->activeSelf();
}

}  // namespace lobby_test
