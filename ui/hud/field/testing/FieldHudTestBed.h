#pragma once

// Shared set-up of the field HUD's view tests: the selected-target test bed
// (a field with its actors on the manual clock), the field HUD's views
// registered with the view manager, rows of NPCs, shops and searchable
// actors, and recording doubles of the faces the views call. The doubles
// are declared here and built in FieldHudTestBed.cpp: a test includes the
// double it reads or sets.

#include <memory>

#include "ui/hud/target/testing/TargetTestBed.h"

class MirelHudField;
class RecordingActorPresentation;
class RecordingAssets;
class RecordingCombat;
class RecordingConnector;
class RecordingContentRows;
class RecordingDungeons;
class RecordingGuildsParties;
class RecordingPrivateLand;
class RecordingPvp;
class RecordingQuests;
class RecordingServants;
class RecordingTutorials;
class RecordingUIFramework;
class SkillRows;
namespace engine {
class Button;
}

namespace field_test {

// Searchable kinds and NPCs beside the target bed's rows.
constexpr int kSearchMobType = 10, kSearchPcType = 11, kMapNpcType = 12;
constexpr int kPotionKey = 60001, kTowerKey = 60002, kElderKey = 60003, kScoutKey = 60004;

class FieldHudTestBed : public target_test::TargetTestBed {
 protected:
  FieldHudTestBed();
  ~FieldHudTestBed() override;

  void AddTables(tablebuilder::FixtureTables& t) override;
  void SetUp() override;

  // The player sees 10 units around, and every actor's model counts as
  // arrived, as the battle sight needs them.
  void Sight();
  void TapButton(engine::Button* button);

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  MirelHudField& field;  // registers the field HUD's views
  MirelControlActor* self = nullptr;
  RecordingGuildsParties& party;
  RecordingDungeons& dungeons;
  RecordingServants& servants;
  RecordingQuests& quests;
  RecordingActorPresentation& presentation;
  // The actor rows' own answers (models and their controller paths).
  SkillRows& skillRowsAnswers;
  RecordingTutorials& tutorials;
  RecordingUIFramework& ui;
  RecordingAssets& assets;
  RecordingContentRows& contentRows;  // system value 84: the rescue time, 20 s
  RecordingCombat& combat;
  RecordingPvp& pvp;
  RecordingPrivateLand& privateLand;
  RecordingConnector& connector;
};

}  // namespace field_test
