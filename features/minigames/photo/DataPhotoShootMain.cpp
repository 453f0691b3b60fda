/*
 * Keeps the photo filter's choices in one shared Views and translates them into calls to the
 * actors' screenshot visibility. A setter just stores; nothing changes on screen until an Apply
 * function runs.
 */
#include "features/minigames/photo/DataPhotoShootMain.h"

#include "engine/core/ResettingState.h"
#include "services/ActorsFace.h"

namespace Data::PhotoShoot {
namespace {

struct Views {
  int pcView = 0;
  int servantView = 0;
  bool npcView = true;
  bool monsterView = true;
};

// The accessors go through this one instance, so the filter, the photo view and the pilot see the
// same choices.
Views& V() { return engine::ResettingState<Views>(); }

}  // namespace

int DataPhotoShootMain::PcView() { return V().pcView; }
void DataPhotoShootMain::SetPcView(int value) { V().pcView = value; }
int DataPhotoShootMain::ServantView() { return V().servantView; }
void DataPhotoShootMain::SetServantView(int value) { V().servantView = value; }
bool DataPhotoShootMain::NpcView() { return V().npcView; }
void DataPhotoShootMain::SetNpcView(bool value) { V().npcView = value; }
bool DataPhotoShootMain::MonsterView() { return V().monsterView; }
void DataPhotoShootMain::SetMonsterView(bool value) { V().monsterView = value; }

void DataPhotoShootMain::ApplyView(int category, int view) {
  static constexpr int kSubsets[] = {SUB_ALL, SUB_MINE, SUB_NONE};
  // Guards the table lookup below; view 1 picks SUB_MINE, while 3 or -1 leaves the actors as they
  // are.
  if (view < 0 || view > 2) return;
  ActorsFace::Get().SetScreenShotEnable(category, kSubsets[view]);
}

void DataPhotoShootMain::ApplyToggle(int category, bool on) {
  ActorsFace::Get().SetScreenShotEnable(category, on ? SUB_ALL : SUB_NONE);
}

void DataPhotoShootMain::ApplyAll() {
  ApplyView(PC, PcView());
  ApplyView(STONE_MONSTER, ServantView());
  ApplyToggle(MONSTER, MonsterView());
  ApplyToggle(NPC, NpcView());
}

// Leaves the stored choices alone, so a later ApplyAll brings the filter back.
void DataPhotoShootMain::ShowAll() { ActorsFace::Get().SetScreenShotEnable(ALL, SUB_ALL); }

}  // namespace Data::PhotoShoot
