// Object-kind codes: the code each drawing object keeps in the kind field of its head.
#pragma once

class CObject;

namespace plintor {

using OBJECT_KIND = int;

constexpr OBJECT_KIND OBJKIND_NONE = -1;
constexpr OBJECT_KIND OBJKIND_POINT = 2;
constexpr OBJECT_KIND OBJKIND_CURVE = 4;
constexpr OBJECT_KIND OBJKIND_EDIT_CURVE = 5;
constexpr OBJECT_KIND OBJKIND_RECTANGLE = 6;
constexpr OBJECT_KIND OBJKIND_POLYGON = 8;
constexpr OBJECT_KIND OBJKIND_SPIRAL = 9;
constexpr OBJECT_KIND OBJKIND_POLYLINE = 11;
constexpr OBJECT_KIND OBJKIND_SPLINE = 12;
constexpr OBJECT_KIND OBJKIND_BEZIER = 13;
constexpr OBJECT_KIND OBJKIND_ARC = 14;
constexpr OBJECT_KIND OBJKIND_CIRCLE = 15;
constexpr OBJECT_KIND OBJKIND_ALTER_CURVE = 19;
constexpr OBJECT_KIND OBJKIND_TRAPEZIA = 20;
constexpr OBJECT_KIND OBJKIND_GROUP = 10000;

// The object's kind code; -1 for no object or a class that is not listed.
OBJECT_KIND GetObjectKind(const CObject* object);

}  // namespace plintor
