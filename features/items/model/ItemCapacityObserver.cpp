/*
 * Stores the two counts and passes both to the listeners on every set, even when the numbers stay
 * the same.
 */
#include "features/items/model/ItemCapacityObserver.h"

engine::EventToken ItemCapacityObserver::Attach(Listener listener) {
  if (!listener) return {};
  return onChangeData_.Add(std::move(listener));
}

void ItemCapacityObserver::Detach(engine::EventToken token) {
  if (token) onChangeData_.Remove(token);
}

void ItemCapacityObserver::SetValue1(int used) {
  value1_ = used;
  Notify();
}

void ItemCapacityObserver::SetValue2(int open) {
  value2_ = open;
  Notify();
}

// Both fields are stored before the notice, so no listener sees a new count beside an old one.
void ItemCapacityObserver::SetValue(int used, int open) {
  value1_ = used;
  value2_ = open;
  Notify();
}

void ItemCapacityObserver::Notify() const { onChangeData_.Invoke(value1_, value2_); }
