#pragma once

namespace KVNFCopyClass {

// The base of the client copy classes: a protocol record of R's type that
// the client owns, usable wherever an R is expected (it converts to R& and
// reads through ->). Protocol record classes cannot be derived from, so a
// copy class holds its record instead:
//
//   KVNFCopyClass::Param param;
//   param.CopyEx(received);
//   Show(param->text());          // or: const KVNF::Param& p = param;
template <class R>
class RecordCopy {
 public:
  using Record = R;

  R& record() { return record_; }
  const R& record() const { return record_; }
  R* operator->() { return &record_; }
  const R* operator->() const { return &record_; }
  operator R&() { return record_; }
  operator const R&() const { return record_; }

 private:
  R record_;
};

}  // namespace KVNFCopyClass
