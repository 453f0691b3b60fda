#pragma once

#include <algorithm>
#include <vector>

// One tab group of the cash shop screen: the tab's index and the pages of
// its tab row that the server reports active, in the row's order, each with
// its page type at the same index.
struct UICashShopPanelGroupInfo {
  int categoryIndex = -1;
  std::vector<int> PageList;
  std::vector<int> PageTypeList;

  bool ContentsPage(int page) const { return std::find(PageList.begin(), PageList.end(), page) != PageList.end(); }
  bool ContentsPageType(int pageType) const {
    return std::find(PageTypeList.begin(), PageTypeList.end(), pageType) != PageTypeList.end();
  }
  // The position of the page in PageList, or -1.
  int IndexOf(int page) const {
    const auto it = std::find(PageList.begin(), PageList.end(), page);
    return it == PageList.end() ? -1 : static_cast<int>(it - PageList.begin());
  }
  int PageAt(int index) const { return index >= 0 && index < static_cast<int>(PageList.size()) ? PageList[index] : 0; }
  int PageTypeAt(int index) const {
    return index >= 0 && index < static_cast<int>(PageTypeList.size()) ? PageTypeList[index] : 0;
  }
};
