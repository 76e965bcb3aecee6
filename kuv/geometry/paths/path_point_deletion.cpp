#include "kuv/geometry/paths/path_point_deletion.h"

namespace kuv {

namespace {

constexpr BYTE kSelected = 1;

// A path point with its element of the list kept in step (null when there is no such list).
struct Node {
  POSITION at = nullptr;
  POSITION par = nullptr;
  explicit operator bool() const { return at != nullptr; }
};

class PathPointDeletion {
 public:
  PathPointDeletion(DesignPointList& path, const ParallelListSteps* parallel, POSITION& start, POSITION& end,
                    POSITION& parallelStart, POSITION& parallelEnd, BYTE closed)
      : m_path(path),
        m_parallel(parallel),
        m_start(start),
        m_end(end),
        m_parStart(parallelStart),
        m_parEnd(parallelEnd),
        m_closed(closed) {}

  bool Run() {
    bool met = false;
    Node j{m_start, m_parallel != nullptr ? m_parStart : nullptr};
    while (j) {
      const tagsu_dPOINT& p = m_path.GetAt(j.at);
      if (p.mark == kSelected) met = true;
      if (p.mark != kSelected || !IsDeletableKind(p.kind)) {
        if (j.at == m_end) break;
        j = Next(j);
        continue;
      }
      if (!DeleteAt(j, p.kind)) break;
    }
    return met;
  }

 private:
  static bool IsDeletableKind(BYTE kind) {
    switch (kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2:
      case kPointBezier:
      case kPointBezierInRun:
      case kPointArcStart:
      case kPointArcMiddle:
        return true;
      default:
        return false;
    }
  }

  Node Next(Node n) const {
    m_path.GetNext(n.at);
    if (n.par != nullptr) n.par = m_parallel->next(m_parallel->list, n.par);
    return n;
  }
  Node Prev(Node n) const {
    m_path.GetPrev(n.at);
    if (n.par != nullptr) n.par = m_parallel->prev(m_parallel->list, n.par);
    return n;
  }
  void Remove(const Node& n) {
    m_path.RemoveAt(n.at);
    if (n.par != nullptr) m_parallel->remove(m_parallel->list, n.par);
  }
  BYTE Kind(const Node& n) const { return m_path.GetAt(n.at).kind; }
  void SetKind(const Node& n, BYTE kind) { m_path.GetAt(n.at).kind = kind; }

  void SetStart(const Node& n) {
    m_start = n.at;
    if (m_parallel != nullptr) m_parStart = n.par;
  }
  void SetEnd(const Node& n) {
    m_end = n.at;
    if (m_parallel != nullptr) m_parEnd = n.par;
  }
  void SetEmpty() {
    SetStart(Node{});
    SetEnd(Node{});
  }

  // Removes the run of control points (and, with `arcMiddles`, arc middle points) walking back from `from`; answers
  // the point before them. Reaching the range start removes it and empties the range (null answer).
  Node RemoveBackwards(Node from, bool arcMiddles) {
    while (from && (Kind(from) == kPointBezierControl || (arcMiddles && Kind(from) == kPointArcMiddle))) {
      const bool wasStart = from.at == m_start;
      const Node before = Prev(from);
      Remove(from);
      if (wasStart) return Node{};
      from = before;
    }
    return from;
  }

  // Removes the run of control points from `from` on; answers the point after them. `endGone` is set when the range
  // end was among them.
  Node RemoveControlsForward(Node from, bool& endGone) {
    while (from && Kind(from) == kPointBezierControl) {
      if (from.at == m_end) endGone = true;
      const Node after = Next(from);
      Remove(from);
      from = after;
    }
    return from;
  }

  // The selected point J goes the way its kind asks; j moves to the point the walk visits next. False ends the walk.
  bool DeleteAt(Node& j, BYTE kind) {
    const bool isStart = j.at == m_start;
    const bool isEnd = j.at == m_end;
    switch (kind) {
      case kPointBezier:
      case kPointBezierInRun:
        return DeleteAnchor(j, isStart, isEnd);
      case kPointArcStart:
        return DeleteArcStart(j, isStart, isEnd);
      case kPointArcMiddle:
        return DeleteArcMiddle(j, isStart, isEnd);
      default:
        return DeleteStraight(j, isStart, isEnd);
    }
  }

  // The range now ends at `last` (a line point from now on); the walk is over.
  bool EndRangeAt(const Node& last) {
    if (!last) {
      SetEmpty();
      return false;
    }
    SetKind(last, kPointLine);
    SetEnd(last);
    return false;
  }

  bool DeleteStraight(Node& j, bool isStart, bool isEnd) {
    if (isStart) {
      const Node after = Next(j);
      Remove(j);
      if (isEnd || !after) {
        SetEmpty();
        return false;
      }
      SetStart(after);
      j = after;
      return true;
    }
    if (isEnd) {
      const Node before = Prev(j);
      Remove(j);
      return EndRangeAt(RemoveBackwards(before, true));
    }
    const Node after = Next(j);
    Remove(j);
    j = after;
    return true;
  }

  bool DeleteAnchor(Node& j, bool isStart, bool isEnd) {
    if (isStart) {
      bool endGone = isEnd;
      const Node first = Next(j);
      Remove(j);
      const Node after = RemoveControlsForward(first, endGone);
      if (endGone || !after) {
        SetEmpty();
        return false;
      }
      if (Kind(after) == kPointBezierInRun) SetKind(after, kPointBezier);
      SetStart(after);
      j = after;
      return true;
    }
    const Node before = Prev(j);
    if (isEnd) {
      Remove(j);
      return EndRangeAt(RemoveBackwards(before, false));
    }
    if (!before || Kind(before) != kPointBezierControl) {
      // The piece that started at J is gone: the point before runs straight on.
      const Node first = Next(j);
      Remove(j);
      if (before) SetKind(before, kPointLine);
      bool endGone = false;
      const Node after = RemoveControlsForward(first, endGone);
      if (!endGone && after && Kind(after) == kPointBezierInRun) SetKind(after, kPointBezier);
      return CloseGap(j, before, after, false, endGone);
    }
    return DeleteJoint(j, before);
  }

  // J joined two Bezier pieces: its control points on both sides go, and the two pieces become one.
  bool DeleteJoint(Node& j, const Node& before) {
    const bool beforeWasStart = before.at == m_start;
    const Node controlAfter = Next(j);
    Remove(j);
    Remove(before);
    Node after = controlAfter;
    if (controlAfter && Kind(controlAfter) == kPointBezierControl) {
      const bool endGone = controlAfter.at == m_end;
      after = Next(controlAfter);
      Remove(controlAfter);
      if (endGone) {
        SetEmpty();
        return false;
      }
    }
    if (beforeWasStart) {
      if (!after) {
        SetEmpty();
        return false;
      }
      SetStart(after);
    }
    // A closed outline left with the start, one point and the end: nothing of it remains.
    if (m_closed == 1 && after && after.at == m_end) {
      const Node one = Prev(after);
      const Node two = one ? Prev(one) : Node{};
      if (two && two.at == m_start) {
        Remove(two);
        Remove(one);
        Remove(after);
        SetEmpty();
        return false;
      }
    }
    j = after;
    return true;
  }

  bool DeleteArcStart(Node& j, bool isStart, bool isEnd) {
    const Node before = Prev(j);
    const Node middle = Next(j);
    const Node after = middle ? Next(middle) : Node{};
    const bool endGone = isEnd || (middle && middle.at == m_end);
    Remove(j);
    if (middle) Remove(middle);
    return CloseGap(j, before, after, isStart, endGone);
  }

  bool DeleteArcMiddle(Node& j, bool isStart, bool isEnd) {
    const Node before = Prev(j);
    const Node after = Next(j);
    Remove(j);
    if (before) SetKind(before, kPointLine);
    return CloseGap(j, before, after, isStart, isEnd);
  }

  // The points between `before` and `after` are gone: the range ends at `before` when its end went and starts at
  // `after` when its start went. False when the walk is over.
  bool CloseGap(Node& j, const Node& before, const Node& after, bool startGone, bool endGone) {
    if (endGone) {
      if (startGone || !before) {
        SetEmpty();
      } else {
        SetEnd(before);
      }
      return false;
    }
    if (startGone) {
      if (!after) {
        SetEmpty();
        return false;
      }
      SetStart(after);
    }
    j = after;
    return true;
  }

  DesignPointList& m_path;
  const ParallelListSteps* m_parallel;
  POSITION& m_start;
  POSITION& m_end;
  POSITION& m_parStart;
  POSITION& m_parEnd;
  BYTE m_closed;
};

}  // namespace

bool DeleteSelectedPathPointsInStep(DesignPointList& path, const ParallelListSteps* parallel, POSITION& start,
                                    POSITION& end, POSITION& parallelStart, POSITION& parallelEnd, BYTE closed) {
  if (start == nullptr) return false;
  if (parallel != nullptr && parallelStart == nullptr) parallel = nullptr;
  return PathPointDeletion(path, parallel, start, end, parallelStart, parallelEnd, closed).Run();
}

bool DeleteSelectedPathPointsPlain(DesignPointList& path, POSITION& start, POSITION& end, BYTE closed) {
  POSITION noStart = nullptr;
  POSITION noEnd = nullptr;
  return DeleteSelectedPathPointsInStep(path, nullptr, start, end, noStart, noEnd, closed);
}

}  // namespace kuv
