#pragma once

#include "ui/framework/IUIHandler.h"

// Answered by the open reward views (the common and costume reward panels,
// the summon result, the instant dungeon result, the quest reward window and
// the simple quest reward window), so that anyone can ask whether one of
// them shows.
class IRewardPopupView : public Core::UI::IUIHandler {};
