#pragma once

// Shared set-up of the selected-target tests: the widgets' test bed (a
// clean engine on the manual clock, a bundle of the HUD templates, the
// asset facade), a field with a play scene and its actors, and the rows of
// monsters, bosses, buffs and HP lines. The doubles are declared here and
// built in TargetTestBed.cpp: a test includes the double it reads or sets.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ScopedLogLevel.h"
#include "engine/math/Vector3.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

class MirelActor;
class MirelActors;
class MirelControlActor;
class MirelSelectActorInfo;
class RecordingActorPresentation;
class RecordingCombat;
class RecordingItems;
class RecordingPvp;
class RecordingStrings;
class RecordingWorld;
class SkillRows;
class UISelectedActorInfo;
namespace KVNF {
class PC;
}

namespace target_test {

constexpr int kPlayerKey = 10001, kMonsterKey = 20001, kBossKey = 40001, kSmithKey = 50001, kGuardKey = 50002;
constexpr int kPlayerType = 0, kMonsterType = 1, kBossType = 2, kHiddenType = 3, kNpcType = 4, kHerbType = 5,
              kCorpseType = 6, kCropType = 7, kSeedType = 8;
constexpr const char* kCapsule = "cap1";
constexpr int kHighLightBuffKey = 2107;

class TargetTestBed : public widgets_test::WidgetsTestBed {
 protected:
  TargetTestBed();
  ~TargetTestBed() override;

  void SetUp() override;
  void TearDown() override;

  virtual void AddTables(tablebuilder::FixtureTables&) {}
  // Further templates of a test, packed with the bed's.
  virtual void AddTemplates() {}

  // Seven buffs that show an icon (2101..2107) and one that does not (2199);
  // the abnormal-state display marks kHighLightBuffKey.
  static std::string BuffRows();
  static std::string BuffActRows();

  static KVNF::PC Record(std::int64_t id, int key, int type, std::int64_t hp = 100, std::int64_t hpMax = 100);
  MirelControlActor* SpawnSelf();
  // A server actor with its name plate.
  MirelActor* SpawnOther(std::int64_t id, int key, int type, std::int64_t hp = 100, std::int64_t hpMax = 100,
                         const std::string& displayName = "Wolf", const engine::Vector3& at = {});
  // The actor's record again, as an update from the server would set it.
  static void SetHp(MirelActor& actor, std::int64_t hp);

  void Frame(int n = 1);

  static MirelSelectActorInfo& Info();
  static UISelectedActorInfo* View();

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  RecordingStrings& strings;
  RecordingItems& items_;
  RecordingWorld& world;
  RecordingPvp& pvp;
  MirelActors& fieldActors;
  RecordingActorPresentation& presentation;
  // The skill HUD the local player's capsule set-up asks of combat.
  RecordingCombat& combat;
  // The actor rows' own answers (models and their controller paths).
  SkillRows& skillRowsAnswers;
};

}  // namespace target_test
