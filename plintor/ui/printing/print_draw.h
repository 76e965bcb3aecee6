// The printing object of the drawing view: it holds the print parameters, which the view (or a document without
// a view) writes into the design file beside its own state, and runs the view's print loop.
#pragma once

class CArchive;
class CWnd;

namespace plintor {

class CDrawingView;

class CPrintDraw {
 public:
  CPrintDraw();
  ~CPrintDraw();
  CPrintDraw(const CPrintDraw&) = delete;
  CPrintDraw& operator=(const CPrintDraw&) = delete;

  // The print parameters set to their defaults.
  void ResetPrintPara();
  // The print parameters' sub-block of the view state.
  void SerializePrintPara(CArchive& ar);

  CWnd* m_pParentWnd = nullptr;
  CDrawingView* m_pView = nullptr;
};

}  // namespace plintor
