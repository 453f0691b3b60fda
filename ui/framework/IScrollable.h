#pragma once

// A scroll rectangle that reports whether the user is dragging it.
class IScrollable {
 public:
  virtual ~IScrollable() = default;
  virtual bool Dragging() const = 0;
};
