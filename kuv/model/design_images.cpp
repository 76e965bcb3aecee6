#include "kuv/model/design_images.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "kuv/model/colors.h"
#include "kuv/model/content.h"
#include "kuv/model/design_header.h"
#include "kuv/model/design_images_walk.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/drawing/sequin_pictures.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/image_placement.h"
#include "kuv/model/lines/line_stitch_simulation.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/realistic/realistic_stitch.h"
#include "kuv/model/stitch_lists.h"
#include "kuv/operations/sewing_neighbours.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/raster_dc.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

constexpr int kDisplayDpi = 96;  // the display information context the bitmaps are made compatible with
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kTraceGrey = RGB(100, 100, 100);

struct Extent {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

void Widen(Extent& e, double x0, double y0, double x1, double y1) {
  e.minX = std::min(e.minX, x0);
  e.minY = std::min(e.minY, y0);
  e.maxX = std::max(e.maxX, x1);
  e.maxY = std::max(e.maxY, y1);
}

void WidenBySymbols(Extent& e, const tagSTITCH_PT& s, tagMemSurface* pictures, int count, WORD bits) {
  for (int k = 0; k < count; ++k) {
    if ((bits & (1u << k)) == 0) continue;
    const tagMemSurface& p = pictures[k];
    const double x = s.x - p.AnchorX;
    const double y = s.y - p.AnchorY;
    Widen(e, x, y, x + p.Width, y + p.Height);
  }
}

// The box of the stitches with the symbols of their sequins and beads; of the other records those with sub-codes
// other than 0 and 2 are not measured (with `jumpsOut`, only those with sub-codes 1 and 3 are left out).
Extent MeasureStitches(CDesignContent& canvas, const StitchPointList& stitches, bool jumpsOut = false) {
  Extent e;
  POSITION pos = stitches.GetHeadPosition();
  if (pos == nullptr) return e;
  const tagSTITCH_PT& first = stitches.GetNext(pos);
  e = Extent{first.x, first.y, first.x, first.y};
  while (pos != nullptr) {
    const tagSTITCH_PT& s = stitches.GetNext(pos);
    if (s.kind == 2) {
      WidenBySymbols(e, s, canvas.m_aBeadImages[0], CDesignContent::kBeadForms, s.formMask & 0xFF);
    } else if (s.kind == 3) {
      WidenBySymbols(e, s, canvas.m_aSequinImages[0], CDesignContent::kSequinForms, MaskedPictureBits(s.formMask));
    } else if (jumpsOut ? s.subCode != 1 && s.subCode != 3 : s.subCode == 0 || s.subCode == 2) {
      Widen(e, s.x, s.y, s.x, s.y);
    }
  }
  return e;
}

// Puts a value back when the scope ends.
template <class T>
struct Restore {
  T& slot;
  T saved;
  explicit Restore(T& s) : slot(s), saved(s) {}
  ~Restore() { slot = saved; }
};

INT PictureSide(double extent, double scale) { return INT(std::floor(extent * scale)) + 1; }

INT JumpThreshold(const tagDocEditState& state) {
  return state.m_bFlatOrder != 0 ? 1 : ProgramParmDefaultTable().m_nJumpLimit;
}

// The colour of a colour number: the palette entry of that number, else the entry of number 0, else black.
COLORREF PaletteColour(const tagDocEditState& state, INT number) {
  COLORREF colour = kBlack;
  if (!LookupColorByNumber(state, number, colour)) LookupColorByNumber(state, 0, colour);
  return colour;
}

// The first colour number of a walk: a leading colour change's, else the first stitched object's colour.
INT FirstColour(CDesignContent& canvas, const StitchPointList& stitches) {
  const tagSTITCH_PT& first = stitches.GetHead();
  if (first.funcCode == 1) return INT(first.color) - 1;
  INT number = 0;
  FindFirstStitchedObject(canvas.m_pHead, nullptr, &number);
  return canvas.GetColorOfNumber(number);
}

// The sequin and bead pictures are made on first use, before anything measures them.
void EnsureSymbolImages(tagDocEditState& state, CDesignContent& canvas) {
  if (canvas.m_bSequinImagesReady == 0) canvas.RenderSequinImages(&state);
  if (canvas.m_bBeadImagesReady == 0) canvas.RenderBeadImages(&state);
}

// Draws the walk's lines with solid one-pixel pens and its symbols at the resolution, into `dc`, with design
// points mapped from `origin` at `scale` pixels per unit.
class PenSink : public IStitchImageSink {
 public:
  PenSink(tagDocEditState& state, CDC& dc, double originX, double originY, double scale, INT resolution)
      : state_(state), dc_(dc), originX_(originX), originY_(originY), scale_(scale), resolution_(resolution) {}
  ~PenSink() override {
    if (previous_ != nullptr) dc_.SelectObject(previous_);
  }

  POINT Map(const tagSTITCH_PT& s) const {
    return POINT{LONG(std::floor((s.x - originX_) * scale_)), LONG(std::floor((s.y - originY_) * scale_))};
  }

  void Line(const tagSTITCH_PT& from, const tagSTITCH_PT& to, INT toIndex, INT colour) override {
    UsePen(PenColour(colour));
    dc_.MoveTo(Map(from));
    dc_.LineTo(Map(to));
    Drawn(from, to, toIndex);
  }

  void Symbols(const tagSTITCH_PT& s, bool bead) override {
    const POINT at = Map(s);
    const INT word = INT((DWORD(s.formMask) << 16) | s.section);
    CDC* previous = state_.m_pStitchDC;
    state_.m_pStitchDC = &dc_;
    if (bead) {
      PrintNumberedSequinImage(state_, resolution_, 1, at.x, at.y, word);
    } else {
      PrintMaskedSequinImages(state_, resolution_, 1, at.x, at.y, word);
    }
    state_.m_pStitchDC = previous;
  }

 protected:
  virtual COLORREF PenColour(INT colour) { return PaletteColour(state_, colour); }
  CDC& Dc() { return dc_; }
  virtual void Drawn(const tagSTITCH_PT&, const tagSTITCH_PT&, INT) {}

  tagDocEditState& state_;

 private:
  // A new pen only when the colour differs from the last one.
  void UsePen(COLORREF colour) {
    if (pen_ != nullptr && colour == penColour_) return;
    auto pen = std::make_unique<CPen>(PS_SOLID, 1, colour);
    CPen* old = dc_.SelectObject(pen.get());
    if (previous_ == nullptr) previous_ = old;
    pen_ = std::move(pen);
    penColour_ = colour;
  }

  CDC& dc_;
  double originX_, originY_, scale_;
  INT resolution_;
  std::unique_ptr<CPen> pen_;
  COLORREF penColour_ = 0;
  CPen* previous_ = nullptr;
};

// The design's stitches in sewing order with their extent: the list the view prepared for the previews when it is
// ready, else the stitches collected now.
struct DesignStitches {
  DesignStitches(tagDocEditState& state, CDesignContent& canvas)
      : collected(10), prepared(canvas.m_bPreviewListReady != 0), canvas_(canvas) {
    if (prepared) {
      extent = {canvas.m_dPreviewMinX, canvas.m_dPreviewMinY, canvas.m_dPreviewMaxX, canvas.m_dPreviewMaxY};
    } else {
      canvas.CollectStitchesInOrder(canvas.m_pHead, collected, &state, 0);
      extent = MeasureStitches(canvas, collected);
    }
  }
  const StitchPointList& List() const { return prepared ? canvas_.m_PreviewStitches : collected; }

  StitchPointList collected;
  bool prepared;
  Extent extent;

 private:
  CDesignContent& canvas_;
};

// A picture of the stitches at 150 dpi on white, as the preview and the printed pictures start from.
struct Picture150 {
  Extent extent;
  INT width = 1;
  INT height = 1;
  std::unique_ptr<plat::RasterDC> dc;
};

Picture150 MakePicture150(const Extent& extent) {
  Picture150 picture;
  picture.extent = extent;
  picture.width = PictureSide(extent.maxX - extent.minX, kImageScale150);
  picture.height = PictureSide(extent.maxY - extent.minY, kImageScale150);
  picture.dc = std::make_unique<plat::RasterDC>(picture.width, picture.height, kWhite, kDisplayDpi);
  return picture;
}

// The rows of a surface as a bottom-up DIB of 16 bits (5-5-5) per pixel, each row padded to 4 bytes.
std::vector<BYTE> PackRows555(const plat::Surface& surface) {
  const int stride = plat::Dib::StrideFor(surface.Width(), 16);
  std::vector<BYTE> rows(std::size_t(stride) * std::size_t(surface.Height()), 0);
  for (int y = 0; y < surface.Height(); ++y) {
    const std::uint32_t* in = surface.Row(surface.Height() - 1 - y);
    BYTE* out = rows.data() + std::size_t(y) * std::size_t(stride);
    for (int x = 0; x < surface.Width(); ++x) {
      const std::uint32_t p = in[x];  // 0x00RRGGBB
      const WORD v = WORD((((p >> 19) & 0x1F) << 10) | (((p >> 11) & 0x1F) << 5) | ((p >> 3) & 0x1F));
      out[2 * x] = BYTE(v & 0xFF);
      out[2 * x + 1] = BYTE(v >> 8);
    }
  }
  return rows;
}

// A BMP file image: file header, information header, pixel rows.
std::vector<BYTE> BmpFileImage(const BITMAPINFOHEADER& info, const std::vector<BYTE>& rows) {
  std::vector<BYTE> bytes(kBitmapFileHeaderSize + kBitmapInfoHeaderSize + rows.size());
  BITMAPFILEHEADER file;
  file.bfType = kBitmapFileType;
  file.bfSize = DWORD(bytes.size());
  file.bfOffBits = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;
  plat::WriteFileHeader(file, bytes.data());
  plat::WriteInfoHeader(info, bytes.data() + kBitmapFileHeaderSize);
  if (!rows.empty()) std::memcpy(bytes.data() + file.bfOffBits, rows.data(), rows.size());
  return bytes;
}

// Stretches the picture into a white target of the requested size, centred and keeping its proportions.
void FitInto(CDC& target, INT targetW, INT targetH, CDC& source, INT w, INT h) {
  const INT fittedH = INT(static_cast<long long>(targetW) * h / w);
  if (fittedH < targetH) {
    target.StretchBlt(0, (targetH - fittedH) / 2, targetW, fittedH, &source, 0, 0, w, h, SRCCOPY);
  } else {
    const INT fittedW = INT(static_cast<long long>(targetH) * w / h);
    target.StretchBlt((targetW - fittedW) / 2, 0, fittedW, targetH, &source, 0, 0, w, h, SRCCOPY);
  }
}

}  // namespace

void RenderDesignPreview(tagDocEditState& state, CDesignContent& canvas, tagDesignFileHeader& header) {
  EnsureSymbolImages(state, canvas);
  const DesignStitches sewn(state, canvas);
  const StitchPointList& stitches = sewn.List();
  const bool prepared = sewn.prepared;
  const Extent extent = sewn.extent;
  Picture150 picture = MakePicture150(extent);
  INT changes = 0;
  if (!stitches.IsEmpty()) {
    INT colour = 0;
    if (!prepared) colour = FirstColour(canvas, stitches);
    PenSink sink(state, *picture.dc, extent.minX, extent.minY, kImageScale150, 150);
    changes = WalkStitchImage(stitches, colour, JumpThreshold(state), StitchImageRule::kPreview, sink);
  }

  const INT targetW = std::max<INT>(INT(std::floor(header.dWidth)), 0);
  const INT targetH = std::max<INT>(INT(std::floor(header.dHeight)), 0);
  plat::RasterDC fitted(std::max(targetW, 1), std::max(targetH, 1), kWhite, kDisplayDpi);
  if (targetW > 0 && targetH > 0) FitInto(fitted, targetW, targetH, *picture.dc, picture.width, picture.height);

  header.nStitches = INT(stitches.GetCount());
  header.nColorChanges = changes;
  header.dWidth = (extent.maxX - extent.minX) / 10;
  header.dHeight = (extent.maxY - extent.minY) / 10;

  BITMAPINFOHEADER info;
  info.biWidth = targetW;
  info.biHeight = targetH;
  info.biBitCount = 16;
  std::vector<BYTE> rows;
  if (targetW > 0 && targetH > 0) rows = PackRows555(fitted.Pixels());
  const std::vector<BYTE> bytes = BmpFileImage(info, rows);
  header.pPreview = std::make_unique<BYTE[]>(bytes.size());
  std::memcpy(header.pPreview.get(), bytes.data(), bytes.size());
  header.nPreviewBytes = INT(bytes.size());
}

namespace {

// The trace picture's sink: grey until the colour number first changes, then the design colours; every line end
// records its stitch number and every drawn point turns white at the end.
class TraceSink : public PenSink {
 public:
  TraceSink(tagDocEditState& state, CDC& dc, const tagsu_dPOINT& origin, INT width, INT height, INT firstColour,
            std::vector<std::uint32_t>& numbers)
      : PenSink(state, dc, origin.x, origin.y, kImageScale120, 120),
        width_(width),
        height_(height),
        firstColour_(firstColour),
        numbers_(numbers) {}

  std::vector<POINT> drawnPoints;

 protected:
  COLORREF PenColour(INT colour) override {
    if (colour != firstColour_) changed_ = true;
    return changed_ ? PaletteColour(state_, colour) : kTraceGrey;
  }
  void Drawn(const tagSTITCH_PT& from, const tagSTITCH_PT& to, INT toIndex) override {
    const POINT end = Map(to);
    drawnPoints.push_back(Map(from));
    drawnPoints.push_back(end);
    if (end.x >= 0 && end.y >= 0 && end.x < width_ && end.y < height_) {
      numbers_[std::size_t(end.y) * std::size_t(width_) + std::size_t(end.x)] = std::uint32_t(toIndex) + 1;
    }
  }

 private:
  INT width_, height_;
  INT firstColour_;
  bool changed_ = false;
  std::vector<std::uint32_t>& numbers_;
};

}  // namespace

void RenderStitchTraceImage(tagDocEditState& state, tagStitchTraceImage& image, CDesignContent& canvas,
                            const StitchPointList& stitches, const tagsu_dPOINT& minPoint,
                            const tagsu_dPOINT& maxPoint) {
  const INT width = PictureSide(maxPoint.x - minPoint.x, kImageScale120);
  const INT height = PictureSide(maxPoint.y - minPoint.y, kImageScale120);
  plat::RasterDC dc(width, height, kBlack, kDisplayDpi);
  image.StitchNumbers.assign(std::size_t(width) * std::size_t(height), 0);
  if (!stitches.IsEmpty()) {
    const INT colour = FirstColour(canvas, stitches);
    TraceSink sink(state, dc, minPoint, width, height, colour, image.StitchNumbers);
    WalkStitchImage(stitches, colour, JumpThreshold(state), StitchImageRule::kImage, sink);
    for (const POINT& p : sink.drawnPoints) dc.SetPixel(p.x, p.y, kWhite);
  }
  const plat::Dib dib = plat::Dib::FromSurface(dc.Pixels(), 24);
  image.Pixels = dib.Bits();
  image.nBytes = INT(image.Pixels.size());
  image.dWidth = width;
  image.dHeight = height;
}

namespace {

bool PlacePicture(Picture150& picture, tagImagePlacement* settings, CDC& dc, INT x, INT y, INT width, INT height) {
  return PlaceImageInRect(settings, dc, *picture.dc, picture.width, picture.height, x, y, width, height);
}

}  // namespace

bool PrintDesignStitches(tagDocEditState& state, tagImagePlacement* settings, CDesignContent& canvas, CDC& dc,
                         INT x, INT y, INT width, INT height) {
  EnsureSymbolImages(state, canvas);
  StitchPointList stitches(10);
  canvas.CollectStitchesInOrder(canvas.m_pHead, stitches, &state, 0);
  const Extent extent = MeasureStitches(canvas, stitches);
  Picture150 picture = MakePicture150(extent);
  if (!stitches.IsEmpty()) {
    const INT colour = FirstColour(canvas, stitches);
    PenSink sink(state, *picture.dc, extent.minX, extent.minY, kImageScale150, 150);
    WalkStitchImage(stitches, colour, JumpThreshold(state), StitchImageRule::kPreview, sink);
  }
  return PlacePicture(picture, settings, dc, x, y, width, height);
}

namespace {

// The runs of the design's objects with one extent over all of them, so that the runs keep their places.
struct RunsPicture {
  StitchRunArray runs;
  Picture150 picture;
  ~RunsPicture() { FreeStitchRuns(runs); }
};

void CollectRunsPicture(CDesignContent& canvas, tagDocEditState& state, RunsPicture& out) {
  EnsureSymbolImages(state, canvas);
  INT counter = 0;
  canvas.CollectObjectRuns(canvas.m_pHead, out.runs, counter);
  Extent extent;
  bool first = true;
  for (INT_PTR i = 0; i < out.runs.GetSize(); ++i) {
    if (out.runs[i]->Stitches.IsEmpty()) continue;
    const Extent e = MeasureStitches(canvas, out.runs[i]->Stitches);
    if (first) {
      extent = e;
      first = false;
    } else {
      Widen(extent, e.minX, e.minY, e.maxX, e.maxY);
    }
  }
  out.picture = MakePicture150(extent);
}

}  // namespace

bool PrintDesignColourRuns(CDesignContent& canvas, CDC& dc, tagDocEditState& state, INT x, INT y, INT width,
                           INT height, tagImagePlacement* settings) {
  RunsPicture all;
  CollectRunsPicture(canvas, state, all);
  {
    const Extent& e = all.picture.extent;
    PenSink sink(state, *all.picture.dc, e.minX, e.minY, kImageScale150, 150);
    for (INT_PTR i = 0; i < all.runs.GetSize(); ++i) {
      WalkStitchImage(all.runs[i]->Stitches, all.runs[i]->nColor, JumpThreshold(state), StitchImageRule::kPreview,
                      sink);
    }
  }
  return PlacePicture(all.picture, settings, dc, x, y, width, height);
}

bool PrintDesignObjectRuns(CDesignContent& canvas, CDC& dc, tagDocEditState& state, INT x, INT y, INT width,
                           INT height, tagImagePlacement* settings) {
  RunsPicture all;
  CollectRunsPicture(canvas, state, all);
  {
    Restore<BYTE> style(state.m_nRealisticStyle);
    state.m_nRealisticStyle = 2;
    const tagSTITCH_PT origin = StitchPointAt(all.picture.extent.minX, all.picture.extent.minY);
    for (INT_PTR i = 0; i < all.runs.GetSize(); ++i) {
      DrawStitchListPicture(*all.picture.dc, all.runs[i]->Stitches, state, all.runs[i]->nColor, origin,
                            kImageScale150);
    }
  }
  return PlacePicture(all.picture, settings, dc, x, y, width, height);
}

namespace {

// Lines as realistic threads in the colour number's thread colour.
class ThreadSink : public PenSink {
 public:
  using PenSink::PenSink;
  void Line(const tagSTITCH_PT& from, const tagSTITCH_PT& to, INT, INT colour) override {
    DrawRealisticStitchOnDc(Dc(), state_, Map(from), Map(to), colour);
  }
};

// The save-image lines: threads while the realistic view is on, else pens whose colours the state caches.
class ImageSink : public PenSink {
 public:
  using PenSink::PenSink;
  void Line(const tagSTITCH_PT& from, const tagSTITCH_PT& to, INT toIndex, INT colour) override {
    if (state_.m_bRealisticView != 0) {
      DrawRealisticStitchOnDc(Dc(), state_, Map(from), Map(to), colour);
    } else {
      PenSink::Line(from, to, toIndex, colour);
    }
  }

 protected:
  COLORREF PenColour(INT colour) override {
    const COLORREF rgb = PaletteColour(state_, colour);
    state_.m_ThreadColorCache[colour] = rgb;
    return rgb;
  }
};

BITMAPINFOHEADER Info24(INT width, INT height, LONG pelsPerMeter) {
  BITMAPINFOHEADER info;
  info.biWidth = width;
  info.biHeight = height;
  info.biBitCount = 24;
  info.biSizeImage = DWORD(plat::Dib::StrideFor(width, 24)) * DWORD(height);
  info.biXPelsPerMeter = info.biYPelsPerMeter = pelsPerMeter;
  return info;
}


}  // namespace

void WriteDesignBmp(CDesignContent& canvas, CFile& file, tagDocEditState& state) {
  EnsureSymbolImages(state, canvas);
  const DesignStitches sewn(state, canvas);
  const StitchPointList& stitches = sewn.List();
  const Extent extent = sewn.extent;
  const INT width = std::max<INT>(INT(std::floor((extent.maxX - extent.minX + 4) * kImageScale150)), 1);
  const INT height = std::max<INT>(INT(std::floor((extent.maxY - extent.minY + 4) * kImageScale150)), 1);
  plat::RasterDC dc(width, height, kWhite, kDisplayDpi);
  if (!stitches.IsEmpty()) {
    INT colour = 1;
    const tagSTITCH_PT& first = stitches.GetHead();
    CDrawObject* object = nullptr;
    if (first.funcCode == 1) {
      colour = INT(first.color) - 1;
    } else if (FindFirstStitchedObject(canvas.m_pHead, &object, nullptr) && object != nullptr) {
      colour = object->GetColorNumber();
    }
    Restore<double> zoom(state.m_dZoom);
    state.m_dZoom = 96.0 / 254.0;
    ThreadSink sink(state, dc, extent.minX - 1, extent.minY - 1, kImageScale150, 150);
    WalkStitchImage(stitches, colour, JumpThreshold(state), StitchImageRule::kBmpFile, sink);
  }
  plat::Dib dib = plat::Dib::FromSurface(dc.Pixels(), 24);
  const std::vector<BYTE> bytes = BmpFileImage(Info24(width, height, kPelsPerMeter150), dib.Bits());
  CArchive ar(&file, CArchive::store, 4096);
  ar.Write(bytes.data(), UINT(bytes.size()));
  ar.Close();
}

INT RenderDesignImage(tagDesignFileHeader& header, tagDocEditState& state, CDesignContent& canvas,
                      COLORREF background) {
  EnsureSymbolImages(state, canvas);
  StitchPointList stitches(10);
  if (g_bImageSelectedOnly != 0) {
    canvas.CollectSelectedStitches(canvas.m_pHead, stitches);
  } else {
    canvas.CollectVisibleStitches(canvas.m_pHead, stitches);
  }
  if (stitches.GetCount() < 2) return 0;
  const Extent extent = MeasureStitches(canvas, stitches, true);
  const INT width = PictureSide(extent.maxX - extent.minX, kImageScale120);
  const INT height = PictureSide(extent.maxY - extent.minY, kImageScale120);
  if (width < 2 || height < 2) return 0;
  plat::RasterDC dc(width, height, background, kDisplayDpi);
  INT changes = 0;
  {
    Restore<CDC*> current(state.m_pCurDC);
    Restore<CDC*> stitchDc(state.m_pStitchDC);
    state.m_pCurDC = &dc;
    state.m_pStitchDC = &dc;
    INT colour = 0;
    const tagSTITCH_PT& first = stitches.GetHead();
    if (first.funcCode == 1) {
      colour = INT(first.color) - 1;
    } else {
      INT number = 0;
      FindFirstStitchedObject(canvas.m_pHead, nullptr, &number);
      colour = canvas.GetColorOfNumber(number);
    }
    ImageSink sink(state, dc, extent.minX, extent.minY, kImageScale120, 120);
    changes = WalkStitchImage(stitches, colour, JumpThreshold(state), StitchImageRule::kImage, sink);
  }
  plat::Dib dib = plat::Dib::FromSurface(dc.Pixels(), 24);
  const std::vector<BYTE> bytes = BmpFileImage(Info24(width, height, 0), dib.Bits());
  header.pPreview = std::make_unique<BYTE[]>(bytes.size());
  std::memcpy(header.pPreview.get(), bytes.data(), bytes.size());
  header.nPreviewBytes = INT(bytes.size());
  header.nStitches = INT(stitches.GetCount());
  header.nColorChanges = changes;
  header.dWidth = (extent.maxX - extent.minX) / 10;
  header.dHeight = (extent.maxY - extent.minY) / 10;
  return 1;
}

}  // namespace kuv
