#include "kuv/cad/plot.h"

#include <cmath>

#include "kuv/cad/hpgl_driver.h"
#include "kuv/cad/plot_geometry.h"
#include "platform/base/exceptions.h"

namespace kuv {

namespace {

int ClampToInt(long long v) {
  if (v > 2147483647LL) return 2147483647;
  if (v < -2147483648LL) return -2147483647 - 1;
  return int(v);
}

// Whole millimetres of a size, toward zero.
int TruncateMm(double v) {
  if (!(v > -2147483648.0)) return v != v ? 0 : -2147483647 - 1;
  if (v >= 2147483647.0) return 2147483647;
  return int(v);
}

bool FitsInt(long long v) { return v >= -2147483648LL && v <= 2147483647LL; }

}  // namespace

CPlot::CPlot(const CString& path, double width, double height) {
  // Pages are 10 mm larger than the drawing.
  long long pageWidthMm = (long long)TruncateMm(width) + 10;
  const long long pageHeightMm = (long long)TruncateMm(height) + 10;
  if (pageWidthMm == -1) pageWidthMm = 500;
  m_strPath = path;
  m_strPath.Trim();

  m_pDriver = std::make_unique<CHPGL_LITU>(&m_file, this);
  m_dUnitsPerMm = m_pDriver->UnitsPerMm();
  const double units = m_dUnitsPerMm;
  if (!m_pDriver->NoMargins()) {
    m_layout.marginX = m_layout.marginY = RoundPlotUnits(units * m_dScaleY * 0.0);
    m_layout.markWidth = RoundPlotUnits(units * m_dScaleX * 30);
    m_layout.markSpacing = RoundPlotUnits(units * m_dScaleX * 200);
  }
  const long long totalWidth = (long long)RoundPlotUnits(units * m_dScaleX * width) + m_layout.markWidth;
  const long long totalHeight = RoundPlotUnits(units * m_dScaleY * height);
  const long long pageHeight =
      (long long)RoundPlotUnits(units * m_dScaleY * double(pageHeightMm)) - m_layout.marginY - m_layout.marginX;
  const long long pageWidth = RoundPlotUnits(units * m_dScaleX * double(pageWidthMm));

  // A size too large for the plotter's int coordinates or one that leaves no page is no plot at all.
  const bool usable = FitsInt(totalWidth) && FitsInt(pageHeight) && pageWidth > 0 && pageHeight > 0;
  if (usable) {
    m_layout.totalWidth = int(totalWidth);
    m_layout.totalHeight = int(totalHeight);
    TileLayout(int(pageWidth), int(pageHeight));
  }
  const bool sized = RoundPlotUnits(width) != 0 && RoundPlotUnits(height) != 0;
  if (!usable || !sized || m_layout.pagesAcross < 1 || m_layout.pagesDown < 1 || m_strPath.IsEmpty()) return;
  m_bFileCreated = m_bFileOpen =
      m_file.Open(m_strPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary);
}

CPlot::~CPlot() {
  m_pDriver.reset();
  if (m_bFileOpen) {
    try {
      m_file.Close();
    } catch (const CException&) {
      // A destructor cannot report it; EndPage of the last page closes the file where errors can be seen.
    }
  }
}

void CPlot::TileLayout(int pageWidth, int pageHeight) {
  CPlotLayout& l = m_layout;
  l.pageWidth = pageWidth;
  l.pageHeight = pageHeight;
  const long long across = (long long)std::ceil(double(l.totalWidth) / pageWidth);
  const long long down = (long long)std::ceil(double(l.totalHeight) / pageHeight);
  const long long pages = across * down;
  const long long slack = down * pageHeight - l.totalHeight;
  if (!FitsInt(across) || !FitsInt(down) || !FitsInt(pages) || !FitsInt(slack)) {
    l.pagesAcross = l.pagesDown = l.totalPages = l.verticalSlack = 0;
    return;
  }
  l.pagesAcross = int(across);
  l.pagesDown = int(down);
  l.totalPages = int(pages);
  l.verticalSlack = int(slack);

  CPL& driver = *m_pDriver;
  driver.m_nPageWidth = l.pageWidth;
  driver.m_nPageHeight = ClampToInt((long long)l.pageHeight + l.marginY + l.marginX);
  m_nFirstPage = 0;
  m_nLastPage = l.totalPages - 1;
  m_nPageCounter = 0;
  driver.m_nFirstPage = 0;
  driver.m_nLastPage = l.totalPages - 1;
  driver.m_nPageCounter = -1;
  driver.m_nPagesAcross = l.pagesAcross;
  driver.m_nPagesDown = l.pagesDown;
  driver.m_bPageEject = 0;
}

void CPlot::SetPageRange(int first, int last) {
  if (!m_bFileCreated) return;
  if (first < 0 || first > last || last >= m_layout.totalPages) throw CInvalidArgException();
  m_nFirstPage = first;
  m_nLastPage = last;
  m_nPageCounter = first;
  // The driver counts the pages it starts; it reaches `first` at the first page begun.
  m_pDriver->m_nFirstPage = first;
  m_pDriver->m_nLastPage = last;
  m_pDriver->m_nPageCounter = first - 1;
}

// ---- coordinates ----

CPoint CPlot::ToDevice(int x, int y) const {
  return CPoint(RoundPlotUnits(x * m_dScaleX),
                ClampToInt((long long)RoundPlotUnits(y * m_dScaleY) + m_layout.verticalSlack));
}

CPoint CPlot::FromDevice(int x, int y) const {
  return CPoint(RoundPlotUnits(x / m_dScaleX), RoundPlotUnits((double(y) - m_layout.verticalSlack) / m_dScaleY));
}

// Row 0 is the top row, the one with the highest device y.
CPlot::PageBox CPlot::PageRect(int page) const {
  const CPlotLayout& l = m_layout;
  const int column = page % l.pagesAcross;
  const int row = page / l.pagesAcross;
  const int x0 = ClampToInt((long long)column * l.pageWidth);
  const int x1 = column == l.pagesAcross - 1 ? l.totalWidth : ClampToInt((long long)(column + 1) * l.pageWidth);
  const int y0 = ClampToInt((long long)(l.pagesDown - row - 1) * l.pageHeight);
  const int y1 = ClampToInt((long long)(l.pagesDown - row) * l.pageHeight);
  return PageBox{x0, y0, x1, y1};
}

// ---- pages ----

void CPlot::BeginPage() {
  if (!m_bFileCreated) return;
  const CPlotLayout& l = m_layout;
  const int page = m_nPageCounter;
  const int column = page % l.pagesAcross;
  // The last column holds what is left of the total width.
  const int width =
      column == l.pagesAcross - 1 ? ClampToInt(l.totalWidth - (long long)column * l.pageWidth) : l.pageWidth;
  m_nPageCounter = page + 1;
  m_page = PageRect(page);
  const int driverHeight = ClampToInt((long long)l.pageHeight + l.marginY + l.marginX);
  if (m_nPageCounter % l.pagesAcross == 1 || page == m_nFirstPage || l.pagesAcross == 1) {
    m_pDriver->BeginFirstPage(width, driverHeight, 1);
  } else {
    m_pDriver->BeginNextPage(width, driverHeight, 1);
  }
  DrawRegistrationMarks(page);
}

void CPlot::EndPage() {
  if (!m_bFileCreated) return;
  const int n = m_nPageCounter;
  const int across = m_layout.pagesAcross;
  if (n % across != 0 && across != 1 && n != m_nLastPage + 1) {
    m_pDriver->SeparatePages();
    return;
  }
  m_pDriver->EndPage();
  if (n >= m_nLastPage + 1 && m_bFileOpen) {
    m_bFileOpen = false;
    m_file.Close();
  }
}

// ---- registration marks ----

// Rows of pages share the marks on their common seam, half of each mark on either sheet.
void CPlot::DrawRegistrationMarks(int page) {
  const CPlotLayout& l = m_layout;
  if (l.pagesDown < 2 || l.markSpacing < 1) return;
  CPL& driver = *m_pDriver;
  const PenState before{driver.m_nPen, driver.m_nLineType, driver.m_dPenWidth, driver.m_dPatternLength, 0};
  UINT pen1Value = 0;
  const bool pen1Set = driver.GetPenValue(1, pen1Value);
  SetDrawPen(1, 2, 0.35, 2.0);
  driver.SetPenValue(1, 255);

  const int markHeight = RoundPlotUnits(m_dUnitsPerMm * m_dScaleY * 20);  // 20 mm
  const int row = page / l.pagesAcross;
  if (row != l.pagesDown - 1) DrawMarksAlongEdge(m_page.y0, markHeight);
  if (row != 0) DrawMarksAlongEdge(m_page.y1, markHeight);

  if (before.pen > 0) SetDrawPen(before.pen, before.lineType, before.width, before.length);
  if (pen1Set) driver.SetPenValue(1, pen1Value);
}

void CPlot::DrawMarksAlongEdge(int edgeY, int markHeight) {
  const long long width = m_layout.markWidth;
  const long long period = width + m_layout.markSpacing;
  const long long half = RoundPlotUnits(markHeight * 0.5);
  for (long long i = (m_page.x0 / period) * period; i <= m_page.x1; i += period) {
    if (i > 0) DrawMark(i, edgeY - half, i + width, edgeY - half + markHeight);
  }
}

// A box with both diagonals and a line across its middle.
void CPlot::DrawMark(long long x0, long long y0, long long x1, long long y1) {
  const auto move = [this](long long x, long long y) {
    const CPoint p = FromDevice(ClampToInt(x), ClampToInt(y));
    MoveTo(p.x, p.y);
  };
  const auto line = [this](long long x, long long y) {
    const CPoint p = FromDevice(ClampToInt(x), ClampToInt(y));
    LineTo(p.x, p.y);
  };
  move(x0, y0);
  line(x1, y0);
  line(x1, y1);
  line(x0, y1);
  line(x0, y0);
  move(x0, y0);
  line(x1, y1);
  move(x1, y0);
  line(x0, y1);
  const long long middle = (y0 + y1) / 2;
  move(x0, middle);
  line(x1, middle);
}

// ---- drawing ----

void CPlot::SetDrawPen(int pen, int lineType, double width, double length) {
  if (!m_bFileCreated) return;
  const PenState wanted{pen, lineType, width, length, 0};
  if (wanted == m_wantedPen) return;
  m_wantedPen = wanted;
  m_bPenDirty = true;
}

void CPlot::FlushPen() {
  if (!m_bPenDirty) return;
  m_bPenDirty = false;
  m_pDriver->SelectPen(m_wantedPen.pen, m_wantedPen.lineType, m_wantedPen.width, m_wantedPen.length);
}

void CPlot::MoveTo(int x, int y) {
  if (!m_bFileCreated) return;
  const CPoint device = ToDevice(x, y);
  m_ptLast = CPoint(ClampToInt((long long)device.x - m_page.x0), ClampToInt((long long)device.y - m_page.y0));
  // One unit off, so that the next line starts with a pen-up move.
  m_ptLastDrawn = CPoint(ClampToInt((long long)m_ptLast.x + 1), m_ptLast.y);
}

void CPlot::LineTo(int x, int y) {
  if (!m_bFileCreated) return;
  const CPoint device = ToDevice(x, y);
  const CPoint end(ClampToInt((long long)device.x - m_page.x0), ClampToInt((long long)device.y - m_page.y0));
  const int pageWidth = m_layout.pageWidth;
  const int pageHeight = m_layout.pageHeight;
  CPoint clippedFrom = m_ptLast;
  CPoint clippedTo = end;
  if (ClipSegment(clippedFrom, clippedTo, 0, 0, pageWidth, pageHeight)) {
    // The driver's y grows upwards from the page's foot.
    const long long top = (long long)pageHeight + m_layout.marginY;
    const CPoint& start = m_ptLast;
    if (m_ptLast != m_ptLastDrawn || start.x < 1 || start.x >= pageWidth || start.y < 1 || start.y >= pageHeight) {
      FlushPen();
      m_pDriver->MoveTo(clippedFrom.x, ClampToInt(top - clippedFrom.y));
    }
    FlushPen();
    m_pDriver->DrawTo(clippedTo.x, ClampToInt(top - clippedTo.y));
  }
  m_ptLast = m_ptLastDrawn = end;
}

void CPlot::DrawPolyline(const IntPointList& points) {
  if (!m_bFileCreated) return;
  POSITION pos = points.GetHeadPosition();
  if (!pos) return;
  const CPoint& first = points.GetNext(pos);
  MoveTo(first.x, first.y);
  while (pos) {
    const CPoint& p = points.GetNext(pos);
    LineTo(p.x, p.y);
  }
}

}  // namespace kuv
