#pragma once

// Shared set-up of the skill HUD's tests: the widgets' UI test bed (manual
// clock, event system, overlay canvas, client timers) with the skill HUD's
// template packed, skill, skill-point and content rows, the strings, system
// values, content checker, connector and actors as recording doubles, the
// contents top bar's and the skill screen's templates, the play game mode, and
// the assets (sprites on demand, loads completed by the test), and a
// skill slot manager that finds the open panel. The doubles are declared
// here and built in SkillHudTestBed.cpp: a test includes the double it reads
// or sets.

#include <memory>

#include "engine/math/Vector2.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/SkillSlotType.h"

class GameSkillSlot;
class MirelControlStateManager;
class MirelSkillSlotManager;
class RecordingActors;
class RecordingAssets;
class RecordingConnector;
class RecordingContentRows;
class RecordingItems;
class RecordingPvp;
class RecordingStrings;
class RecordingTutorials;
class RecordingWorld;
class SkillButtonServants;
class UISkillHUDPanel;
namespace engine {
class Component;
}

namespace skillhud_test {

constexpr int kSword = 16, kBow = 32;
// Skills of the tests: 1101 and 1102 on slots 1 and 2, 1103 ignores the
// disable overlay, 1201 is the weapon skill.
constexpr int kSlash = 1101, kThrust = 1102, kSteady = 1103, kWeaponSkill = 1201;
constexpr int kLongPressMs = 500;

class SkillHudTest : public widgets_test::WidgetsTestBed {
 protected:
  SkillHudTest();
  ~SkillHudTest() override;

  void SetUp() override;
  void TearDown() override;

  // More rows of a test, added before the tables open.
  virtual void AddTables(tablebuilder::FixtureTables& /*t*/) {}

  UISkillHUDPanel* Open();

  // A slot of the local player's list.
  static std::shared_ptr<GameSkillSlot> AddSlot(int key, int index, SkillSlotType type = SkillSlotType::Active,
                                                int weaponType = kSword);

  // The panel shows the sword's slots with the slot's skill placed.
  std::shared_ptr<GameSkillSlot> Place(UISkillHUDPanel* panel, int key, int index);

  static engine::Vector2 ScreenPoint(const engine::Component* c);

  int CoolTimeMessages() const;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  tablebuilder::FixtureTables tables;
  RecordingStrings& strings;
  RecordingItems& items_;
  RecordingContentRows& rows;
  RecordingAssets& assets;
  RecordingTutorials& tutorials;
  RecordingConnector& connector;
  RecordingActors& actors;
  RecordingPvp& pvp;
  SkillButtonServants& servants;
  RecordingWorld& world;
  MirelControlStateManager& controlStates;
  std::unique_ptr<MirelSkillSlotManager> slots;
};

}  // namespace skillhud_test
