/*
 * Drives the client into the land's edit mode and compares what the edit strip offers with what
 * the server stores. Entry is a chain of steps, each waiting for the state the next one uses, and
 * the first miss ends it with its name. The two lookups read current state and change nothing.
 */
#include "tests/privateland/LandEditRoadTest.h"

#include "engine/ui/Button.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/edit/UIViewOwnedObjectList.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "tools/devfield/DevFieldServer.h"

const char* LandEditRoadTest::EnterTheLandsEditMode() {
  if (const char* missed = road_.EnterPlay(servers_)) return missed;
  if (const char* missed = road_.LetTheFirstTutorialAndTheEventPageGo()) return missed;
  return WalkIntoTheLandsEditMode();
}

const char* LandEditRoadTest::WalkIntoTheLandsEditMode() {
  if (!WalkIntoTheLand()) return "the land was not reached";
  if (!Pump([] { return UI::PrivateLand::UIPrivateLandDefault::Get() != nullptr; })) return "no land HUD";
  PrivateLand::View* view = PrivateLand::View::instance();
  // The capsule is fetched anew on each check, since it may be null at first; edit mode is
  // requested only once it is updated and has object views.
  if (!Pump([&] {
        PrivateLand::CapsuleView* land = view->CurrentCapsule();
        return land && land->IsUpdated() && !land->ObjectViews().empty();
      })) {
    return "no object views on the land";
  }
  UI::PrivateLand::UIPrivateLandDefault::Get()->_buttonEdit->onClick.Invoke();
  using UI::PrivateLand::Editing::UIPrivateLandEditing;
  if (!Pump([] { return PrivateLandFace::Get().IsEditing() && UIPrivateLandEditing::Get() != nullptr; })) {
    return "no edit mode";
  }
  return nullptr;
}

// Needs the edit panel open, as its pointer is used unchecked. With 3 owned and 2 placed a slot
// qualifies, with 3 placed it does not; among several matches the last wins.
UI::PrivateLand::Editing::UIViewOwnedObject* LandEditRoadTest::UnplacedSlot(std::int32_t key) {
  UI::PrivateLand::Editing::UIViewOwnedObject* slot = nullptr;
  for (auto* s : UI::PrivateLand::Editing::UIPrivateLandEditing::Get()->_uiViewOwnedObjectList->Slots()) {
    const auto& item = s->OwnedObject();
    if (item && item->ObjectTableKey() == key && item->PlacementCount() < item->ItemCount()) slot = s;
  }
  return slot;
}

std::optional<nlohmann::json> LandEditRoadTest::ServerObject(std::int32_t id) {
  const auto state = servers_.field().CharacterState(ActorsFace::Get().ControlActorId());
  if (!state || !state->features.contains("privateland")) return std::nullopt;
  for (const nlohmann::json& o : state->features.at("privateland").value("objects", nlohmann::json::array())) {
    // A record lacking an id reads as 0, so only a nonzero `id` identifies an object.
    if (o.value("id", 0) == id) return o;
  }
  return std::nullopt;
}
