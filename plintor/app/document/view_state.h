// The state of the drawing view that a design file holds after its objects: the view's values, the print
// parameters, the drawing parameters with the per-colour flags, and the display options. The view writes it
// itself; a document without a view keeps a stand-alone record that writes and reads the same bytes.
#pragma once

#include <cstdint>

#include "plintor/base/drawcontext.h"
#include "plintor/ui/printing/print_draw.h"

class CArchive;
class CPen;

namespace plintor {

// The values of the block, each read back into the member it was written from.
struct tagVIEW_STATE {
  int32_t m_nViewValues[3] = {0, 0, 0};
  int32_t m_nCurStitch = 0;  // current stitch of the stitch editor
  char m_cDisplayMode = 0;   // curve point kind 0..4, checked against the enabled kinds when read
  int32_t m_nViewValue5 = 0;
  int32_t m_bLoaded = 0;     // in memory only: set once a block was read
  tagDRAW_PARA m_drawPara{};
  int32_t m_nDisplayValue = 1;
  tagKIND_FILTER m_displayOptions{};
};

// The whole block. Unknown versions of the block or of its drawing-parameter and display-option parts stop the
// load (the archive's bad-schema exception) with what was read kept; a flag-table count beyond the bytes left
// stops it too, and a count above the table's 200 entries keeps 200 and passes over the rest.
void SerializeViewState(CArchive& ar, tagVIEW_STATE& state, CPrintDraw& print);
// Its two versioned parts.
void SerializeViewDrawPara(CArchive& ar, tagVIEW_STATE& state);
void SerializeViewDisplayOptions(CArchive& ar, tagVIEW_STATE& state);

class CViewStateRecord {
 public:
  // Zero view values, the drawing parameters' defaults from the frame's colour and pen tables (the sixth field
  // 1), display value 1 and the display options reset.
  explicit CViewStateRecord(COLORREF* colorTable = nullptr, CPen** penTable = nullptr);
  CViewStateRecord(const CViewStateRecord&) = delete;
  CViewStateRecord& operator=(const CViewStateRecord&) = delete;

  void Serialize(CArchive& ar) { SerializeViewState(ar, m_state, m_printDraw); }
  void SerializeDrawPara(CArchive& ar) { SerializeViewDrawPara(ar, m_state); }
  void SerializeDisplayOptions(CArchive& ar) { SerializeViewDisplayOptions(ar, m_state); }

  CPrintDraw m_printDraw;
  tagVIEW_STATE m_state;
};

}  // namespace plintor
