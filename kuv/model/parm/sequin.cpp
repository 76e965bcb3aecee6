#include "kuv/model/parm/sequin.h"

#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/list_copies.h"

namespace kuv {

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

}  // namespace kuv
