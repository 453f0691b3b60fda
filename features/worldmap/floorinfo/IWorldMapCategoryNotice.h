#pragma once

// The popup that holds the floor-information tabs: a tab's content asks it
// to show or hide the notice mark of one of its category tabs. The content
// finds it among its parents, so it needs no callback installed.
class IWorldMapCategoryNotice {
 public:
  virtual ~IWorldMapCategoryNotice() = default;
  virtual void SetCategoryNotice(int tab, bool on) = 0;
};
