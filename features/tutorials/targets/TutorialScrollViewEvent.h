#pragma once

#include <string>

#include "engine/core/Behaviour.h"

template <class T>
class UICommonScrollView;

// Carried by a common scroll list beside the tutorial registrations of its
// items: which kind of list it is, the step action type it serves and the
// tag id its items register under. A scroll of the list asks nothing of the
// tutorial: the items register and unregister themselves as they are shown.
class TutorialScrollViewEvent : public engine::Behaviour {
 public:
  enum class Type : int {
    NONE = 0,
    SKILL_LIST_ITEM = 1,
    SHOP_LIST_ITEM = 3,
    INVENTORY_LIST_ITEM = 4,
    SKILL_LEVEL_UP = 7,
    SKILL_CP_LIST_ITEM = 8,
  };

  template <class T>
  void OnScrollUpdate(const UICommonScrollView<T>& /*scrollView*/) {}

  Type _type = Type::NONE;
  int _actionType = 0;
  std::string _tagId;
};
