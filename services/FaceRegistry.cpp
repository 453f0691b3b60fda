/*
 * Builds a start-up snapshot of which subsystem faces have an implementation. StateOf reads one
 * face's slot without calling Get, so an empty slot is reported instead of aborting the process.
 * States gathers these results in a fixed order, and Unprovided filters a fresh list from it, so
 * both reflect the slots at the moment of the call.
 */
#include "services/FaceRegistry.h"

#include "services/ActorPresentationFace.h"
#include "services/AssetsFace.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/CombatFace.h"
#include "services/ConnectorFace.h"
#include "services/CraftingFace.h"
#include "services/ContentRowsFace.h"
#include "services/CashShopFace.h"
#include "services/ChatFace.h"
#include "services/CollectionsFace.h"
#include "services/DungeonsFace.h"
#include "services/ExchangeFace.h"
#include "services/FaceSlot.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/MiniGamesFace.h"
#include "services/PlatformFace.h"
#include "services/PrivateLandFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "services/SettingsFace.h"
#include "services/SkillRowsFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/WorldFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "services/WorldMapFace.h"

namespace {

// The face type needs a kFaceName and its own FaceSlot; no face object is created or called. The
// name is a view of the face's static constant, so the result may outlive the call.
template <class Face>
FaceState StateOf() {
  return {Face::kFaceName, FaceSlot<Face>::IsProvided()};
}

}  // namespace

// The list is kept by hand: a face missing here is absent from Unprovided too, even while its slot
// is empty.
std::vector<FaceState> FaceRegistry::States() {
  return {
      StateOf<ClientCoreFace>(),
      StateOf<StringsFace>(),
      StateOf<ConnectorFace>(),
      StateOf<SkillRowsFace>(),
      StateOf<ContentRowsFace>(),
      StateOf<AssetsFace>(),
      StateOf<UIFrameworkFace>(),
      StateOf<ActorsFace>(),
      StateOf<ActorPresentationFace>(),
      StateOf<InputCameraFace>(),
      StateOf<WorldFace>(),
      StateOf<CombatFace>(),
      StateOf<WidgetsFace>(),
      StateOf<HudFace>(),
      StateOf<QuestsFace>(),
      StateOf<ItemsFace>(),
      StateOf<TooltipsFace>(),
      StateOf<CraftingFace>(),
      StateOf<CashShopFace>(),
      StateOf<ChatFace>(),
      StateOf<GuildsPartiesFace>(),
      StateOf<PvpFace>(),
      StateOf<CollectionsFace>(),
      StateOf<ServantsFace>(),
      StateOf<PrivateLandFace>(),
      StateOf<DungeonsFace>(),
      StateOf<ExchangeFace>(),
      StateOf<WorldMapFace>(),
      StateOf<MiniGamesFace>(),
      StateOf<TutorialsFace>(),
      StateOf<SettingsFace>(),
      StateOf<PlatformFace>(),
  };
}

// Keeps the order of States. With two empty slots it returns two entries, and with every listed
// slot filled it returns an empty vector.
std::vector<FaceState> FaceRegistry::Unprovided() {
  std::vector<FaceState> unprovided;
  for (const FaceState& s : States()) {
    if (!s.provided) unprovided.push_back(s);
  }
  return unprovided;
}
