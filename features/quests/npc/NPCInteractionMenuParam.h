#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/quests/npc/ActionMenuBtnParam.h"

// What the NPC menu view shows: the buttons in row order and the NPC's
// quests (by quest id: a quest may leave the store while the menu shows).
// A copy shares the two lists with the controller.
struct NPCInteractionMenuParam {
  std::shared_ptr<std::vector<ActionMenuBtnParam>> lstActionMenuBtnParam;
  std::shared_ptr<std::vector<std::string>> lstQuest;
  std::optional<std::int64_t> curActor;
  std::function<void()> onHideEvent;
  bool isQuestStart = false;

  void Clear() {
    if (!lstActionMenuBtnParam) lstActionMenuBtnParam = std::make_shared<std::vector<ActionMenuBtnParam>>();
    if (!lstQuest) lstQuest = std::make_shared<std::vector<std::string>>();
    lstActionMenuBtnParam->clear();
    lstQuest->clear();
    curActor.reset();
    onHideEvent = nullptr;
    isQuestStart = false;
  }
};
