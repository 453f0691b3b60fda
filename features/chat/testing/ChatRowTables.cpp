/*
 * Feeds JSON row sources into named fixture tables and opens them together; a source left at its
 * default "[]" adds a table without rows.
 */
#include "features/chat/testing/ChatRowTables.h"

#include "features/chat/core/MirelChatFilter.h"

ChatRowTables::ChatRowTables(const Sources& sources) {
  ResetFilter();
  tables_.Add("GameBanTextData", sources.banTexts)
      .Add("GameSystemValueData", sources.systemValues)
      .Add("GameStringData_Eng", sources.strings)
      .Add("GameStateViewData", sources.statViews)
      .Open();
}

ChatRowTables::~ChatRowTables() { ResetFilter(); }

void ChatRowTables::ResetFilter() { MirelChatFilter::ResetForTests(); }
