/*
 * Keeps notice attributes in one list per kind and looks them up by key, by value or by value
 * array. A lookup in a kind that has no list finds nothing and leaves the map as it was, while the
 * time setters make a missing attribute first. Whether an attribute is active is its own answer;
 * the code here passes the times on and asks.
 */
#include "ui/hud/notice/MirelCustumNotice.h"

#include "services/ActorsFace.h"
#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/menu/NoticeMain.h"

void MirelCustumNotice::SetClientLastTime(NoticeKey noticeKey, const std::string& key) {
  GetOrCreateNoticeAttribute(noticeKey, key).SetClientLastTime();
}

bool MirelCustumNotice::IsNotice() {
  for (auto& [kind, list] : _dicNotiAttribute)
    for (auto& attribute : list)
      if (attribute->IsActive()) return true;
  return false;
}

// The reference outlives later additions to the list: the vector may move its unique_ptrs, but the
// attributes they own stay where they are.
MirelNoticeAttribute& MirelCustumNotice::GetOrCreateNoticeAttribute(NoticeKey noticeKey, const std::string& key) {
  if (MirelNoticeAttribute* found = FindAttribute(noticeKey, key)) return *found;
  auto made = std::make_unique<MirelNoticeAttribute>();
  made->SetKey(key);
  auto& list = _dicNotiAttribute[noticeKey];
  list.push_back(std::move(made));
  return *list.back();
}

std::vector<std::unique_ptr<MirelNoticeAttribute>>* MirelCustumNotice::GetNoticeAttributeList(NoticeKey noticeKey) {
  auto it = _dicNotiAttribute.find(noticeKey);
  return it == _dicNotiAttribute.end() ? nullptr : &it->second;
}

MirelNoticeAttribute* MirelCustumNotice::FindAttribute(NoticeKey noticeKey, const std::string& key) {
  if (auto* list = GetNoticeAttributeList(noticeKey))
    for (auto& attribute : *list)
      if (attribute->Key() == key) return attribute.get();
  return nullptr;
}

MirelNoticeAttribute* MirelCustumNotice::FindAttributeByLongValue(NoticeKey noticeKey, std::int64_t value) {
  // Nothing here keeps the value unique within a kind, so the oldest attribute holding it is
  // returned.
  if (auto* list = GetNoticeAttributeList(noticeKey))
    for (auto& attribute : *list)
      if (attribute->ValueLong() == value) return attribute.get();
  return nullptr;
}

bool MirelCustumNotice::IsContainAttributeByKey(NoticeKey noticeKey, const std::string& key) {
  return FindAttribute(noticeKey, key) != nullptr;
}

bool MirelCustumNotice::IsContainAttributeByLongValue(NoticeKey noticeKey, std::int64_t value) {
  return FindAttributeByLongValue(noticeKey, value) != nullptr;
}

bool MirelCustumNotice::IsContainAttributeByParams(NoticeKey noticeKey, const std::vector<std::int64_t>& values) {
  // Arrays match whole, by length and order: {5, 7} is not found by {7, 5} or by {5}.
  if (auto* list = GetNoticeAttributeList(noticeKey))
    for (auto& attribute : *list)
      if (attribute->GetValueArray() && *attribute->GetValueArray() == values) return true;
  return false;
}

void MirelCustumNotice::SetServerLastTime(NoticeKey noticeKey, const std::string& key, std::int64_t lastTime) {
  GetOrCreateNoticeAttribute(noticeKey, key).SetServerLastTime(lastTime);
}

MirelNoticeAttribute& MirelCustumNotice::SetServerLastTimeLongValue(NoticeKey noticeKey, const std::string& key,
                                                                    std::int64_t lastTime, std::int64_t valueLong) {
  MirelNoticeAttribute& attribute = GetOrCreateNoticeAttribute(noticeKey, key);
  attribute.SetServerLastTime(lastTime);
  attribute.SetValueLong(valueLong);
  return attribute;
}

std::string MirelCustumNotice::NickName() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return {};
  return actors.ControlActorDisplayName().value_or(std::string());
}

bool MirelCustumNotice::IsActiveByElement(NoticeKey noticeKey, std::size_t element, std::int64_t value) {
  if (auto* list = GetNoticeAttributeList(noticeKey))
    for (auto& attribute : *list) {
      const auto& values = attribute->GetValueArray();
      // The size is tested before the element is read. With element 1 and value 7, {5, 7} goes on
      // to the active test, while {7} is too short and is skipped.
      if (!values || element >= values->size() || (*values)[element] != value) continue;
      // An inactive match does not end the search, as a later attribute may hold the same value
      // and be active.
      if (attribute->IsActive()) return true;
    }
  return false;
}

bool MirelCustumNotice::IsTreeLit(NoticeKey noticeKey) {
  const auto* tree = Data::Notice::Main::NoticeInfo();
  return tree && tree->IsEnable(std::string(Data::Notice::NoticeKeys::Name(noticeKey)));
}
