#include "platform/gfx/recording_dc.h"

namespace plat {

class RecordingBackend final : public DcBackend {
 public:
  RecordingBackend(int width, int height, int dpi) {
    m_device.width = width;
    m_device.height = height;
    m_device.dpiX = dpi;
    m_device.dpiY = dpi;
  }
  DeviceInfo Device() const override { return m_device; }
  bool WantsCalls() const override { return true; }

  void OnCall(const DcCall& call, const DcState& s) override {
    DrawRecord r;
    r.op.assign(call.op);
    r.logical = call.logical;
    r.device = call.device;
    r.counts = call.counts;
    r.values = call.values;
    r.text = call.text;
    const PenHandle& pen = s.Pen();
    r.penStyle = pen.style;
    r.penWidth = pen.width;
    r.penDeviceWidth = s.PenDeviceWidth();
    r.penColor = s.PenColor();
    const BrushHandle& brush = s.Brush();
    r.brushStyle = brush.style;
    r.brushColor = s.BrushColor(brush);
    r.brushHatch = brush.hatch;
    r.rop2 = s.rop2;
    r.textColor = s.textColor;
    r.bkColor = s.bkColor;
    r.bkMode = s.bkMode;
    r.polyFillMode = s.polyFillMode;
    const LOGFONTW& lf = s.Font();
    for (int i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i) r.fontFace += lf.lfFaceName[i];
    r.fontHeight = lf.lfHeight;
    r.inPath = s.pathState == PathState::kOpen;
    records.push_back(std::move(r));
  }

  std::vector<DrawRecord> records;

 private:
  DeviceInfo m_device;
};

RecordingDC::RecordingDC(int width, int height, int dpi) {
  auto backend = std::make_unique<RecordingBackend>(width, height, dpi);
  m_recorder = backend.get();
  SetBackend(std::move(backend));
}

RecordingBackend* RecordingDC::Recorder() const {
  return Backend() == static_cast<DcBackend*>(m_recorder) ? m_recorder : nullptr;
}

const std::vector<DrawRecord>& RecordingDC::Records() const {
  static const std::vector<DrawRecord> kNone;
  const RecordingBackend* r = Recorder();
  return r ? r->records : kNone;
}

void RecordingDC::ClearRecords() {
  if (RecordingBackend* r = Recorder()) r->records.clear();
}

int RecordingDC::Count(std::string_view op) const {
  int n = 0;
  for (const DrawRecord& r : Records()) n += r.op == op;
  return n;
}

std::vector<const DrawRecord*> RecordingDC::Find(std::string_view op) const {
  std::vector<const DrawRecord*> out;
  for (const DrawRecord& r : Records())
    if (r.op == op) out.push_back(&r);
  return out;
}

std::vector<POINT> RecordingDC::DevicePoints(std::string_view op) const {
  std::vector<POINT> out;
  for (const DrawRecord& r : Records())
    if (r.op == op) out.insert(out.end(), r.device.begin(), r.device.end());
  return out;
}

const DrawRecord* RecordingDC::Last(std::string_view op) const {
  const auto& recs = Records();
  for (auto it = recs.rbegin(); it != recs.rend(); ++it)
    if (op.empty() || it->op == op) return &*it;
  return nullptr;
}

}  // namespace plat
