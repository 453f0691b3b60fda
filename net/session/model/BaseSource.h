#pragma once

#include <string>

#include "net/session/model/DataObserver.h"
#include "net/session/model/ISource.h"
#include "util/TypeName.h"

namespace Core::DataObserver {

// The bases of every source class. BaseSource<> holds the update flag and
// the reset and sub-source hooks; BaseSource<T> (T the source class itself)
// adds the class's one object and its name:
//
//   class SourceServantList : public BaseSource<SourceServantList> {
//    public:
//     void Set(const std::vector<KVNF::ThumbnailMonster>& list) { ...; SetIsUpdate(!list.empty()); }
//    protected:
//     void OnReset() override { list_.clear(); }
//   };
//   SourceServantList::Get().Set(list);
//   SourceServantList::Get().Update();
//
// A source that owns sub-sources makes them at construction, normally with
// is_update false, so that a sub-source takes part in a pass only when its
// parent's filling code marked it.
template <class... T>
class BaseSource;

template <>
class BaseSource<> : public ISource {
 public:
  // The flag starts at, and each reset returns to, the given default (true
  // without argument). A derived class starts with the data its own
  // constructor gives it, which is what its OnReset leaves behind.
  BaseSource() : BaseSource(true) {}
  explicit BaseSource(bool is_update) : _isUpdateDefault(is_update), isUpdate_(is_update) {}

  bool IsUpdate() const override { return isUpdate_; }
  void Reset() override;
  int SubSourceCount() const override { return OnGetSubSourceCount(); }
  ISource* GetSubSource(int index) override { return OnGetSubSource(index); }
  virtual void Dispose() { Reset(); }

  // An update pass for this source alone.
  void Update() { DataObserver::UpdateSource(*this); }

  void SetIsUpdate(bool value) { isUpdate_ = value; }

 protected:
  // Clears the data the source carried.
  virtual void OnReset() {}
  virtual ISource* OnGetSubSource(int index) {
    (void)index;
    return nullptr;
  }
  virtual int OnGetSubSourceCount() const { return 0; }

  bool _isUpdateDefault;

 private:
  bool isUpdate_;
};

inline void BaseSource<>::Reset() {
  OnReset();
  isUpdate_ = _isUpdateDefault;
}

template <class T>
class BaseSource<T> : public BaseSource<> {
 public:
  using BaseSource<>::BaseSource;

  // The one object of T, made on first use and kept for the run.
  static T& Get() { return DataObserver::GetOrCreate<T>(); }

  const std::string& SourceTypeFullName() const override { return TypeName<T>::Full(); }
};

}  // namespace Core::DataObserver
