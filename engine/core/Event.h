#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// Names one subscription; returned by Event::Add.
struct EventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(EventToken a, EventToken b) { return a.id == b.id; }
};

// A multicast event with the rules of a delegate list:
// - Add appends (the same handler may be added twice and then runs twice).
// - Remove takes out the LATEST identical subscription. Identity is the token
//   from Add, or for handlers added as (object, member function) or as a
//   plain function, that pair / that function. Lambdas have no identity: keep
//   the token.
// - Invoke runs over a snapshot: handlers added or removed while it runs take
//   effect from the next Invoke. A throwing handler is logged; the rest run.
// - A member-function handler on an engine Object is skipped (and dropped)
//   once that object is destroyed, instead of calling into freed memory.
// Main thread only.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  template <class F>
    requires std::is_invocable_v<F&, Args...>
  EventToken Add(F&& fn) {
    Entry e;
    if constexpr (std::is_pointer_v<std::decay_t<F>> || std::is_function_v<std::remove_reference_t<F>>) {
      using Ptr = void (*)(Args...);
      Ptr p = fn;
      e.key = MakeKey(nullptr, p);
      e.fn = p;
    } else {
      e.fn = Handler(std::forward<F>(fn));
    }
    return Append(std::move(e));
  }

  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  EventToken Add(C* object, M method) {
    Entry e;
    e.key = MakeKey(object, method);
    if constexpr (std::is_base_of_v<Object, C>) e.guard = Ref<Object>(static_cast<Object*>(object));
    e.fn = [object, method](Args... args) { (object->*method)(args...); };
    return Append(std::move(e));
  }

  template <class F>
  EventToken operator+=(F&& fn) {
    return Add(std::forward<F>(fn));
  }

  bool Remove(EventToken token) {
    return RemoveWhere([&](const Entry& e) { return e.id == token.id; });
  }
  bool operator-=(EventToken token) { return Remove(token); }

  template <class F>
    requires(std::is_pointer_v<std::decay_t<F>> || std::is_function_v<std::remove_reference_t<F>>)
  bool Remove(F&& fn) {
    using Ptr = void (*)(Args...);
    Ptr p = fn;
    const Key key = MakeKey(nullptr, p);
    return RemoveWhere([&](const Entry& e) { return e.key == key; });
  }

  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  bool Remove(C* object, M method) {
    const Key key = MakeKey(object, method);
    return RemoveWhere([&](const Entry& e) { return e.key == key; });
  }

  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    bool sawDead = false;
    for (const Entry& e : *snapshot) {
      if (e.guard.has && !e.guard.ref) {
        sawDead = true;
        continue;
      }
      Guard::Run("event handler", nullptr, [&] { e.fn(args...); });
    }
    if (sawDead) DropDead();
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() { list_.reset(); }
  // Live subscriptions.
  std::size_t Count() const {
    if (!list_) return 0;
    std::size_t n = 0;
    for (const Entry& e : *list_)
      if (!e.guard.has || e.guard.ref) ++n;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Key {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    unsigned char bytes[32] = {};
    friend bool operator==(const Key& a, const Key& b) {
      return a.type && b.type && a.object == b.object && *a.type == *b.type &&
             std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
    }
  };
  struct GuardRef {
    bool has = false;
    Ref<Object> ref;
    GuardRef& operator=(Ref<Object> r) {
      has = true;
      ref = std::move(r);
      return *this;
    }
  };
  struct Entry {
    std::uint64_t id = 0;
    Key key;
    GuardRef guard;
    Handler fn;
  };
  using List = std::vector<Entry>;

  template <class P>
  static Key MakeKey(const void* object, P pointer) {
    static_assert(sizeof(P) <= sizeof(Key::bytes));
    Key k;
    k.object = object;
    k.type = &typeid(P);
    std::memcpy(k.bytes, &pointer, sizeof(P));
    return k;
  }

  EventToken Append(Entry e) {
    e.id = ++nextId_;
    auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    next->push_back(std::move(e));
    list_ = std::move(next);
    return EventToken{nextId_};
  }

  template <class Pred>
  bool RemoveWhere(Pred pred) {
    if (!list_) return false;
    for (std::size_t i = list_->size(); i-- > 0;) {
      if (pred((*list_)[i])) {
        auto next = std::make_shared<List>(*list_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list_ = next->empty() ? nullptr : std::move(next);
        return true;
      }
    }
    return false;
  }

  void DropDead() const {
    if (!list_) return;
    auto next = std::make_shared<List>();
    for (const Entry& e : *list_)
      if (!e.guard.has || e.guard.ref) next->push_back(e);
    list_ = next->empty() ? nullptr : std::move(next);
  }

  // Copy on write: Invoke keeps the list it started with.
  mutable std::shared_ptr<const List> list_;
  std::uint64_t nextId_ = 0;
};

}  // namespace engine
