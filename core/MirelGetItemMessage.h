#pragma once

// An item-gain message as the actor event work holds it back while a
// result screen plays (the actor subsystem's messages implement it).
class MirelGetItemMessage {
 public:
  virtual ~MirelGetItemMessage() = default;
  virtual void Show() = 0;
};
