/*
 * Prepares the text of a floor or stage title and shows it through the event sequence. Field or
 * Dungeon fills the two texts, Open or Close picks the direction, and OnProcess acts on both once
 * the node is executed. A fresh parameter has the flag at false, so without Open the node closes
 * titles.
 */
#include "ui/hud/menu/FloorInformation.h"

#include "core/MirelPlayer.h"
#include "data/rows/GameInstantTableData.h"
#include "data/rows/GameWayPointData.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/StringsFace.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/hud/menu/UIMessageFloorInformation.h"
#include "util/CompositeFormat.h"
#include "world/capsule/MirelCapsuleManager.h"

namespace Shortcut::Message {

// With a tower called "Tower" and a floor text of "{0}F", floor 3 gives "Tower 3F".
FloorInformation& FloorInformation::Field(int floor) {
  Param& p = value();
  const auto tower = GameWayPointData::GetByTowerKey(MirelPlayer::currentTowerKey);
  const std::string towerName = tower ? StringsFace::Text(tower->TTowerName.str()) : std::string();
  p.Floor = towerName + " " + CompositeFormat::Format(StringsFace::Text("UI_floorInfo"), {floor});
  p.Name.clear();
  // The name was cleared above, so outside a capsule instance it stays empty and no stage lookup
  // is made.
  if (MirelCapsuleManager::IsCheckInstance()) {
    const MirelCapsuleManager* capsules = MirelCapsuleManager::Instance();
    const CapsuleData capsule = capsules->FindCapsuleDataByCUID(MirelEnterPacketContext::getDefault()->CapusleCUID());
    p.Name = StringsFace::Text(capsules->FindStageData(capsule.suid).name);
  }
  return *this;
}

// Both texts are cleared first, so without a capsule instance the early return leaves no text of
// an earlier use behind.
FloorInformation& FloorInformation::Dungeon() {
  Param& p = value();
  p.Floor.clear();
  p.Name.clear();
  if (!MirelCapsuleManager::IsCheckInstance()) return *this;
  const StageData& stage = MirelCapsuleManager::Instance()->currStageData;
  if (const auto dungeon = GameInstantTableData::FindSingle(NullableString(stage.suid)))
    p.Floor = StringsFace::Text(dungeon->Dungeon_SIdeInfo.str());
  p.Name = CompositeFormat::Format(StringsFace::Text(stage.name), {stage.floor});
  return *this;
}

FloorInformation& FloorInformation::Open() {
  value().OpenOrClose = true;
  return *this;
}

FloorInformation& FloorInformation::Close() {
  value().OpenOrClose = false;
  return *this;
}

engine::Routine FloorInformation::OnProcess() {
  co_await engine::Seconds(kStartDelaySeconds);
  // Copied after the wait, so the values at that moment count; the callback below gets its own
  // copies of the texts.
  const Param p = value();
  if (p.OpenOrClose) {
    MirelEventSequanceManager::Play(
        EventSquanceType::SEQ_KEY_MAP_TITLE, kShowSeconds,
        [floor = p.Floor, name = p.Name](EventSquanceParam) {
          if (!Core::UI::Manager::instance()) return;
          if (auto* view = UI::Message::UIMessageFloorInformation::OpenAndGet()) view->Set(floor, name);
        },
        nullptr, 0.0f);
  } else {
    UI::Message::UIMessageFloorInformation::CloseAll(false);
  }
  // Keeps the node running for the length of the title, also after a close.
  co_await engine::Seconds(kShowSeconds);
}

}  // namespace Shortcut::Message
