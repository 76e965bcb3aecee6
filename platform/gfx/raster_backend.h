// The raster backend behind RasterDC and memory DCs (internal to the gfx module).
#pragma once

#include <memory>

#include "platform/gfx/dc_backend.h"
#include "platform/gfx/raster_span.h"

namespace plat {

class RasterBackend final : public DcBackend {
 public:
  // A window-like device over `target` (owned when `owned` is set).
  RasterBackend(Surface* target, std::unique_ptr<Surface> owned, int dpiX, int dpiY);
  // A memory device: paints into whatever bitmap is selected.
  RasterBackend(int dpiX, int dpiY);

  DeviceInfo Device() const override;
  Surface* Target() override;
  bool IsMemory() const override { return m_memory; }
  void BitmapSelected(const std::shared_ptr<BitmapHandle>& bitmap) override { m_bitmap = bitmap; }

  void Stroke(const DcState& s, const StrokeFigures& figures) override;
  void FillPolygons(const DcState& s, const POINT* pts, const int* counts, int polygons, int fillMode) override;
  void Shape(const DcState& s, const ShapeCall& shape) override;
  void FillRects(const DcState& s, const std::vector<RECT>& rects, const BrushHandle& brush, int rop2) override;
  COLORREF SetPixel(const DcState& s, POINT p, COLORREF color) override;
  COLORREF GetPixel(const DcState& s, POINT p) override;
  void Blit(const DcState& s, const BlitCall& blit) override;  // raster_blit.cpp
  void Text(const DcState& s, const TextCall& text) override;  // raster_text.cpp

  // The clip of the current state as bands, limited to the surface (cached by clip serial and surface).
  const raster::ClipBands& Clip(const DcState& s);
  // What a brush paints with under the state's colours and brush origin.
  static raster::PaintSource BrushSource(const DcState& s, const BrushHandle& brush);
  bool TargetIsMono() const { return m_memory && m_bitmap && m_bitmap->bitsPixel == 1; }

 private:
  void StrokeWide(const DcState& s, const StrokeFigures& figures, raster::SpanPainter& painter);

  Surface* m_target = nullptr;
  std::unique_ptr<Surface> m_owned;
  bool m_memory = false;
  std::shared_ptr<BitmapHandle> m_bitmap;
  int m_dpiX = 96, m_dpiY = 96;

  raster::ClipBands m_clip;
  std::uint64_t m_clipSerial = ~std::uint64_t(0);
  const Surface* m_clipSurface = nullptr;
  int m_clipW = -1, m_clipH = -1;
};

}  // namespace plat
