// Plotting polylines into a plotter file: the drawing is tiled into pages, every segment is clipped to the current
// page, pen and line-type commands are sent only when they change, registration marks are drawn on the seams
// between rows of pages, and the file is closed after the last page. Coordinates are plotter units with y growing
// downwards (design orientation); the driver receives y growing upwards within each page.
#pragma once

#include <memory>

#include "kuv/cad/int_point_list.h"
#include "kuv/cad/plot_driver.h"
#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/io/stdio_file.h"

namespace kuv {

// How a drawing is tiled into pages, in plotter units.
struct CPlotLayout {
  int pageWidth = 0;
  int pageHeight = 0;
  int totalWidth = 0;  // the drawing plus one registration mark
  int totalHeight = 0;
  int pagesAcross = 0;
  int pagesDown = 0;
  int totalPages = 0;
  int verticalSlack = 0;  // rows x page height - total height
  int marginX = 0;
  int marginY = 0;
  int markWidth = 0;  // registration marks: 30 mm wide, 200 mm apart
  int markSpacing = 0;
};

class CPlot {
 public:
  // Lays out a drawing of width x height mm on pages 10 mm larger and creates the plot file at `path` (blanks
  // trimmed). When the path is empty, a size rounds to zero or gives no page, or the file cannot be created,
  // FileCreated() is false and the plot draws and writes nothing.
  CPlot(const CString& path, double width, double height);
  virtual ~CPlot();
  CPlot(const CPlot&) = delete;
  CPlot& operator=(const CPlot&) = delete;

  bool FileCreated() const { return m_bFileCreated; }
  const CPlotLayout& Layout() const { return m_layout; }
  CPL& Driver() { return *m_pDriver; }

  // Narrows the pages plotted to first..last (page indices, row by row from the top left); the next page begun is
  // `first`. A range outside the layout is an invalid argument.
  void SetPageRange(int first, int last);
  // Starts the next page of the range; EndPage ends it and closes the file after the last page.
  void BeginPage();
  void EndPage();

  // The wanted pen; it is sent before the next drawing command, and only when it changed.
  void SetDrawPen(int pen, int lineType, double width, double length);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void DrawPolyline(const IntPointList& points);

  // Plotter units to the tiled area's device units and back.
  CPoint ToDevice(int x, int y) const;
  CPoint FromDevice(int x, int y) const;

 protected:
  // Tiles the drawing onto pages of another size and plots the whole area (the set-up's last steps).
  void TileLayout(int pageWidth, int pageHeight);

 private:
  // A page in device units: x0..x1 across, y0 (its lower edge) to y1 (its upper edge).
  struct PageBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct PenState {
    int pen = 0;
    int lineType = 0;
    double width = 0;
    double length = 0;
    int tool = 0;  // always 0: a pen, not a cutting tool
    bool operator==(const PenState&) const = default;
  };

  PageBox PageRect(int page) const;
  void FlushPen();
  void DrawRegistrationMarks(int page);
  void DrawMarksAlongEdge(int edgeY, int markHeight);
  void DrawMark(long long x0, long long y0, long long x1, long long y1);

  CPlotLayout m_layout;
  int m_nFirstPage = 0;
  int m_nLastPage = 0;
  int m_nPageCounter = 0;  // index of the next page
  double m_dUnitsPerMm = 0;
  double m_dScaleX = 1.0;
  double m_dScaleY = 1.0;

  std::unique_ptr<CPL> m_pDriver;
  PenState m_wantedPen;
  bool m_bPenDirty = false;

  PageBox m_page;        // the current page
  CPoint m_ptLast;       // page-relative
  CPoint m_ptLastDrawn;  // page-relative; differs from m_ptLast after a move, so the next line starts pen-up

  CStdioFile m_file;  // binary: the driver writes the commands as they are
  CString m_strPath;
  bool m_bFileCreated = false;
  bool m_bFileOpen = false;
};

}  // namespace kuv
