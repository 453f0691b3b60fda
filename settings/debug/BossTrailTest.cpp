/*
 * Draws a button while enabled and, on a press, asks the dungeons face for a trail to each arrival
 * point.
 */
#include "settings/debug/BossTrailTest.h"

#include "engine/core/Transform.h"
#include "engine/ui/GUI.h"
#include "services/DungeonsFace.h"

void BossTrailTest::OnEnable() {
  _guiId = engine::GUI::AddOnGUI(this, [this] {
    if (engine::GUI::Button(engine::Rect(kX, kY, kWidth, kHeight), "TEST")) Launch();
  });
}

// The callback captures this object, so it must not stay registered once disabled.
void BossTrailTest::OnDisable() { engine::GUI::RemoveOnGUI(_guiId); }

void BossTrailTest::Launch() {
  const engine::Transform* from = start_pos.Get();
  if (!from) return;
  for (const engine::Ref<engine::Transform>& arrive : arrive_pos_array) {
    // An empty entry is passed over and the others still get their trail.
    if (const engine::Transform* to = arrive.Get())
      DungeonsFace::Get().CreateBossClearTrail(from->position(), to->position(), 0.0f, 0.0f);
  }
}
