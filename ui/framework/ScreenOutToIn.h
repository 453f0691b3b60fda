#pragma once

#include "engine/core/Behaviour.h"

namespace Core::UI::View::Production::InGame {

// A marker the in-game production templates carry; it has no behaviour.
class ScreenOutToIn : public engine::Behaviour {};

}  // namespace Core::UI::View::Production::InGame
