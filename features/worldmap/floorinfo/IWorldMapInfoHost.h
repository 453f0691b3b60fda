#pragma once

// The popup that holds the floor-information tabs, as its tab contents see
// it: a content asks it to show or hide the notice mark of one of its
// category tabs, or to close once a move it asked for has been accepted.
// The content finds it among its parents, so it needs no callback installed.
class IWorldMapInfoHost {
 public:
  virtual ~IWorldMapInfoHost() = default;
  virtual void SetCategoryNotice(int tab, bool on) = 0;
  virtual void Hide() = 0;
};
