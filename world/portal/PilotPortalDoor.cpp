/*
 * Finds a portal through WorldFace and triggers it if it is a MirelPortalIdentifier; null or
 * another type is ignored.
 */
#include "world/portal/PilotPortalDoor.h"

#include "services/WorldFace.h"
#include "world/portal/MirelPortalIdentifier.h"

void PilotPortalDoor::Enter(const std::string& cuid, int portalIndex) {
  if (auto* portal = dynamic_cast<MirelPortalIdentifier*>(WorldFace::Get().GetPortalIdent(cuid, portalIndex).Get())) {
    portal->DoPortal();
  }
}
