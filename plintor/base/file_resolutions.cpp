#include "plintor/base/file_resolutions.h"

#include "platform/base/string_collections.h"
#include "plintor/base/filetypes.h"
#include "plintor/base/tolerance.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr const char16_t* kThousandthMM = u"1/1000 mm";
constexpr const char16_t* kTenthMM = u"0.1 mm";
constexpr const char16_t* kHundredthMM = u"0.01 mm";
constexpr const char16_t* kSixthMM = u"1/6 mm";
constexpr const char16_t* kThousandthInch = u"1/1000 inch";
constexpr const char16_t* kFourHundredthsMM = u"0.04 mm";

// Kinds with one resolution, and their text and step.
struct Resolution {
  const char16_t* text;
  double step;
};

bool HasSingleResolution(int type, Resolution& resolution) {
  switch (type) {
    case FT_NC:
    case FT_QLT: resolution = {kThousandthMM, 0.001}; return true;
    case FT_QUILT_DAT:
    case FT_PAT:
    case FT_SAS:
    case FT_DP:
    case FT_MST:
    case FT_MST_DAT:
    case FT_ZSS: resolution = {kTenthMM, 0.1}; return true;
    case FT_HFD: resolution = {kHundredthMM, 0.01}; return true;
    case FT_F1:
    case FT_SCHIFFLI_DAT:
    case FT_CAP:
    case FT_MIC:
    case FT_MIG:
    case FT_WEMS_DAT:
    case FT_PLS: resolution = {kSixthMM, 1.0 / 6.0}; return true;
    default:
      if (type >= FT_DST && type <= FT_E00) {
        resolution = {kTenthMM, 0.1};
        return true;
      }
      return false;
  }
}

double ThousandthInch() { return GetUnitRatio(UNIT_INCH, UNIT_MM) * 0.001; }

}  // namespace

void AddFileResolutionTexts(int type, CStringArray& texts) {
  Resolution resolution;
  if (HasSingleResolution(type, resolution)) {
    texts.Add(resolution.text);
  } else if (type == FT_QUI) {
    texts.Add(kThousandthInch);
    texts.Add(kFourHundredthsMM);
    texts.Add(kTenthMM);
  }
}

CString GetFileResolutionText(int type, double step) {
  Resolution resolution;
  if (HasSingleResolution(type, resolution)) return resolution.text;
  if (type != FT_QUI) return CString();
  if (step == 0.1) return kTenthMM;
  if (step == 0.04) return kFourHundredthsMM;
  return kThousandthInch;
}

double GetFileResolution(int type, const CString& text) {
  Resolution resolution;
  if (HasSingleResolution(type, resolution)) return resolution.step;
  if (type != FT_QUI) return -1.0;
  if (text == kTenthMM) return 0.1;
  if (text == kFourHundredthsMM) return 0.04;
  return ThousandthInch();
}

int ToFileUnits(int internal, double step) {
  if (IsNearZero(step)) return internal;
  return RoundToInt(internal * g_dInternalUnitMM / step);
}

double ToFileUnitsDouble(double internal, double step) {
  if (IsNearZero(step)) return internal;
  return internal * g_dInternalUnitMM / step;
}

POINT ToFileUnitsPoint(int x, int y, double step) { return POINT{ToFileUnits(x, step), ToFileUnits(y, step)}; }

int FromFileUnits(int steps, double step) {
  if (IsNearZero(step)) return steps;
  return RoundToInt(step * steps / g_dInternalUnitMM);
}

double FromFileUnitsDouble(double steps, double step) {
  if (IsNearZero(step)) return steps;
  return step * steps / g_dInternalUnitMM;
}

POINT FromFileUnitsPoint(int x, int y, double step) { return POINT{FromFileUnits(x, step), FromFileUnits(y, step)}; }

}  // namespace plintor
