#include "kuv/model/parm/sequin.h"

#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/list_copies.h"
#include "kuv/model/parm/parm_compare.h"
#include "kuv/model/parm/parm_set.h"

namespace kuv {

namespace {

// The thread's leading id is left out: the change transfer asks whether the user edited the scheme.
bool SameThread(const tagNamedValueList& a, const tagNamedValueList& b) {
  return a.iValue == b.iValue && a.strName.CompareNoCase(b.strName) == 0 &&
         SameInOrder(a.lstValues, b.lstValues, [](double x, double y) { return x == y; });
}

// Size, colours, point coordinates and group ends with their flags; the name is left out.
bool SameForm(const tagSequinForm* a, const tagSequinForm* b) {
  if (!a || !b) return a == b;
  return a->m_dSize == b->m_dSize && a->m_nColor == b->m_nColor && a->m_nColor2 == b->m_nColor2 &&
         SameInOrder(a->m_Points, b->m_Points,
                     [](const tagsu_dPOINT& p, const tagsu_dPOINT& q) { return p.x == q.x && p.y == q.y; }) &&
         SameInOrder(a->m_Groups, b->m_Groups, [](const tagGROUP_INDEX& g, const tagGROUP_INDEX& h) {
           return g.first == h.first && g.last == h.last && g.flags == h.flags;
         });
}

}  // namespace

tagSequinForm::~tagSequinForm() { ClearGroupIndexList(&m_Groups); }

void tagSequinForm::CopyFrom(const tagSequinForm& source) {
  if (&source == this) return;
  m_strName = source.m_strName;
  m_dSize = source.m_dSize;
  m_nColor = source.m_nColor;
  m_nColor2 = source.m_nColor2;
  CopyPointList(m_Points, source.m_Points);
  CopyGroupIndexList(m_Groups, source.m_Groups);
}

bool IsSameSequinScheme(const tagSEQUIN_SCHEME& a, const tagSEQUIN_SCHEME& b) {
  return a.iType == b.iType && a.byThreadDir == b.byThreadDir && a.byThreadRepeat == b.byThreadRepeat &&
         a.dThreadExtend == b.dThreadExtend && a.dSpacing == b.dSpacing && a.dOutAngle == b.dOutAngle &&
         a.dFlyAngle == b.dFlyAngle && a.bCustom == b.bCustom && SameThread(a.thread, b.thread) &&
         SameForm(a.pCustomForm.get(), b.pCustomForm.get());
}

void CopySequinScheme(const tagSEQUIN_SCHEME& source, tagSEQUIN_SCHEME& target) {
  if (&source == &target) return;
  target.iType = source.iType;
  target.byThreadDir = source.byThreadDir;
  target.byThreadRepeat = source.byThreadRepeat;
  target.dThreadExtend = source.dThreadExtend;
  target.dSpacing = source.dSpacing;
  target.dOutAngle = source.dOutAngle;
  target.dFlyAngle = source.dFlyAngle;
  target.thread.iId = source.thread.iId;
  target.thread.strName = source.thread.strName;
  target.thread.iValue = source.thread.iValue;
  CopyValueList(target.thread.lstValues, source.thread.lstValues);
  target.bCustom = source.bCustom;
  if (source.pCustomForm) {
    EnsureRecord(target.pCustomForm).CopyFrom(*source.pCustomForm);
  } else {
    target.pCustomForm.reset();
  }
}

void CopySequinSchemeList(SequinSchemeList& target, const SequinSchemeList& source) {
  // Freeing the target first would free the source too when both are one list.
  if (&target == &source) return;
  target.DeleteAll();
  for (const tagSEQUIN_SCHEME* scheme : source) {
    if (scheme) CopySequinScheme(*scheme, target.AppendNew());
  }
}

}  // namespace kuv
