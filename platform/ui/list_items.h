// The items of the list boxes and combo boxes: texts with item data, kept in order when the list sorts.
#pragma once

#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace plat {

struct ListItem {
  CString text;
  DWORD_PTR data = 0;
  bool selected = false;  // multiple-selection list boxes
  int check = 0;          // check list boxes: BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
  bool enabled = true;    // check list boxes
  int height = 0;         // variable-height owner-drawn lists; 0 means the list's item height
  int image = -1;         // extended combo boxes
  int selectedImage = -1;
  int overlay = -1;
  int indent = 0;
};

class ListItems {
 public:
  int Count() const { return int(m_items.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  ListItem& operator[](int index) { return m_items[std::size_t(index)]; }
  const ListItem& operator[](int index) const { return m_items[std::size_t(index)]; }
  std::vector<ListItem>& All() { return m_items; }
  const std::vector<ListItem>& All() const { return m_items; }

  // After the items of equal text (without case); returns the index.
  int InsertSorted(ListItem item);
  // At `index` (-1 appends); -1 when the index is past the end.
  int Insert(int index, ListItem item);
  bool Erase(int index);
  void Clear() { m_items.clear(); }

  // The first item after `start` (-1: from the top) whose text begins with `text` (or equals it, when `exact`),
  // without case; the search wraps around to `start`. -1 when none.
  int Find(int start, const CString& text, bool exact) const;
  // The same for lists without texts: the item whose data equals `data`.
  int FindData(int start, DWORD_PTR data) const;

 private:
  template <class Match>
  int Search(int start, Match match) const;

  std::vector<ListItem> m_items;
};

}  // namespace plat
