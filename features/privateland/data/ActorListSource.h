#pragma once

#include <utility>
#include <vector>

#include "net/session/model/BaseSource.h"

namespace Data::PC {

// A sub-source of the PC source: the entries one update pass carries, in
// the order the records gave them. It takes part in a pass only once an
// entry was added, and is emptied after it.
template <class Self, class Entry>
class ActorListSource : public Core::DataObserver::BaseSource<Self> {
 public:
  ActorListSource() : Core::DataObserver::BaseSource<Self>(false) {}

  Self& Add(Entry entry) {
    list_.push_back(std::move(entry));
    this->SetIsUpdate(true);
    return static_cast<Self&>(*this);
  }
  const std::vector<Entry>& List() const { return list_; }

 protected:
  void OnReset() override { list_.clear(); }

 private:
  std::vector<Entry> list_;
};

}  // namespace Data::PC
