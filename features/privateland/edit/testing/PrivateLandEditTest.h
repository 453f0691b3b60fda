#pragma once

// The base of the edit mode's screen tests: the edit panel opened at the
// edit start over a land of one floor with two tables and a game machine,
// the game camera looking straight down at (1, 0, 1). Its set-up and its
// helpers are built in PrivateLandEditTest.cpp, once for every test file.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingSettings.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace Data::PrivateLand {
class DataPlacementObject;
}  // namespace Data::PrivateLand
namespace PrivateLand {
class CapsuleView;
}  // namespace PrivateLand
namespace UI::PrivateLand::Editing {
class PrivateLandEditControl;
class UIPlacementController;
class UIPrivateLandEditing;
}  // namespace UI::PrivateLand::Editing

class PrivateLandEditTest : public widgets_test::WidgetsTestBed {
 protected:
  using Bed = PrivateLandTestBed;

  static constexpr std::int32_t kTableA = 5;
  static constexpr std::int32_t kTableB = 7;
  static constexpr std::int32_t kMachine = 9;

  PrivateLandEditTest();
  ~PrivateLandEditTest() override;
  void SetUp() override;
  void TearDown() override;

  // A structure of the land's floor at tile (x, z).
  static KVNF::Housing_Structure Placed(std::int32_t id, std::int32_t key, int x, int z);
  // A housing bag item; a non-zero ability gives it its main stat.
  static std::shared_ptr<KVNF::InvenItem> Owned(std::int64_t id, std::int32_t key, std::int64_t count, double ability);

  void StartEditing(int machineState = 0);
  void Select(std::int32_t id);
  std::shared_ptr<Data::PrivateLand::DataPlacementObject> Object(std::int32_t id);
  std::vector<const KVNF::cs_housing_action_req*> Actions();
  static void Press(engine::Button* button);

  // The housing bag, the land's objects and the item each object is of.
  std::vector<std::shared_ptr<KVNF::InvenItem>> inventory;
  std::vector<KVNF::Housing_Structure> structures;
  std::vector<std::pair<std::int32_t, std::int64_t>> placedItems;
  // The placement cost kinds the edit start gives the land.
  std::vector<const char*> costTypes{"bp"};
  RecordingCombat combat;
  ScopedFace<CombatFace> provideCombat{&combat};
  RecordingSettings settings;
  ScopedFace<SettingsFace> provideSettings{&settings};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> providePresentation{&presentation};
  float lodBiasBefore = 1.0f;
  // Whether the player's model is in when the edit starts.
  bool controlModelLoaded = true;
  std::unique_ptr<Bed> bed;
  engine::SceneObject* capsuleRoot = nullptr;
  engine::SceneObject* eye = nullptr;
  PrivateLand::CapsuleView* capsule = nullptr;
  std::unique_ptr<UI::PrivateLand::Editing::PrivateLandEditControl> control;
  UI::PrivateLand::Editing::UIPrivateLandEditing* panel = nullptr;
  UI::PrivateLand::Editing::UIPlacementController* controller = nullptr;
};
