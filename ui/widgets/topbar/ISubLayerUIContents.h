#pragma once

// A smaller panel under the contents canvas that closes with the whole
// contents top bar.
class ISubLayerUIContents {
 public:
  virtual ~ISubLayerUIContents() = default;
  virtual void Hide() = 0;
  virtual bool IsShow() const = 0;
};
