#pragma once

#include "engine/core/Behaviour.h"

// A cell of the tower information's mission list: the object the quests'
// row view is made on.
class UITowerInfoQuestCell : public engine::Behaviour {};
