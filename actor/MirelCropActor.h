#pragma once

#include "actor/MirelActor.h"

// A gatherable crop: an actor with a pool of its own.
class MirelCropActor final : public MirelActor {};
