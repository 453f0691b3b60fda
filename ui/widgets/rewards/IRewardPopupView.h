#pragma once

#include "ui/framework/IUIHandler.h"

// Answered by the open reward views (the common reward panel, the summon
// and dungeon results, the quest reward views), so that anyone can ask
// whether one of them shows.
class IRewardPopupView : public Core::UI::IUIHandler {};
