/*
 * Funnels every UI event handler into one dispatch, Raise, which runs the callbacks registered for
 * that event type. The handlers differ only in the EventTriggerType they pass on with the event
 * data. Entries come from the public triggers list, filled directly or through Add.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

Event<BaseEventData&>& EventTrigger::Add(EventTriggerType type) {
  // A type may be added more than once; each entry keeps its own callback and all of them are
  // raised.
  triggers.push_back(Entry{type, {}});
  // The reference points into the vector, so use it before triggers grows or is rearranged.
  return triggers.back().callback;
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& data) {
  // The matching callbacks are copied out before the first one runs, so a callback may add or
  // remove entries without disturbing this loop. Such changes count from the next Raise.
  std::vector<Event<BaseEventData&>> matching;
  for (const Entry& e : triggers)
    if (e.eventID == type) matching.push_back(e.callback);
  for (const auto& callback : matching) callback.Invoke(data);
}

void EventTrigger::OnPointerEnter(PointerEventData& e) { Raise(EventTriggerType::PointerEnter, e); }
void EventTrigger::OnPointerExit(PointerEventData& e) { Raise(EventTriggerType::PointerExit, e); }
void EventTrigger::OnPointerDown(PointerEventData& e) { Raise(EventTriggerType::PointerDown, e); }
void EventTrigger::OnPointerUp(PointerEventData& e) { Raise(EventTriggerType::PointerUp, e); }
void EventTrigger::OnPointerClick(PointerEventData& e) { Raise(EventTriggerType::PointerClick, e); }
void EventTrigger::OnPointerLongPress(PointerEventData& e) { Raise(EventTriggerType::LongPress, e); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& e) {
  Raise(EventTriggerType::InitializePotentialDrag, e);
}
void EventTrigger::OnBeginDrag(PointerEventData& e) { Raise(EventTriggerType::BeginDrag, e); }
void EventTrigger::OnDrag(PointerEventData& e) { Raise(EventTriggerType::Drag, e); }
void EventTrigger::OnEndDrag(PointerEventData& e) { Raise(EventTriggerType::EndDrag, e); }
void EventTrigger::OnDrop(PointerEventData& e) { Raise(EventTriggerType::Drop, e); }
void EventTrigger::OnScroll(PointerEventData& e) { Raise(EventTriggerType::Scroll, e); }
void EventTrigger::OnSelect(BaseEventData& e) { Raise(EventTriggerType::Select, e); }
void EventTrigger::OnDeselect(BaseEventData& e) { Raise(EventTriggerType::Deselect, e); }
void EventTrigger::OnSubmit(BaseEventData& e) { Raise(EventTriggerType::Submit, e); }
void EventTrigger::OnCancel(BaseEventData& e) { Raise(EventTriggerType::Cancel, e); }

}  // namespace engine
