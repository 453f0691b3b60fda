#pragma once

#include <string>

namespace Core::DataObserver {

// One source object: the records of one reply or push, waiting for the next
// update pass (see DataObserver). Main thread only.
class ISource {
 public:
  virtual ~ISource() = default;

  virtual bool IsUpdate() const = 0;
  virtual void Reset() = 0;
  virtual int SubSourceCount() const = 0;
  // Null past the sub-sources.
  virtual ISource* GetSubSource(int index) = 0;

  // The full name of the source's own class ("Data.Servant.SourceServantList"),
  // under which the observer keeps the updaters that consume it. Only the
  // exact class counts, never a base class.
  virtual const std::string& SourceTypeFullName() const = 0;
};

}  // namespace Core::DataObserver
