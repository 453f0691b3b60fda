#pragma once

#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/connector/records/collection_book.pb.h"
#include "ui/framework/UIWindow.h"

class UIPictorialItemSlot;
namespace UI::PictorialBook {
class UIPictorialCategory;
}  // namespace UI::PictorialBook
namespace engine {
class Transform;
}  // namespace engine

// The first screen of the pictorial book: one slot per book category (a
// row of the filter table, in table order) with its name, points and red
// dot; choosing a slot announces the category key (CollectionSelected).
// Above the slots the category view keeps every category's points as the
// book's category progress has them.
class UIPictorialSelectPanel : public UIWindow {
 public:
  using ProgressList = google::protobuf::RepeatedPtrField<KVNF::PictorialProgress>;
  static constexpr int kSlotCount = 4;
  static UIPictorialSelectPanel* Build(engine::Transform* parent);

  std::vector<engine::Ref<UIPictorialItemSlot>> uiPictorialItemSlotList;
  engine::Ref<UI::PictorialBook::UIPictorialCategory> uiPictorialCategory;
  // A chosen category's key; the book observes it.
  engine::Event<int> CollectionSelected;

  void Set();
  void SetNoti(int index, int category);
  void SetAllOFFNoti();
  void UpdatePP(const ProgressList& progress);
  void Show();
  void Hide();
  void OnClickSelectItem(int filterKey);
  const std::vector<std::pair<int, std::string>>& Filters() const { return _dicPictorialFilter; }

 protected:
  void Awake() override;

 private:
  template <class F>
  void ForEachSlot(F&& f);

  std::vector<std::pair<int, std::string>> _dicPictorialFilter;
};
