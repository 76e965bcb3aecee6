#include "plintor/objects/common/display_repeats.h"

#include <algorithm>
#include <climits>

#include "plintor/base/drawcontext.h"
#include "plintor/base/needle_guides.h"
#include "plintor/base/numeric.h"
#include "plintor/base/objhead.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/units.h"
#include "plintor/devices/output/outputpara.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

// Moves the object from copy to copy and, on leaving (normally or by an exception), back to its place with the
// display flags it found.
class RepeatPass {
 public:
  RepeatPass(tagDRAW_CONTEXT& ctx, const RepeatMove& move)
      : m_ctx(ctx),
        m_para(*ctx.m_pDrawPara),
        m_move(move),
        m_repeat(m_para.m_bDrawDuplication),
        m_copyStyle(m_para.m_bCopyStyle),
        m_guides(ctx.m_NeedleGuides.m_bValid) {}
  ~RepeatPass() {
    MoveTo(0, 0);
    m_para.m_bDrawDuplication = m_repeat;
    m_para.m_bCopyStyle = m_copyStyle;
    m_ctx.m_NeedleGuides.m_bValid = m_guides;
  }
  RepeatPass(const RepeatPass&) = delete;
  RepeatPass& operator=(const RepeatPass&) = delete;

  void MoveTo(int x, int y) {
    if (x == m_x && y == m_y) return;
    m_move(x - m_x, y - m_y);
    m_x = x;
    m_y = y;
  }
  void DrawAt(int x, int y, int copyStyle, const RepeatDraw& draw) {
    MoveTo(x, y);
    m_para.m_bCopyStyle = copyStyle;
    draw();
  }

 private:
  tagDRAW_CONTEXT& m_ctx;
  tagDRAW_PARA& m_para;
  const RepeatMove& m_move;
  int m_x = 0;
  int m_y = 0;
  const int32_t m_repeat;
  const int32_t m_copyStyle;
  const int32_t m_guides;
};

// Every cell of the needle guide table: the design in place, or a copy at the cell's design offset.
void DrawGuideCells(tagDRAW_CONTEXT& ctx, const RepeatMove& move, const RepeatDraw& draw) {
  RepeatPass pass(ctx, move);
  tagNEEDLE_GUIDE_TABLE& t = ctx.m_NeedleGuides;
  ctx.m_pDrawPara->m_bDrawDuplication = 0;
  t.m_bValid = 0;  // the cells below draw in place
  const int rows = std::clamp(int(t.m_nRows), 0, kGuideRows);
  const int columns = std::clamp(int(t.m_nColumns), 0, kGuideColumns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      switch (t.m_byFlag[row][column]) {
        case GUIDE_REFERENCE:
          pass.DrawAt(0, 0, 0, draw);
          break;
        case GUIDE_REPEAT:
        case GUIDE_NEEDLE:
          pass.DrawAt(t.m_nDesignX[row][column], t.m_nDesignY[row][column], 1, draw);
          break;
        default:
          break;
      }
    }
  }
}

// The heads of a multi-head embroidery machine or the periods of a schiffli machine: count / 2 copies on each
// side, `step` apart.
void DrawSideRepeats(tagDRAW_CONTEXT& ctx, const tagOUTPUTTAPE_PARA& out, const RepeatMove& move,
                     const RepeatDraw& draw) {
  int count = 0;
  double spacing = 0.0;  // millimetres
  if (!GetRepeatLayout(out, count, spacing)) return;
  const int step = TruncToInt(spacing / g_dInternalUnitMM);
  {
    RepeatPass pass(ctx, move);
    ctx.m_pDrawPara->m_bDrawDuplication = 0;
    for (int k = 0; k < count / 2; ++k) {
      const long long far = (k + 1LL) * step;
      if (far > INT_MAX / 2 || far < INT_MIN / 2) break;  // no copy that far can be shown
      pass.DrawAt(-int(far), 0, 1, draw);
      pass.DrawAt(int(far), 0, 1, draw);
    }
  }
  ctx.m_pDrawPara->m_bCopyStyle = 0;
}

bool IsLeftNeedle(char letter) { return letter == 'L' || letter == 'T'; }
bool IsRightNeedle(char letter) { return letter == 'R' || letter == 'T'; }

// One copy per needle of the quilting needle pattern, row after row. The counts come from the stored record and
// are kept inside its tables: at most 10 rows of 96 letters and 96 needle pairs.
int DrawQuiltingRepeats(tagDRAW_CONTEXT& ctx, const tagDOZA_QUILTING& q, const RECT& bounds, const RepeatMove& move,
                        const RepeatDraw& draw) {
  const int rowNum = std::min(int(q.nRowNum), kQuiltRows);
  const int pairs = std::min(int(q.MaxNeedlePairNum), kQuiltPeriodLetters);
  if (rowNum <= 0 || pairs <= 0) return 1;  // no copies: the object is shown in its place
  const int periodHeight = q.ptFrameRef[1].y - q.ptFrameRef[0].y;
  const bool tiny = bounds.right - bounds.left < 1 && bounds.bottom - bounds.top < 1;
  const int rows = periodHeight == 0 || tiny ? rowNum : rowNum * std::clamp(int(q.nDisplayRowPeriodNum), 0, 5);
  const int ll = RoundToInt(q.NeedleLLSpace / g_dInternalUnitMM);
  const int lr = RoundToInt(q.NeedleLRSpace / g_dInternalUnitMM);
  const auto lengthOf = [&](int row) {
    return std::clamp(int(q.NeedlePeriod[row].NeedlePeriodNum), 0, kQuiltPeriodLetters);
  };
  {
    RepeatPass pass(ctx, move);
    ctx.m_pDrawPara->m_bDrawDuplication = 0;
    long long y = 0;
    for (int d = 0; d < rows; ++d) {
      const int g = d % rowNum;
      const int length = lengthOf(g);
      for (int h = 0; h < pairs; ++h) {
        const char letter = q.NeedlePeriod[g].NeedlePeriodID[length > 0 ? h % length : 0];
        const int copyStyle = d < rowNum && h < length ? 0 : 1;
        const long long x = static_cast<long long>(h) * ll;
        if (IsLeftNeedle(letter)) pass.DrawAt(int(x), int(y), copyStyle, draw);
        if (IsRightNeedle(letter)) pass.DrawAt(int(x + lr), int(y), copyStyle, draw);
      }
      if (d + 1 == rows) break;
      if (g == rowNum - 1)
        y = static_cast<long long>((d + 1) / rowNum) * periodHeight;
      else
        y += RoundToInt(q.RowSpace[std::min(g, 8)] / g_dInternalUnitMM);
      if (y > INT_MAX / 2 || y < INT_MIN / 2) break;  // rows that far cannot be shown
    }
  }
  ctx.m_pDrawPara->m_bCopyStyle = 0;
  // A left needle at the first place has drawn the object where it stands.
  return IsLeftNeedle(q.NeedlePeriod[0].NeedlePeriodID[0]) ? 0 : 1;
}

}  // namespace

int IsObjectDrawnInContext(const tagDRAW_CONTEXT& ctx, const tagOBJ_HEAD& head, const tagOBJ_ATTR* attr,
                           int editMode) {
  if (ctx.m_pDrawPara && ctx.m_pDrawPara->m_bSuppressDraw) return 0;
  if (editMode && !ctx.m_bDrawEditMode) return 0;
  return IsObjectHeadDrawable(&head, attr, ctx) ? 1 : 0;
}

int DrawDisplayRepeats(tagDRAW_CONTEXT& ctx, const RECT& bounds, const RepeatMove& move, const RepeatDraw& draw) {
  if (ctx.m_pDrawPara && ctx.m_NeedleGuides.m_bValid == 1 && ctx.m_NeedleGuides.m_nMode == 1) {
    DrawGuideCells(ctx, move, draw);
    return 0;
  }
  tagDRAW_PARA* para = ctx.m_pDrawPara;
  if (!para || !para->m_bDrawDuplication || !para->m_pOutputPara) return 1;
  const tagOUTPUTTAPE_PARA& out = *para->m_pOutputPara;
  if (out.nc.nType == MACHINE_QUILTING) return DrawQuiltingRepeats(ctx, out.quilting, bounds, move, draw);
  DrawSideRepeats(ctx, out, move, draw);
  return 1;
}

int PrepareInPlaceDrawing(tagDRAW_CONTEXT& ctx, const tagOBJ_HEAD& head, const tagOBJ_ATTR* attr, int editMode,
                          const RepeatMove& move, const RepeatDraw& draw) {
  if (!IsObjectDrawnInContext(ctx, head, attr, editMode)) return 0;
  if (!DrawDisplayRepeats(ctx, head.m_rcBound, move, draw)) return 0;
  return IsRectVisibleInContext(ctx, head.m_rcBound, 0);
}

}  // namespace plintor
