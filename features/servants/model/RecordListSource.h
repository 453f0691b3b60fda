#pragma once

#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "net/session/model/BaseSource.h"

namespace Data::Servant {

// The base of the servant sources that carry one list of records: Set
// takes the list when there is one (and then marks the source for the next
// update pass); without one the source stays unmarked and keeps nothing.
template <class Self, class Record>
class RecordListSource : public Core::DataObserver::BaseSource<Self> {
 public:
  Self& Set(const google::protobuf::RepeatedPtrField<Record>* list) {
    this->SetIsUpdate(list != nullptr);
    if (list) _list.assign(list->begin(), list->end());
    return static_cast<Self&>(*this);
  }
  // A list of one record.
  Self& SetOne(const Record& record) {
    this->SetIsUpdate(true);
    _list.assign(1, record);
    return static_cast<Self&>(*this);
  }
  const std::vector<Record>& List() const { return _list; }

 protected:
  void OnReset() override { _list.clear(); }

 private:
  std::vector<Record> _list;
};

}  // namespace Data::Servant
