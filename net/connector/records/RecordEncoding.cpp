#include "net/connector/records/RecordEncoding.h"

#include "net/connector/records/RecordEncodingPlan.h"
#include "net/connector/records/RecordGeneratedCodec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

// The catalogue's records are written by the encoders that the build
// generates from their descriptors (RecordGeneratedCodec), which apply the
// conventions member by member. Any other record goes the generic way below.
//
// The generic way: the generated code writes every member whose presence bit
// is set, in ascending tag order, then the undeclared fields. The conventions
// differ from that in two ways only: a member holding its default is left out
// even when set, and a required number is written even when never set. So the
// record is serialised by the generated code, and its bytes are then walked
// with the type's plan: members holding their default are squeezed out in
// place, and a missing required number is added. The caller's record is
// never touched.
namespace {

using Plan = RecordEncodingPlan;
using Rule = RecordEncodingPlan::Rule;

// Reads a varint; false at the end of the input or on a malformed one.
inline bool ReadVarint(const std::uint8_t*& p, const std::uint8_t* end, std::uint64_t& v) {
  if (p < end && *p < 0x80) {
    v = *p++;
    return true;
  }
  v = 0;
  for (int shift = 0; shift < 64 && p < end; shift += 7) {
    const std::uint8_t b = *p++;
    v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
    if (b < 0x80) return true;
  }
  return false;
}

// Skips the value of a field of the given wire type (groups included).
bool SkipValue(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t number,
               std::uint32_t wireType, int depth = 0) {
  std::uint64_t v = 0;
  switch (wireType) {
    case 0:
      return ReadVarint(p, end, v);
    case 1:
      if (end - p < 8) return false;
      p += 8;
      return true;
    case 5:
      if (end - p < 4) return false;
      p += 4;
      return true;
    case 2:
      if (!ReadVarint(p, end, v) || v > static_cast<std::uint64_t>(end - p)) return false;
      p += v;
      return true;
    case 3:
      if (depth > 100) return false;
      while (p < end) {
        std::uint64_t key = 0;
        if (!ReadVarint(p, end, key)) return false;
        const auto n = static_cast<std::uint32_t>(key >> 3);
        const auto wt = static_cast<std::uint32_t>(key & 7);
        if (wt == 4) return n == number;
        if (!SkipValue(p, end, n, wt, depth + 1)) return false;
      }
      return false;
    default:
      return false;
  }
}

void WriteVarint(std::string& out, std::uint64_t v) {
  char buf[10];
  int n = 0;
  while (v >= 0x80) {
    buf[n++] = static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  buf[n++] = static_cast<char>(v);
  out.append(buf, static_cast<std::size_t>(n));
}

std::size_t VarintSize(std::uint64_t v) {
  std::size_t n = 1;
  while (v >= 0x80) {
    v >>= 7;
    ++n;
  }
  return n;
}

void WriteRequiredDefault(std::string& out, const Plan::Required& r) {
  WriteVarint(out, (static_cast<std::uint64_t>(r.number) << 3) | r.wireType);
  if (r.wireType == 0) {
    WriteVarint(out, r.defaultBits);
  } else if (r.wireType == 5) {
    const auto bits = static_cast<std::uint32_t>(r.defaultBits);
    char buf[4];
    std::memcpy(buf, &bits, 4);  // little-endian hosts only, like the generated code's fast path
    out.append(buf, 4);
  } else if (r.wireType == 1) {
    char buf[8];
    std::memcpy(buf, &r.defaultBits, 8);
    out.append(buf, 8);
  }
}

// Whether a fixed-width value equals the member's default.
bool FixedEqualsDefault(const Plan::Field& f, const std::uint8_t* p, int width) {
  if (width == 4) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, p, 4);
    if (!f.floating) return bits == static_cast<std::uint32_t>(f.defaultBits);
    float v = 0;
    std::memcpy(&v, &bits, 4);
    return v == static_cast<float>(f.defaultNumber);
  }
  std::uint64_t bits = 0;
  std::memcpy(&bits, p, 8);
  if (!f.floating) return bits == f.defaultBits;
  double v = 0;
  std::memcpy(&v, &bits, 8);
  return v == f.defaultNumber;
}

// One field's key, read and matched against the plan.
struct FieldHead {
  const std::uint8_t* start = nullptr;  // the key's first byte
  std::uint32_t number = 0;
  std::uint32_t wireType = 0;
  const Plan::Field* declared = nullptr;  // nullptr: an undeclared field
};

// Walks the bytes of one record as the generated code wrote them: declared
// fields in ascending number order (extensions among them), then the
// undeclared ones. `Visitor` decides per declared field what happens.
class Walker {
 public:
  Walker(const Plan& plan, const std::uint8_t* p, const std::uint8_t* end)
      : plan_(plan), p_(p), end_(end) {}

  // The next field of the declared part; false at its end (the rest, from
  // `rest()`, are undeclared fields kept as received).
  bool Next(FieldHead& head) {
    while (p_ < end_) {
      head.start = p_;
      std::uint64_t key = 0;
      if (!ReadVarint(p_, end_, key)) return Stop(head.start);
      head.number = static_cast<std::uint32_t>(key >> 3);
      head.wireType = static_cast<std::uint32_t>(key & 7);
      const Plan::Field* f = plan_.Find(head.number);
      if (f != nullptr && f->wireType == head.wireType && head.number >= last_) {
        last_ = head.number;
        head.declared = f;
        return true;
      }
      if (f == nullptr && head.number >= last_ && plan_.IsExtensionNumber(head.number)) {
        head.declared = nullptr;
        return true;
      }
      return Stop(head.start);
    }
    rest_ = end_;
    return false;
  }

  const std::uint8_t*& cursor() { return p_; }
  const std::uint8_t* end() const { return end_; }
  const std::uint8_t* rest() const { return rest_; }

 private:
  bool Stop(const std::uint8_t* at) {
    rest_ = at;
    p_ = end_;
    return false;
  }

  const Plan& plan_;
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  const std::uint8_t* rest_ = nullptr;
  std::uint32_t last_ = 0;
};

// True when the bytes of a record break a convention somewhere inside.
bool NeedsRewrite(const Plan& plan, const std::uint8_t* p, const std::uint8_t* end) {
  const auto& required = plan.required();
  std::size_t nextRequired = 0;
  Walker walk(plan, p, end);
  FieldHead head;
  while (walk.Next(head)) {
    if (nextRequired < required.size()) {
      if (required[nextRequired].number < head.number) return true;
      if (required[nextRequired].number == head.number) ++nextRequired;
    }
    const std::uint8_t*& cur = walk.cursor();
    const Plan::Field* f = head.declared;
    if (f == nullptr) {
      if (!SkipValue(cur, end, head.number, head.wireType)) return false;
      continue;
    }
    switch (f->rule) {
      case Rule::kDropVarint: {
        std::uint64_t v = 0;
        if (!ReadVarint(cur, end, v)) return false;
        if (v == f->defaultBits) return true;
        break;
      }
      case Rule::kDropFixed32:
        if (end - cur < 4) return false;
        if (FixedEqualsDefault(*f, cur, 4)) return true;
        cur += 4;
        break;
      case Rule::kDropFixed64:
        if (end - cur < 8) return false;
        if (FixedEqualsDefault(*f, cur, 8)) return true;
        cur += 8;
        break;
      case Rule::kDropText: {
        std::uint64_t len = 0;
        if (!ReadVarint(cur, end, len) || len > static_cast<std::uint64_t>(end - cur)) return false;
        if (len == f->defaultText.size() &&
            (len == 0 || std::memcmp(cur, f->defaultText.data(), len) == 0)) {
          return true;
        }
        cur += len;
        break;
      }
      case Rule::kMessage: {
        std::uint64_t len = 0;
        if (!ReadVarint(cur, end, len) || len > static_cast<std::uint64_t>(end - cur)) return false;
        if (NeedsRewrite(*f->sub, cur, cur + len)) return true;
        cur += len;
        break;
      }
      case Rule::kKeep:
        if (!SkipValue(cur, end, head.number, head.wireType)) return false;
        break;
    }
  }
  return nextRequired < required.size();
}

// Writes the bytes of a record again, applying the conventions.
void Rewrite(const Plan& plan, const std::uint8_t* p, const std::uint8_t* end, std::string& out) {
  const auto& required = plan.required();
  std::size_t nextRequired = 0;
  Walker walk(plan, p, end);
  FieldHead head;
  auto copy = [&out](const std::uint8_t* from, const std::uint8_t* to) {
    out.append(reinterpret_cast<const char*>(from), static_cast<std::size_t>(to - from));
  };
  while (walk.Next(head)) {
    while (nextRequired < required.size() && required[nextRequired].number < head.number) {
      WriteRequiredDefault(out, required[nextRequired++]);
    }
    if (nextRequired < required.size() && required[nextRequired].number == head.number) {
      ++nextRequired;
    }
    const std::uint8_t*& cur = walk.cursor();
    const Plan::Field* f = head.declared;
    const std::uint8_t* valueStart = cur;
    bool drop = false;
    if (f != nullptr && f->rule == Rule::kMessage) {
      std::uint64_t len = 0;
      if (!ReadVarint(cur, end, len) || len > static_cast<std::uint64_t>(end - cur)) {
        copy(head.start, end);
        return;
      }
      copy(head.start, valueStart);
      // The new length is at most the old one: reserve the old length's
      // width, write the content, then close the gap if the width shrank.
      const std::size_t width = VarintSize(len);
      const std::size_t lenPos = out.size();
      out.append(width, '\0');
      const std::size_t contentPos = out.size();
      Rewrite(*f->sub, cur, cur + len, out);
      cur += len;
      const std::size_t newLen = out.size() - contentPos;
      std::string prefix;
      WriteVarint(prefix, newLen);
      if (prefix.size() < width) {
        out.erase(lenPos, width - prefix.size());
      }
      out.replace(lenPos, prefix.size(), prefix);
      continue;
    }
    if (f == nullptr || f->rule == Rule::kKeep) {
      if (!SkipValue(cur, end, head.number, head.wireType)) {
        copy(head.start, end);
        return;
      }
    } else if (f->rule == Rule::kDropVarint) {
      std::uint64_t v = 0;
      if (!ReadVarint(cur, end, v)) {
        copy(head.start, end);
        return;
      }
      drop = v == f->defaultBits;
    } else if (f->rule == Rule::kDropFixed32 || f->rule == Rule::kDropFixed64) {
      const int width = f->rule == Rule::kDropFixed32 ? 4 : 8;
      if (end - cur < width) {
        copy(head.start, end);
        return;
      }
      drop = FixedEqualsDefault(*f, cur, width);
      cur += width;
    } else {  // kDropText
      std::uint64_t len = 0;
      if (!ReadVarint(cur, end, len) || len > static_cast<std::uint64_t>(end - cur)) {
        copy(head.start, end);
        return;
      }
      drop = len == f->defaultText.size() &&
             (len == 0 || std::memcmp(cur, f->defaultText.data(), len) == 0);
      cur += len;
    }
    if (!drop) copy(head.start, cur);
  }
  while (nextRequired < required.size()) WriteRequiredDefault(out, required[nextRequired++]);
  if (walk.rest() != nullptr) copy(walk.rest(), end);
}

// Moves [from, to) down to dst (dst <= from) and returns the end of the copy.
inline std::uint8_t* MoveDown(const std::uint8_t* from, const std::uint8_t* to, std::uint8_t* dst) {
  const auto n = static_cast<std::size_t>(to - from);
  if (dst != from && n != 0) std::memmove(dst, from, n);
  return dst + n;
}

// Rewrites the bytes of a record in place, leaving out the members that hold
// their default, and returns the new end. The output never outgrows the
// input here, since only types that need no required number added come
// this way: every write lands at or before the bytes still to be read. As
// long as nothing is left out, nothing moves.
std::uint8_t* Compact(const Plan& plan, std::uint8_t* p, std::uint8_t* end, std::uint8_t* dst) {
  const std::uint8_t* run = p;  // first byte not yet moved to dst
  std::uint32_t last = 0;
  while (p < end) {
    std::uint8_t* const fieldStart = p;
    const std::uint8_t* cur = p;
    std::uint64_t key = 0;
    if (!ReadVarint(cur, end, key)) break;
    const auto number = static_cast<std::uint32_t>(key >> 3);
    const auto wireType = static_cast<std::uint32_t>(key & 7);
    const Plan::Field* f = plan.Find(number);
    if (f == nullptr || f->wireType != wireType || number < last) {
      // Undeclared: either an extension among the declared fields, or the
      // start of the undeclared fields, which are kept as they are.
      if (f != nullptr || number < last || !plan.IsExtensionNumber(number)) break;
      if (!SkipValue(cur, end, number, wireType)) break;
      p = const_cast<std::uint8_t*>(cur);
      continue;
    }
    last = number;
    bool drop = false;
    switch (f->rule) {
      case Rule::kKeep:
        if (!SkipValue(cur, end, number, wireType)) return MoveDown(run, end, dst);
        break;
      case Rule::kDropVarint: {
        std::uint64_t v = 0;
        if (!ReadVarint(cur, end, v)) return MoveDown(run, end, dst);
        drop = v == f->defaultBits;
        break;
      }
      case Rule::kDropFixed32:
      case Rule::kDropFixed64: {
        const int width = f->rule == Rule::kDropFixed32 ? 4 : 8;
        if (end - cur < width) return MoveDown(run, end, dst);
        drop = FixedEqualsDefault(*f, cur, width);
        cur += width;
        break;
      }
      case Rule::kDropText: {
        std::uint64_t len = 0;
        if (!ReadVarint(cur, end, len) || len > static_cast<std::uint64_t>(end - cur)) {
          return MoveDown(run, end, dst);
        }
        drop = len == f->defaultText.size() &&
               (len == 0 || std::memcmp(cur, f->defaultText.data(), len) == 0);
        cur += len;
        break;
      }
      case Rule::kMessage: {
        const std::uint8_t* prefix = cur;
        std::uint64_t len = 0;
        if (!ReadVarint(cur, end, len) || len > static_cast<std::uint64_t>(end - cur)) {
          return MoveDown(run, end, dst);
        }
        const auto width = static_cast<std::size_t>(cur - prefix);
        auto* content = const_cast<std::uint8_t*>(cur);
        // Key and length prefix go down with the run; the content follows.
        dst = MoveDown(run, content, dst);
        std::uint8_t* const prefixDst = dst - width;
        std::uint8_t* const contentEnd = Compact(*f->sub, content, content + len, dst);
        const auto newLen = static_cast<std::uint64_t>(contentEnd - dst);
        if (newLen == len) {
          dst = contentEnd;
        } else {
          std::uint8_t* w = prefixDst;
          std::uint64_t v = newLen;
          while (v >= 0x80) {
            *w++ = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
            v >>= 7;
          }
          *w++ = static_cast<std::uint8_t>(v);
          if (w != dst) std::memmove(w, dst, newLen);
          dst = w + newLen;
        }
        p = content + len;
        run = p;
        continue;
      }
    }
    p = const_cast<std::uint8_t*>(cur);
    if (drop) {
      dst = MoveDown(run, fieldStart, dst);
      run = p;
    }
  }
  return MoveDown(run, end, dst);
}

}  // namespace

bool RecordEncoding::Encode(const google::protobuf::Message& record, std::string& out) {
  const std::size_t start = out.size();
  if (const RecordGeneratedCodec::Entry* codec = RecordGeneratedCodec::Find(record)) {
    thread_local std::vector<std::uint32_t> sizes;
    sizes.clear();
    const std::size_t n = codec->size(record, sizes);
    if (n > static_cast<std::size_t>(INT_MAX)) return false;
    out.resize(start + n);
    const std::uint32_t* cursor = sizes.data();
    auto* begin = reinterpret_cast<std::uint8_t*>(out.data()) + start;
    if (codec->write(record, cursor, begin) != begin + n) {  // the record changed under us
      out.resize(start);
      return false;
    }
    return true;
  }
  if (!record.AppendPartialToString(&out)) {
    out.resize(start);
    return false;
  }
  const Plan& plan = Plan::For(*record.GetDescriptor());
  auto* begin = reinterpret_cast<std::uint8_t*>(out.data()) + start;
  auto* end = reinterpret_cast<std::uint8_t*>(out.data()) + out.size();
  if (!plan.requiredBelow()) {
    std::uint8_t* newEnd = Compact(plan, begin, end, begin);
    out.resize(static_cast<std::size_t>(newEnd - reinterpret_cast<std::uint8_t*>(out.data())));
    return true;
  }
  // A required number may have to be added: the bytes can grow, so they are
  // written again into a new buffer when anything needs changing.
  if (!NeedsRewrite(plan, begin, end)) return true;
  std::string fixed;
  fixed.reserve(out.size() - start + 16);
  Rewrite(plan, begin, end, fixed);
  out.resize(start);
  out += fixed;
  return true;
}

std::string RecordEncoding::Encode(const google::protobuf::Message& record) {
  std::string out;
  if (!Encode(record, out)) out.clear();
  return out;
}

bool RecordEncoding::Decode(const void* data, std::size_t size, google::protobuf::Message& record) {
  if (size > static_cast<std::size_t>(INT_MAX) || (data == nullptr && size != 0)) return false;
  return record.ParsePartialFromArray(data, static_cast<int>(size));
}
