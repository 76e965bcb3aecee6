#include "kuv/model/objectbase/marked_points.h"

namespace kuv {

namespace {

bool IsContinuation(BYTE kind) { return kind == kPointBezierControl || kind == kPointArcMiddle; }

// Removal inside the range first..last that keeps both ends on surviving nodes.
class RangeEdit {
 public:
  RangeEdit(DesignPointList& list, POSITION& first, POSITION& last) : m_list(list), m_first(first), m_last(last) {}

  BYTE& Kind(POSITION pos) { return m_list.GetAt(pos).kind; }
  // The neighbours within the range; null past its ends.
  POSITION After(POSITION pos) const {
    if (pos == m_last) return nullptr;
    m_list.GetNext(pos);
    return pos;
  }
  POSITION Before(POSITION pos) const {
    if (pos == m_first) return nullptr;
    m_list.GetPrev(pos);
    return pos;
  }

  void Remove(POSITION pos) {
    const POSITION after = After(pos);
    const POSITION before = Before(pos);
    const bool wasFirst = pos == m_first;
    const bool wasLast = pos == m_last;
    if (wasFirst) m_first = wasLast ? nullptr : after;
    if (wasLast) m_last = wasFirst ? nullptr : before;
    m_list.RemoveAt(pos);
    m_removed = true;
  }
  // After the range's last node went: the control and arc points it leaves dangling go too, and the node before them
  // ends the range as a plain point.
  void TrimBack(POSITION prev) {
    while (prev != nullptr && IsContinuation(Kind(prev))) {
      const POSITION before = Before(prev);
      Remove(prev);
      prev = before;
    }
    if (prev != nullptr) {
      Kind(prev) = kPointLine;
      m_last = prev;
    }
  }
  // Removes the control points from `pos` on; answers the first node of another kind.
  POSITION RemoveControlsFrom(POSITION pos) {
    while (pos != nullptr && Kind(pos) == kPointBezierControl) {
      const POSITION after = After(pos);
      Remove(pos);
      pos = after;
    }
    return pos;
  }
  POSITION First() const { return m_first; }
  POSITION Last() const { return m_last; }
  void Clear() {
    m_first = nullptr;
    m_last = nullptr;
  }
  bool Removed() const { return m_removed; }

 private:
  DesignPointList& m_list;
  POSITION& m_first;
  POSITION& m_last;
  bool m_removed = false;
};

// A marked Bezier start: answers where the walk goes on.
POSITION DeleteBezierStart(RangeEdit& edit, POSITION pos, BYTE wasClosed) {
  if (pos == edit.First()) {
    const POSITION after = edit.After(pos);
    edit.Remove(pos);
    const POSITION next = edit.RemoveControlsFrom(after);
    if (next != nullptr && edit.Kind(next) == kPointBezierInRun) edit.Kind(next) = kPointBezier;
    return next;
  }
  if (pos == edit.Last()) {
    const POSITION before = edit.Before(pos);
    edit.Remove(pos);
    edit.TrimBack(before);
    return nullptr;
  }
  const POSITION next = edit.After(pos);
  const POSITION before = edit.Before(pos);
  edit.Remove(pos);
  if (edit.Kind(before) == kPointBezierControl) {
    // The Bezier before ran into this node: it now runs on with the second control point of the next piece.
    const POSITION afterNext = edit.After(next);
    edit.Remove(before);
    edit.Remove(next);
    if (wasClosed == 1 && afterNext != nullptr && afterNext == edit.Last()) {
      const POSITION middle = edit.Before(afterNext);
      if (middle != nullptr && edit.Before(middle) == edit.First()) {
        const POSITION head = edit.First();
        edit.Remove(afterNext);
        edit.Remove(middle);
        edit.Remove(head);
        edit.Clear();
        return nullptr;
      }
    }
    return afterNext;
  }
  edit.Kind(before) = kPointLine;
  const POSITION following = edit.RemoveControlsFrom(next);
  if (following != nullptr && edit.Kind(following) == kPointBezierInRun) edit.Kind(following) = kPointBezier;
  return following;
}

}  // namespace

bool DeleteMarkedPoints(DesignPointList& list, POSITION& first, POSITION& last, BYTE wasClosed) {
  RangeEdit edit(list, first, last);
  POSITION pos = first;
  while (pos != nullptr) {
    if (list.GetAt(pos).mark != 1) {
      pos = edit.After(pos);
      continue;
    }
    switch (list.GetAt(pos).kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2: {
        const bool endsRange = pos == edit.Last() && pos != edit.First();
        const POSITION before = edit.Before(pos);
        const POSITION after = edit.After(pos);
        edit.Remove(pos);
        if (endsRange) edit.TrimBack(before);
        pos = after;
        break;
      }
      case kPointBezier:
      case kPointBezierInRun:
        pos = DeleteBezierStart(edit, pos, wasClosed);
        break;
      case kPointArcStart: {
        const POSITION middle = edit.After(pos);
        const POSITION after = middle != nullptr ? edit.After(middle) : nullptr;
        edit.Remove(pos);
        if (middle != nullptr) edit.Remove(middle);
        pos = after;
        break;
      }
      case kPointArcMiddle: {
        const POSITION before = edit.Before(pos);
        const POSITION after = edit.After(pos);
        edit.Remove(pos);
        if (before != nullptr) edit.Kind(before) = kPointLine;
        pos = after;
        break;
      }
      default:
        pos = edit.After(pos);
        break;
    }
  }
  return edit.Removed();
}

}  // namespace kuv
