#pragma once

namespace engine {

// What the layout system asks of components. A layout element reports its
// minimum, preferred and flexible sizes (negative: no opinion); components
// with the highest layout priority on an object win. Controllers size and
// place rect frames: groups their children, self controllers their own frame.

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Lays out its children.
class ILayoutGroup : public ILayoutController {};

// Sizes its own frame.
class ILayoutSelfController : public ILayoutController {};

// A child that layout groups leave out while ignoreLayout() holds.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
