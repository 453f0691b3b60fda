#include "services/FaceRegistry.h"

#include "services/ActorPresentationFace.h"
#include "services/CombatFace.h"
#include "services/FaceSlot.h"
#include "services/StringsFace.h"

namespace {

template <class Face>
FaceState StateOf() {
  return {Face::kFaceName, Face::kSubsystem, FaceSlot<Face>::IsProvided()};
}

}  // namespace

std::vector<FaceState> FaceRegistry::States() {
  return {
      StateOf<StringsFace>(),
      StateOf<ActorPresentationFace>(),
      StateOf<CombatFace>(),
  };
}

std::vector<FaceState> FaceRegistry::Absent() {
  std::vector<FaceState> absent;
  for (const FaceState& s : States()) {
    if (!s.provided) absent.push_back(s);
  }
  return absent;
}
