#pragma once

#include "engine/assets/TemplateParams.h"

class MirelCapsuleIdentifier;

// Reads the designers' values of a capsule template into its identifier.
// Plain values go under the identifier's field names ("maxUsers" "8",
// "onlyParty" "1", "skyboxid" "sky_night", "alram_broadcasting" "1", ...);
// the lists "cutScene", "waveGroup" and "events" are JSON arrays of their
// records, with the records' field names as keys. A value that does not
// read is logged and leaves the field at its default.
class CapsuleIdentifierTemplate {
 public:
  static void Read(MirelCapsuleIdentifier& ident, const engine::TemplateParams& params);
};
