#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/hud/menu/NoticeKey.h"
#include "ui/hud/notice/MirelNoticeAttribute.h"

// A set of notices the client decides itself, by notice kind, each kind's
// attributes in the order they were made. The sets are made through the
// notice manager's registry (MirelNoticeManager::GetCustum).
class MirelCustumNotice {
 public:
  using NoticeKey = Data::Notice::NoticeKey;

  virtual ~MirelCustumNotice() = default;
  virtual void Init() {}
  virtual void SetClientLastTime(NoticeKey noticeKey, const std::string& key);

  // Any attribute of any kind is active.
  bool IsNotice();
  MirelNoticeAttribute& GetOrCreateNoticeAttribute(NoticeKey noticeKey, const std::string& key);
  // The kind's attributes, none for a kind without any.
  std::vector<std::unique_ptr<MirelNoticeAttribute>>* GetNoticeAttributeList(NoticeKey noticeKey);
  MirelNoticeAttribute* FindAttribute(NoticeKey noticeKey, const std::string& key);
  MirelNoticeAttribute* FindAttributeByLongValue(NoticeKey noticeKey, std::int64_t value);
  bool IsContainAttributeByKey(NoticeKey noticeKey, const std::string& key);
  bool IsContainAttributeByLongValue(NoticeKey noticeKey, std::int64_t value);
  bool IsContainAttributeByParams(NoticeKey noticeKey, const std::vector<std::int64_t>& values);
  void SetServerLastTime(NoticeKey noticeKey, const std::string& key, std::int64_t lastTime);
  MirelNoticeAttribute& SetServerLastTimeLongValue(NoticeKey noticeKey, const std::string& key, std::int64_t lastTime,
                                                   std::int64_t valueLong);

  void SetNoticeUpdateEvent(std::function<void()> event) { _onNoticeUpdateEvent = std::move(event); }
  void OnNoticeUpdateEvent() {
    if (_onNoticeUpdateEvent) _onNoticeUpdateEvent();
  }

 protected:
  // The nickname of the player's character; empty without one.
  static std::string NickName();
  // The notice tree holds the kind's record lit.
  static bool IsTreeLit(NoticeKey noticeKey);
  // An active attribute of the kind whose value array holds `value` at
  // `element` (attributes without a value array never match).
  bool IsActiveByElement(NoticeKey noticeKey, std::size_t element, std::int64_t value);

  std::map<NoticeKey, std::vector<std::unique_ptr<MirelNoticeAttribute>>> _dicNotiAttribute;

 private:
  std::function<void()> _onNoticeUpdateEvent;
};
