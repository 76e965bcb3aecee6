// The plotter driver interface: what a driver remembers of pen and pages, and the commands CPlot sends it. The
// base class writes nothing; a driver for a plotter language overrides the commands it has.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/simple_arrays.h"
#include "platform/base/types.h"
#include "platform/io/file.h"

namespace kuv {

class CPlot;

class CPL {
 public:
  // `file` is the owner's plot file; the driver writes to it and never opens or closes it.
  CPL(CFile* file, CPlot* owner) : m_pFile(file), m_pOwner(owner) {}
  virtual ~CPL() = default;
  CPL(const CPL&) = delete;
  CPL& operator=(const CPL&) = delete;

  virtual int NoMargins() const { return 0; }
  virtual CString GetName() const { return CString(); }
  // Pen commands: the arguments are pen number, line type, pen width and pattern length.
  virtual void SelectCutTool(int pen, int lineType, double width, double length);
  virtual void SelectSecondTool(int pen, int lineType, double width, double length);
  virtual void SelectPen(int pen, int lineType, double width, double length);
  // A negative pen is ignored; the table grows to take any other.
  virtual void SetPenValue(int pen, UINT value);
  virtual void BeginFirstPage(int width, int height, int pen);
  virtual void SetPageSize(int width, int height);
  // Width in the low 16 bits (signed), height in the high 16 bits.
  virtual void SetPageSizePacked(int value);
  virtual void EndPage() {}
  virtual void BeginNextPage(int width, int height, int pen);
  virtual void SetPageWidth(int width) { m_nPageWidth = width; }
  virtual void SeparatePages() {}
  // Plotter units, y growing upwards within the page.
  virtual void MoveTo(int /*x*/, int /*y*/) {}
  virtual void DrawTo(int /*x*/, int /*y*/) {}
  virtual double UnitsPerMm() const { return 0.0; }

  // True with the value when the pen's table entry was set.
  bool GetPenValue(int pen, UINT& value) const;

  CString m_strName;
  CFile* m_pFile;
  CPlot* m_pOwner;
  // The pen state last sent; a page start forgets it so that the next pen command is written.
  int m_nLineType = -1;
  int m_nPen = 0;
  double m_dPenWidth = -1.0;
  double m_dPatternLength = 0;
  // The current page and the page range, kept by CPlot; the counter moves on at every page start.
  int m_nPageWidth = 0;
  int m_nPageHeight = 0;
  int m_nPageCounter = -1;
  int m_nPagesAcross = 0;
  int m_nPagesDown = 0;
  int m_nFirstPage = 0;
  int m_nLastPage = 0;
  int m_bPageEject = 0;  // nonzero: pages are separated by a page-eject command
  int m_bCutTool = 0;    // 1 after SelectCutTool, 0 after SelectPen

 protected:
  // What every page start does: forget the pen state, count the page and take its size.
  void StartPage(int width, int height);

 private:
  CUIntArray m_PenValues;
  CByteArray m_PenValueSet;
};

}  // namespace kuv
