#include "platform/ui/list_items.h"

#include <algorithm>

#include "platform/ui/control_support.h"

namespace plat {

int ListItems::InsertSorted(ListItem item) {
  auto it = std::upper_bound(m_items.begin(), m_items.end(), item, [](const ListItem& a, const ListItem& b) {
    return CompareItemText(a.text, b.text) < 0;
  });
  const auto index = it - m_items.begin();
  m_items.insert(it, std::move(item));
  return int(index);
}

int ListItems::Insert(int index, ListItem item) {
  if (index < 0) index = Count();
  if (index > Count()) return -1;
  m_items.insert(m_items.begin() + index, std::move(item));
  return index;
}

bool ListItems::Erase(int index) {
  if (!Valid(index)) return false;
  m_items.erase(m_items.begin() + index);
  return true;
}

template <class Match>
int ListItems::Search(int start, Match match) const {
  const int n = Count();
  if (start < -1 || start >= n) start = -1;
  for (int k = 0; k < n; ++k) {
    const int i = (start + 1 + k) % n;
    if (match(m_items[std::size_t(i)])) return i;
  }
  return -1;
}

int ListItems::Find(int start, const CString& text, bool exact) const {
  return Search(start, [&](const ListItem& item) {
    return exact ? CompareItemText(item.text, text) == 0 : StartsWithNoCase(item.text, text);
  });
}

int ListItems::FindData(int start, DWORD_PTR data) const {
  return Search(start, [&](const ListItem& item) { return item.data == data; });
}

}  // namespace plat
