// The HPGL driver of the plotter output: writes the commands back to back, without separators or line ends, at
// 40 plotter units per millimetre. A "PD" sequence stays open while points are drawn and is closed with ";" by the
// next other command.
#pragma once

#include <string_view>

#include "kuv/cad/plot_driver.h"

namespace kuv {

class CHPGL_LITU : public CPL {
 public:
  CHPGL_LITU(CFile* file, CPlot* owner) : CPL(file, owner) {}

  // Select pen 4 (cut tool) or pen 3 (second tool) with a solid line, unless already selected.
  void SelectCutTool(int pen, int lineType, double width, double length) override;
  void SelectSecondTool(int pen, int lineType, double width, double length) override;
  // Writes "SP<pen>;" and the line type only when pen or line type change.
  void SelectPen(int pen, int lineType, double width, double length) override;
  // The first page of the range starts with the initialisation and the pen.
  void BeginFirstPage(int width, int height, int pen) override;
  // The last page of the range ends with a pen-up move and pen 0.
  void EndPage() override;
  void BeginNextPage(int width, int height, int pen) override;
  void SeparatePages() override;
  void MoveTo(int x, int y) override;
  void DrawTo(int x, int y) override;
  double UnitsPerMm() const override { return 40.0; }

  int m_nOffsetX = 0;  // added to every x written
  int m_nEndX = 0;     // x of the final pen-up move
  int m_bPenDown = 0;  // 1 while a "PD" sequence is open

 private:
  void SelectTool(int pen);
  // Ends an open "PD" sequence.
  void ClosePenDown();
  // HPGL is plain ASCII, so its ANSI form is the text itself.
  void Write(std::string_view command);
};

}  // namespace kuv
