#pragma once

#include "actor/MirelActor.h"

// A big boss: an actor with a pool of its own.
class MirelBossActor final : public MirelActor {};
