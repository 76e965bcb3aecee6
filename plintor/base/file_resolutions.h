// Machine files store coordinates as whole steps of a fixed length, their resolution. The resolutions each output
// file kind offers, and lengths converted between internal units and steps.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"

class CStringArray;

namespace plintor {

// Appends the resolution texts the kind offers ("0.1 mm" ...); nothing for a kind without resolutions.
void AddFileResolutionTexts(int type, CStringArray& texts);
// The text of the kind's step; empty for a kind without resolutions.
CString GetFileResolutionText(int type, double step);
// The step length in mm of the kind's text; -1 for a kind without resolutions.
double GetFileResolution(int type, const CString& text);

// Internal units to steps of `step` mm and back. A step of (near) zero leaves the value as it is.
int ToFileUnits(int internal, double step);
double ToFileUnitsDouble(double internal, double step);
POINT ToFileUnitsPoint(int x, int y, double step);
int FromFileUnits(int steps, double step);
double FromFileUnitsDouble(double steps, double step);
POINT FromFileUnitsPoint(int x, int y, double step);

}  // namespace plintor
