#pragma once

namespace KVNFCopyClass {

// What a keyed copy list (MyCopyList) asks of the copies it stores: the
// copy's key, a refill from a received record (the key field included) and
// whether a received record carries the copy's key.
template <class SRC, class KEY>
class IMyCopyListItem {
 public:
  virtual ~IMyCopyListItem() = default;
  virtual KEY GetID() const = 0;
  virtual void CopyEx(const SRC& src) = 0;
  virtual bool EqualsEx(const SRC& src) const = 0;
};

}  // namespace KVNFCopyClass
