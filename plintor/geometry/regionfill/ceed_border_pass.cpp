// The border passes over the fill pass's rows. Alternate rows keep their full
// length while the rows between them are cut back to start and end more than
// the minimum stitch inside their neighbours' ends (border types 0 and 1); or
// every row is cut back and neighbouring rows meet at the midpoint of one row's
// end and the next one's start (border type 2). Travel points pass through.
#include <cstdlib>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));

int KindOf(const tagCEED_POINT &p) {
  return static_cast<signed char>(p.byKind);
}
bool IsRowEndKind(int kind) {
  return kind == CEED_KIND_LEFT_END || kind == CEED_KIND_RIGHT_END;
}

class BorderPass {
public:
  BorderPass(CEED &e, const tagCEED_POINT *in, tagCEED_POINT *out, int count,
             bool undirected)
      : m_engine(e), m_in(in), m_out(out), m_count(count),
        m_undirected(undirected), m_tol(e.m_dMinStep) {}

  int Alternate(int borderType) {
    int hint = -1;
    for (int i = 0; i < m_count;) {
      if (KindOf(m_in[i]) < 0) {
        PassTravel(i++);
        continue;
      }
      if (!BeginRow(i))
        break;
      i = m_next;
      hint = m_engine.FindTableRow(m_in[m_start].y, hint);
      if (m_in[m_start].y != m_in[m_end].y) {
        Out(m_start);
        Out(m_end);
        m_linked = true;
        continue;
      }
      // A row not in the table counts as odd.
      const bool odd = hint < 0 || (hint & 1) != 0;
      const bool full = (odd && borderType == 1) || (!odd && borderType == 0);
      if (m_engine.ShorterThanMin(m_in, m_start, m_end)) {
        if (full)
          Out(m_end);
        m_linked = full;
        continue;
      }
      if (full) {
        m_linked = NextOnEndSide();
        Run(m_start, m_end);
      } else if (m_linked) {
        CutLinkedRow();
      } else {
        CutFreeRow();
      }
    }
    return m_written;
  }

  int Joined() {
    for (int i = 0; i < m_count;) {
      if (KindOf(m_in[i]) < 0) {
        PassTravel(i++);
        continue;
      }
      if (!BeginRow(i))
        break;
      i = m_next;
      if (m_in[m_start].y != m_in[m_end].y) {
        Out(m_start);
        Out(m_end);
        m_linked = true;
      } else if (m_engine.ShorterThanMin(m_in, m_start, m_end)) {
        Out(m_end);
        m_linked = true;
      } else if (m_linked) {
        JoinLinkedRow();
      } else {
        JoinFreeRow();
      }
    }
    return m_written;
  }

private:
  // A travel point, unless it would make a stitch shorter than the minimum.
  void PassTravel(int i) {
    if (m_written == 0 ||
        !m_engine.ShorterThanMinXY(m_in[i], m_out[m_written - 1]))
      Out(i);
    m_linked = false;
  }

  // The row starting at s: its end e and the point after it; false when it has
  // no end.
  bool BeginRow(int s) {
    if (m_linked) {
      m_prevS = m_lastS;
      m_prevE = m_lastE;
    }
    int e = s + 1;
    while (e < m_count && KindOf(m_in[e]) == CEED_KIND_INNER)
      ++e;
    if (e >= m_count)
      return false;
    m_start = m_lastS = s;
    m_end = m_lastE = e;
    m_next = e + 1;
    return true;
  }

  // The next row starts on this row's end side.
  bool NextOnEndSide() const {
    return m_next < m_count && IsRowEndKind(KindOf(m_in[m_next])) &&
           KindOf(m_in[m_next]) == KindOf(m_in[m_end]);
  }
  // The end of the row starting after this one; -1 when there is none.
  int NextRowEnd() const {
    if (m_next >= m_count)
      return -1;
    for (int k = m_next + 1; k < m_count; ++k)
      if (KindOf(m_in[k]) != CEED_KIND_INNER)
        return k;
    return -1;
  }

  // How far point k lies beyond x in the running direction of the row from its
  // start (fromEnd: back from its end).
  long long Beyond(int x, int k, bool fromEnd) const {
    const long long d = static_cast<long long>(m_in[k].x) - x;
    if (m_undirected)
      return std::llabs(d);
    return KindOf(m_in[fromEnd ? m_end : m_start]) == CEED_KIND_RIGHT_END ? -d
                                                                          : d;
  }
  int FirstInside(int x) const {
    for (int k = m_start + 1; k < m_end; ++k)
      if (static_cast<double>(Beyond(x, k, false)) > m_tol)
        return k;
    return -1;
  }
  int LastInside(int x) const {
    for (int k = m_end - 1; k > m_start; --k)
      if (static_cast<double>(Beyond(x, k, true)) > m_tol)
        return k;
    return -1;
  }

  void Out(const tagCEED_POINT &p) {
    m_engine.AppendOut(p.x, p.y, CEED::FlagWord(p), m_out, m_written);
  }
  void Out(int k) { Out(m_in[k]); }
  void TakeBack() {
    --m_written;
    m_engine.FreeBottom(kPointBytes);
  }
  // a, the points between that keep the minimum from the last one taken and
  // from the row's end, then b.
  void Run(int a, int b) {
    Out(a);
    int last = a;
    for (int k = a + 1; k < b; ++k) {
      if (m_engine.ShorterThanMin(m_in, k, last) ||
          m_engine.ShorterThanMin(m_in, k, m_end))
        continue;
      Out(k);
      last = k;
    }
    Out(b);
  }

  tagCEED_POINT Mid(const tagCEED_POINT &p, const tagCEED_POINT &q) const {
    const POINT m = CEED::Midpoint(p.x, p.y, q.x, q.y);
    tagCEED_POINT r = p;
    r.x = m.x;
    r.y = m.y;
    return r;
  }

  // A cut row after a linked one: inside the previous row's end and the next
  // row's start (or this row's start's neighbour, the previous row's start,
  // when the next row does not turn here).
  void CutLinkedRow() {
    const int a = FirstInside(m_in[m_prevE].x);
    if (NextOnEndSide()) {
      const int b = LastInside(m_in[m_next].x);
      m_linked = true;
      if (a >= 0 && b >= 0) {
        if (a < b)
          Run(a, b);
        else
          Out(a);
      }
      return;
    }
    const int b = LastInside(m_in[m_prevS].x);
    m_linked = false;
    if (m_next < m_count) {
      if (a >= 0 && b >= 0) {
        if (a < b)
          Run(a, b);
        else
          Out(b);
      }
    } else if (a >= 0 && b >= 0 && a < b) {
      Run(a, b);
    } else {
      Out(m_end);
    }
  }

  // A cut row that starts afresh: inside the next row's ends when that row
  // turns back here, else from its start.
  void CutFreeRow() {
    const int f = NextRowEnd();
    if (f >= 0 && KindOf(m_in[m_next]) == KindOf(m_in[m_end])) {
      const int a = FirstInside(m_in[f].x), b = LastInside(m_in[m_next].x);
      m_linked = true;
      if (a >= 0 && b >= 0) {
        if (a < b)
          Run(a, b);
        else
          Out(b);
      }
      return;
    }
    const int a = FirstInside(m_in[m_start].x);
    m_linked = false;
    if (a >= 0 && a < m_end)
      Run(a, m_end);
    else
      Out(m_end);
  }

  // A row after a linked one starts at the midpoint of the previous row's end
  // and its own start.
  void JoinLinkedRow() {
    const tagCEED_POINT w = Mid(m_in[m_start], m_in[m_prevE]);
    Out(w);
    const int a = FirstInside(w.x);
    if (NextOnEndSide()) {
      const tagCEED_POINT t = Mid(m_in[m_end], m_in[m_next]);
      const int b = LastInside(t.x);
      m_linked = true;
      if (a >= 0 && b >= 0) {
        if (a < b)
          Run(a, b);
        else
          Out(a);
      }
      return;
    }
    m_linked = false;
    if (a >= 0 && a < m_end) {
      Run(a, m_end);
    } else if (m_next >= m_count) {
      TakeBack();
      Out(m_end);
    }
  }

  void JoinFreeRow() {
    Out(m_start);
    const int f = NextRowEnd();
    const int a = FirstInside(m_in[m_start].x);
    if (f >= 0 && KindOf(m_in[m_next]) == KindOf(m_in[m_end])) {
      const tagCEED_POINT t = Mid(m_in[m_end], m_in[m_next]);
      const int b = LastInside(t.x);
      m_linked = true;
      if (a >= 0 && b >= 0) {
        if (a < b)
          Run(a, b);
        else
          Out(a);
      }
      return;
    }
    m_linked = false;
    if (a >= 0 && a < m_end) {
      Run(a, m_end);
    } else {
      TakeBack();
      Out(m_end);
    }
  }

  CEED &m_engine;
  const tagCEED_POINT *m_in;
  tagCEED_POINT *m_out;
  int m_count;
  bool m_undirected;
  double m_tol;
  int m_written = 0;
  bool m_linked = false;
  int m_start = 0, m_end = 0,
      m_next = 0;                 // the row: start, end, the point after it
  int m_lastS = -1, m_lastE = -1; // the row before
  int m_prevS = -1, m_prevE = -1; // the linked row before: S' and E'
};

} // namespace

int CEED::BorderPassAlternate(const tagCEED_POINT *input, tagCEED_POINT *output,
                              int count, int borderType) {
  return BorderPass(*this, input, output, count, false).Alternate(borderType);
}

int CEED::BorderPassAlternateAbs(const tagCEED_POINT *input,
                                 tagCEED_POINT *output, int count,
                                 int borderType) {
  return BorderPass(*this, input, output, count, true).Alternate(borderType);
}

int CEED::BorderPassJoined(const tagCEED_POINT *input, tagCEED_POINT *output,
                           int count) {
  return BorderPass(*this, input, output, count, false).Joined();
}

} // namespace plintor
