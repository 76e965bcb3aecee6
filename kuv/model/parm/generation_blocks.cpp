#include "kuv/model/parm/generation_blocks.h"

#include <algorithm>
#include <iterator>

#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/list_copies.h"
#include "kuv/model/parm/parm_copy.h"

namespace kuv {

tagGroupParamBlock::~tagGroupParamBlock() { ClearGroupIndexList(&m_GroupInfo); }

void CopyGroupParamBlock(tagGroupParamBlock& target, const tagGroupParamBlock& source) {
  if (&target == &source) return;
  target.m_byGeomKind = source.m_byGeomKind;
  CopyGroupIndexListLinked(target.m_GroupInfo, source.m_GroupInfo);
  std::copy(std::begin(source.m_nCounts), std::end(source.m_nCounts), target.m_nCounts);
  std::copy(std::begin(source.m_nMoreCounts), std::end(source.m_nMoreCounts), target.m_nMoreCounts);
  std::copy(std::begin(source.m_Markers), std::end(source.m_Markers), target.m_Markers);
  std::copy(std::begin(source.m_Points), std::end(source.m_Points), target.m_Points);
  std::copy(std::begin(source.m_byFlags), std::end(source.m_byFlags), target.m_byFlags);
  CopySequinFormTable(target.m_SequinForms, source.m_SequinForms);
  target.m_Midline = source.m_Midline;
  target.m_nMidlineTail = source.m_nMidlineTail;
  target.m_Inlay = source.m_Inlay;
  CopyParmRecord(target.m_Text, source.m_Text);
}

tagEffectParamBlock::~tagEffectParamBlock() {
  // Unlink the borrowed entries before the owning lists are destroyed.
  m_RhinestoneSchemes.m_Entries.RemoveAll();
  m_SequinSchemes.m_Schemes.RemoveAll();
}

}  // namespace kuv
