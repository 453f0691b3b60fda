#pragma once

#include <tuple>

namespace Core::DataObserver {

// The target interfaces: ITarget<> marks a target class (the client model of
// one feature); ITarget<S> is implemented once for each source class S it
// consumes. A target that consumes several sources lists them all in one
// ITarget<S1, S2, ...> base, in the order its updates must run:
//
//   class TargetServant : public BaseTarget<TargetServant>,
//                         public ITarget<SourceServantList, SourceServantInfo> {
//     void OnUpdate(SourceServantList& s) override;
//     void OnUpdate(SourceServantInfo& s) override;
//   };
//
// That list (ConsumedSources) is what the registry reads in place of the
// declared interfaces, so the order is fixed at compile time. Listing the
// interfaces as separate bases instead makes ConsumedSources ambiguous and
// the registration does not compile.
template <class... S>
class ITarget;

template <>
class ITarget<> {
 public:
  virtual ~ITarget() = default;
};

template <class S>
class ITarget<S> : public virtual ITarget<> {
 public:
  using ConsumedSources = std::tuple<S>;
  virtual void OnUpdate(S& data_source) = 0;
};

template <class S1, class S2, class... Rest>
class ITarget<S1, S2, Rest...> : public ITarget<S1>, public ITarget<S2>, public ITarget<Rest>... {
 public:
  using ConsumedSources = std::tuple<S1, S2, Rest...>;
  using ITarget<S1>::OnUpdate;
  using ITarget<S2>::OnUpdate;
  using ITarget<Rest>::OnUpdate...;
};

}  // namespace Core::DataObserver
