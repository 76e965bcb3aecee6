// systemPara.opt: the display and editing options of a document and the process-wide settings kept beside them.
// One listing of the keys serves both directions.
#include <cmath>

#include "kuv/resources/option_files.h"
#include "kuv/resources/options.h"
#include "kuv/resources/shared_lock.h"

namespace kuv {
namespace {

constexpr const char16_t* kObject = u"Object";
constexpr const char16_t* kGrid = u"GridSize";

class OptionReader {
 public:
  explicit OptionReader(const CString& path) : m_path(path) {}

  // r, g and b each give their low 8 bits.
  void Color(const char16_t* section, COLORREF& color) const {
    color = COLORREF(Low8(section, u"r") | Low8(section, u"g") << 8 | Low8(section, u"b") << 16);
  }
  void Number(const char16_t* section, const char16_t* key, INT& value) const { value = Int(section, key); }
  void Number(const char16_t* section, const char16_t* key, BYTE& value) const { value = BYTE(Low8(section, key)); }
  void Number(const char16_t* section, const char16_t* key, double& value) const {
    value = ReadProfileDouble(section, key, m_path);
  }
  void LowByte(const char16_t* section, const char16_t* key, INT& value) const { value = Low8(section, key); }
  // On only for a stored 1.
  template <class T>
  void Flag(const char16_t* section, const char16_t* key, T& value) const {
    value = T(Int(section, key) == 1 ? 1 : 0);
  }
  // On only for a stored 0.
  template <class T>
  void Inverted(const char16_t* section, const char16_t* key, T& value) const {
    value = T(Int(section, key) == 0 ? 1 : 0);
  }
  void ObjectByte(const char16_t* key, const char16_t* defaultText, BYTE& value) const {
    value = BYTE(ReadObjectProfileInt(key, m_path, defaultText) & 0xFF);
  }

  int Int(const char16_t* section, const char16_t* key) const { return ReadProfileInt(section, key, m_path); }

 private:
  int Low8(const char16_t* section, const char16_t* key) const { return Int(section, key) & 0xFF; }

  CString m_path;
};

class OptionWriter {
 public:
  explicit OptionWriter(const CString& path) : m_path(path) {}

  void Color(const char16_t* section, const COLORREF& color) const {
    Int(section, u"r", color & 0xFF);
    Int(section, u"g", (color >> 8) & 0xFF);
    Int(section, u"b", (color >> 16) & 0xFF);
  }
  void Number(const char16_t* section, const char16_t* key, const INT& value) const { Int(section, key, value); }
  void Number(const char16_t* section, const char16_t* key, const BYTE& value) const { Int(section, key, value); }
  void Number(const char16_t* section, const char16_t* key, const double& value) const {
    WriteProfileDouble(section, key, m_path, value);
  }
  void LowByte(const char16_t* section, const char16_t* key, const INT& value) const { Int(section, key, value); }
  template <class T>
  void Flag(const char16_t* section, const char16_t* key, const T& value) const {
    Int(section, key, value != 0 ? 1 : 0);
  }
  template <class T>
  void Inverted(const char16_t* section, const char16_t* key, const T& value) const {
    Int(section, key, value != 0 ? 0 : 1);
  }
  void ObjectByte(const char16_t* key, const char16_t*, const BYTE& value) const { Int(kObject, key, value); }

  void Int(const char16_t* section, const char16_t* key, int value) const {
    WriteProfileInt(section, key, m_path, value);
  }

 private:
  CString m_path;
};

// The keys that read and write the same way; Options is the record, const when saving.
template <class Io, class Options>
void ExchangeCommonKeys(const Io& io, Options& o) {
  io.Color(u"clrBKColor", o.m_clrBackground);
  io.Color(u"clrEntityColor", o.m_clrOutline);
  io.Color(u"clrSelectColor", o.m_clrSelectedOutline);
  io.Color(u"clrQuadColor", o.m_clrControlPoint);
  io.Color(u"clrQuadSelColor", o.m_clrSelectedControlPoint);
  io.Color(u"clrQuadBrushColor", o.m_clrControlPointFill);
  io.Color(u"clrQuadSelBrushColor", o.m_clrSelectedControlPointFill);
  io.Number(u"StitchPosForm", u"Form", o.m_nNeedlePointForm);
  io.Number(u"UNIT", u"iUnit", o.m_nUnit);
  io.Number(u"PixelRatio", u"dRatio", o.m_dResolution);
  io.Flag(kObject, u"SwapLeftOrRightButtons", o.m_bSwapButtons);
  io.Flag(kObject, u"SnapToGrid", o.m_bSnapToGrid);
  io.Flag(kObject, u"SnapToInflexion", o.m_bSnapToCorners);
  io.Number(kObject, u"Pixel", o.m_nPixelDistance);
  io.Flag(kObject, u"Beep", o.m_bBeep);
  io.Flag(kObject, u"ControlPoint", o.m_bControlPoints);
  io.Number(kGrid, u"OffsetH", o.m_dNudgeH);
  io.Number(kGrid, u"OffsetV", o.m_dNudgeV);
  io.Number(kGrid, u"CopyOffsetH", o.m_dCopyOffsetH);
  io.Number(kGrid, u"CopyOffsetV", o.m_dCopyOffsetV);
  io.Number(kGrid, u"CopyNumX", o.m_nCopyCountX);
  io.Number(kGrid, u"CopyNumY", o.m_nCopyCountY);
  io.Inverted(kObject, u"MouseCenter", o.m_bCentredScrolling);
  io.Flag(kObject, u"bObjNewColor", o.m_bNewObjectColor);
  io.Number(kObject, u"ObjNewColor", o.m_nNewObjectColor);
  io.Flag(kObject, u"ZhenDelete2", o.m_bStitchDelete2);
  io.Flag(kObject, u"LinkInLine", o.m_bSnapToLines);
  io.Flag(kObject, u"ZhenPoint", o.m_bSnapToStitchPoints);
  io.Flag(kObject, u"ZhenPointColor", o.m_bStitchPointsInThreadColor);
  io.Number(kObject, u"ZhenPointSize", o.m_byStitchPointSize);
  io.Flag(kObject, u"RulerNumLen", o.m_bRulerHighPrecision);
  io.Flag(kObject, u"RulerOffset", o.m_bRulerOffsets);
  io.LowByte(kObject, u"AngleShow", o.m_nRulerAngle);
  io.Flag(kObject, u"GuoLvLine", o.m_bFilterShortLines);
  io.Flag(kObject, u"CopyPaseDo", o.m_bCopyPaste);
  io.Flag(kObject, u"QuLineBigShow", o.m_bLargeCurvePoints);
  io.Inverted(kObject, u"ObjectInOk", o.m_bWheelEndsInput);
  io.Flag(u"JumStitch", u"i", o.m_bJumpShortLines);
  io.Flag(u"GuoLvStitch", u"i", o.m_bFilterEmptyPoints);
  io.Flag(u"StitchMake", u"i", o.m_bReshapeStitches);
  io.Flag(kObject, u"CrossPoint", o.m_bSnapToIntersections);
  io.Flag(kObject, u"PinJunPoint", o.m_bSnapToDivisions);
  io.Number(kObject, u"PinJunNum", o.m_nDivisionCount);
  io.Flag(kObject, u"StitchInOut", o.m_bStitchEntryExit);
  io.Number(kObject, u"RulerColorShow", o.m_nRulerColorInUse);
  io.Number(kObject, u"RulerColor", o.m_nRulerColor);
  io.Number(kObject, u"RulerColor2", o.m_nRulerColor2);
  io.Inverted(kObject, u"Paste", o.m_bPasteCtrlV);
  io.Number(kGrid, u"dx", o.m_dGridX);
  io.Number(kGrid, u"dy", o.m_dGridY);
  io.Flag(u"ShowFunc", u"i", o.m_bShowFunc);
  io.Flag(u"ShowPosForm", u"i", o.m_bShowPosForm);
  io.Flag(u"ShowLink", u"i", o.m_bShowLink);
  io.Flag(u"ShowStitch", u"i", o.m_bShowStitch);
  io.Flag(u"ShowGrid", u"i", o.m_bShowGrid);
  io.Flag(u"ShowRuler", u"i", o.m_bShowRuler);
  io.Flag(u"ShowImage", u"i", o.m_bShowImage);
  io.Flag(u"ShowCrossCursor", u"i", o.m_bShowCrossCursor);
  io.Flag(u"ShowStartEnd", u"i", o.m_bShowStartEnd);
}

// The process-wide settings kept in the same file; the values are brought into range after loading.
template <class Io>
void ExchangeProgramSettings(const Io& io) {
  io.ObjectByte(u"HandInPutUse", u"1", g_byHandInputUse);
  io.ObjectByte(u"HandInPut", u"5", g_byHandInput);
  io.Inverted(kObject, u"Parmsave", g_bUseProgramParmDefaults);
  io.Inverted(kObject, u"FontSet", g_nFontSet);
  io.Number(kObject, u"Stitch3D1", g_n3DThreadWidthMode);
  io.Number(kObject, u"Stitch3D2", g_n3DContrast);
  io.Number(kObject, u"Stitch3D3", g_n3DBrightness);
  io.Number(kObject, u"Stitch3D4", g_d3DLightAngle);
  io.Number(kObject, u"Stitch3D5", g_d3DThreadWidth);
}

template <class T>
T Clamp(T value, T low, T high) {
  return value < low ? low : (value > high ? high : value);
}

void BringRealisticSettingsIntoRange() {
  g_n3DContrast = Clamp(g_n3DContrast, -10, 10);
  g_n3DBrightness = Clamp(g_n3DBrightness, -10, 10);
  if (g_d3DLightAngle < 0) g_d3DLightAngle = 0;
  // Whole turns come off; exactly 360 stays.
  if (g_d3DLightAngle > 360) g_d3DLightAngle = std::fmod(g_d3DLightAngle, 360.0);
  g_d3DThreadWidth = Clamp(g_d3DThreadWidth, 1.0, 3.0);
}

}  // namespace

void SetDefaultDisplayOptions(tagDisplayOptions& o) {
  o.m_clrBackground = RGB(192, 192, 192);
  o.m_clrOutline = RGB(0, 0, 0);
  o.m_clrSelectedOutline = RGB(255, 255, 255);
  o.m_clrControlPoint = RGB(10, 10, 10);
  o.m_clrSelectedControlPoint = RGB(255, 255, 255);
  o.m_clrControlPointFill = RGB(0, 128, 0);
  o.m_clrSelectedControlPointFill = RGB(255, 255, 255);
  o.m_nNeedlePointForm = 1;
  o.m_nUnit = 0;
  o.m_dResolution = 96.0;
  o.m_nSaveMinutes = 10;
  o.m_bSwapButtons = o.m_bSnapToGrid = o.m_bSnapToCorners = 0;
  o.m_nPixelDistance = 18;
  o.m_bBeep = 0;
  o.m_bControlPoints = 0;
  o.m_dNudgeH = o.m_dNudgeV = o.m_dCopyOffsetH = o.m_dCopyOffsetV = 0.1;
  o.m_nCopyCountX = o.m_nCopyCountY = 1;
  o.m_bCentredScrolling = 1;
  o.m_bNewObjectColor = 0;
  o.m_nNewObjectColor = INT(RGB(255, 0, 0));
  o.m_bStitchDelete2 = 1;
  o.m_bSnapToLines = o.m_bSnapToStitchPoints = o.m_bStitchPointsInThreadColor = 0;
  o.m_byStitchPointSize = 0;
  o.m_bRulerHighPrecision = o.m_bRulerOffsets = 0;
  o.m_nRulerAngle = 0;
  o.m_bFilterShortLines = 1;
  o.m_bCopyPaste = 0;
  o.m_bPrecisionMove = 1;
  o.m_bLargeCurvePoints = 0;
  o.m_bWheelEndsInput = 1;
  o.m_bJumpShortLines = o.m_bFilterEmptyPoints = o.m_bReshapeStitches = 0;
  o.m_bSnapToIntersections = o.m_bSnapToDivisions = 0;
  o.m_nDivisionCount = 2;
  o.m_bStitchEntryExit = 0;
  o.m_nRulerColorInUse = 0;
  o.m_nRulerColor = o.m_nRulerColor2 = 0;
  o.m_bPasteCtrlV = 0;
  o.m_byPasteMode = 3;
  o.m_dGridX = o.m_dGridY = 10.0;
  o.m_bShowFunc = o.m_bShowPosForm = o.m_bShowLink = o.m_bShowStitch = o.m_bShowVector = 1;
  o.m_bShowGrid = o.m_bShowRuler = o.m_bShowImage = o.m_bShowCrossCursor = o.m_bShowStartEnd = 1;
}

int LoadDisplayOptions(tagDisplayOptions& o) {
  const CString path = OptionFilePath(kDisplayOptionFile);
  if (!CanOpenForReading(path)) return -1;
  const OptionReader in(path);
  ExchangeCommonKeys(in, o);
  o.m_nSaveMinutes = in.Int(u"FenZhong", u"nFenZhong");
  if (o.m_nSaveMinutes == 0) o.m_nSaveMinutes = 10;
  o.m_bPrecisionMove = in.Int(kObject, u"MoveValueDo") != 1 ? 1 : 0;
  o.m_byPasteMode = in.Int(kObject, u"PasteFlag_Type") == 1 ? BYTE(in.Int(kObject, u"PasteFlag") & 0xFF) : 3;
  in.Flag(u"ShowVector", u"i", o.m_bShowVector);
  ExchangeProgramSettings(in);
  BringRealisticSettingsIntoRange();
  return 0;
}

int SaveDisplayOptions(const tagDisplayOptions& o) {
  const CString path = OptionFilePath(kDisplayOptionFile);
  if (!CanOpenForReading(path)) return -1;
  const OptionWriter out(path);
  ExchangeCommonKeys(out, o);
  out.Int(u"FenZhong", u"nFenZhong", o.m_nSaveMinutes);
  out.Int(kObject, u"MoveValueDo", o.m_bPrecisionMove == 0 ? 1 : 0);
  out.Int(kObject, u"PasteFlag_Type", 1);
  out.Int(kObject, u"PasteFlag", o.m_byPasteMode);
  out.Int(u"ShowVector", u"i", 1);  // outlines come back on at every load
  ExchangeProgramSettings(out);
  return 0;
}

}  // namespace kuv
