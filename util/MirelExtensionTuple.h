#pragma once

#include <memory>
#include <utility>

namespace MirelExtension {

// Immutable pairs and triples with identity semantics: two tuples made from
// equal values are different objects. Made only through Tuple<>::Create.
template <typename... T>
class Tuple;

template <typename T1, typename T2>
class Tuple<T1, T2> {
 public:
  const T1& First() const { return first_; }
  const T2& Second() const { return second_; }

 private:
  friend class Tuple<>;
  Tuple(T1 first, T2 second) : first_(std::move(first)), second_(std::move(second)) {}
  T1 first_;
  T2 second_;
};

template <typename T1, typename T2, typename T3>
class Tuple<T1, T2, T3> {
 public:
  const T1& First() const { return first_; }
  const T2& Second() const { return second_; }
  const T3& Third() const { return third_; }

 private:
  friend class Tuple<>;
  Tuple(T1 first, T2 second, T3 third) : first_(std::move(first)), second_(std::move(second)), third_(std::move(third)) {}
  T1 first_;
  T2 second_;
  T3 third_;
};

// The factory: MirelExtension::Tuple<>::Create(a, b) or Create(a, b, c).
template <>
class Tuple<> {
 public:
  template <typename T1, typename T2>
  static std::shared_ptr<const Tuple<T1, T2>> Create(T1 first, T2 second) {
    return std::shared_ptr<const Tuple<T1, T2>>(new Tuple<T1, T2>(std::move(first), std::move(second)));
  }
  template <typename T1, typename T2, typename T3>
  static std::shared_ptr<const Tuple<T1, T2, T3>> Create(T1 first, T2 second, T3 third) {
    return std::shared_ptr<const Tuple<T1, T2, T3>>(
        new Tuple<T1, T2, T3>(std::move(first), std::move(second), std::move(third)));
  }
};

}  // namespace MirelExtension
