#include "platform/wx/item_mirror.h"

#include <wx/arrstr.h>
#include <wx/ctrlsub.h>

#include <algorithm>

#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

// Whether items[from + offset ...] equal shown[from ...] to the end.
bool TailsMatch(const ListItems& items, const std::vector<CString>& shown, std::size_t from, int offset) {
  const std::size_t n = std::size_t(items.Count());
  for (std::size_t i = from; i < shown.size(); ++i) {
    const std::size_t j = std::size_t(std::ptrdiff_t(i) + offset);
    if (j >= n || items[int(j)].text != shown[i]) return false;
  }
  return true;
}

}  // namespace

bool MirrorItemTexts(wxItemContainer& widget, const ListItems& items, std::vector<CString>& shown) {
  const std::size_t n = std::size_t(items.Count());
  const std::size_t m = shown.size();
  std::size_t common = 0;
  while (common < std::min(n, m) && shown[common] == items[int(common)].text) ++common;
  if (common == n && n == m) return false;

  if (common == m) {
    // Added at the end (the usual filling of a list).
    wxArrayString added;
    added.reserve(n - m);
    for (std::size_t i = m; i < n; ++i) {
      shown.push_back(items[int(i)].text);
      added.push_back(WxText(items[int(i)].text));
    }
    widget.Append(added);
    return true;
  }
  if (n + 1 == m && TailsMatch(items, shown, common + 1, -1)) {
    widget.Delete(unsigned(common));
    shown.erase(shown.begin() + std::ptrdiff_t(common));
    return true;
  }
  if (n == m + 1 && TailsMatch(items, shown, common, 1)) {
    widget.Insert(WxText(items[int(common)].text), unsigned(common));
    shown.insert(shown.begin() + std::ptrdiff_t(common), items[int(common)].text);
    return true;
  }
  if (n == m) {
    for (std::size_t i = common; i < n; ++i) {
      if (shown[i] == items[int(i)].text) continue;
      shown[i] = items[int(i)].text;
      widget.SetString(unsigned(i), WxText(shown[i]));
    }
    return true;
  }
  wxArrayString all;
  all.reserve(n);
  shown.clear();
  shown.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    shown.push_back(items[int(i)].text);
    all.push_back(WxText(shown.back()));
  }
  widget.Set(all);
  return true;
}

}  // namespace plat::wx
