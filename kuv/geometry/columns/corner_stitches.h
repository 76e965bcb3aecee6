// Stitches of a sharp corner of the centre-path satin column, sewn as a pointed tip. The outer side follows the
// corner piece's own rails (vecRail1 into the tip, vecRail2 out of it); on the inner side two guide curves run from
// the inner crossing ptA to the tip, and the stitch pairs fan between the sides. The piece's bInnerIsSide1 tells
// which side is inner; its lead rails (stretches merged in front of the corner) and trail rails (merged behind it)
// are sewn together with the corner.
//
// Every routine appends pairs and clears nothing: entry i of a first list and entry i of its second list are the
// two ends of one stitch, and where a stitch sequence is filled the side-1 point of each pair comes first.
// halfWidth is half the column width and s the stitch spacing, both in design units.
#pragma once

#include <vector>

#include "kuv/geometry/columns/column_ribs.h"
#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Where the tip of a corner lies: on the segment from ptB towards ptCorner, halfWidth from ptB, or at the midpoint
// of the two when they lie less than 2.1 halfWidth apart.
tagsu_dPOINT CornerTipPoint(const tagColumnPiece& corner, double halfWidth);

// Appends the stitch pairs of a sharp corner piece inside the column, from the start of its lead rails to the end of
// its trail rails, to the needle-order `sequence` (side 1 first in every pair). A piece with an empty rail is a fan
// from ptA over vecRail1 when vecRail1 has more than 10 points and vecRail2 is empty, and adds nothing otherwise;
// so does a piece whose ptA and ptB lie less than 1.0 apart.
void StitchCornerPiece(double halfWidth, double s, std::vector<tagsu_dPOINT>& sequence, const tagColumnPiece& corner);

// The corner at which a closed column meets itself, with a straight tip guide. The half out of the tip (with the
// trail rails) goes to the start lists, ordered from the far end towards the tip: the column begins with the pairs
// (start1[k], start2[k]) from the last k down to 0. The half into the tip goes to the end lists in sewing order: the
// column ends with (end1[k], end2[k]) for k upwards. Lists numbered 1 receive the side-1 points. A piece with an
// empty rail gives only a fan to the end lists (as in StitchCornerPiece, with at least 11 points on vecRail1).
void StitchClosingCorner(const tagColumnPiece& corner, double s, double halfWidth, std::vector<tagsu_dPOINT>& start1,
                         std::vector<tagsu_dPOINT>& start2, std::vector<tagsu_dPOINT>& end1,
                         std::vector<tagsu_dPOINT>& end2);

// The fan matching of a corner tip; not the stitch-end rail pairing of kuv::PairRailPoints in stitch_end_rails.h.
namespace cornerfan {

// Matches points spaced a little over 0.9 s along the longer of two rails (resampled every 0.01) with the points at
// the same share of the other rail (resampled to about as many points, or its first point alone when it is shorter
// than 0.1). `toB` receives the matched points of rail B and `toA` those of rail A, equally many. Empty rails add
// nothing.
void ResampleRailPair(const std::vector<tagsu_dPOINT>& railA, const std::vector<tagsu_dPOINT>& railB, double s,
                      std::vector<tagsu_dPOINT>& toB, std::vector<tagsu_dPOINT>& toA);

// Picks points of the long rail each more than 0.9 s from the last one picked (starting from its first point),
// spreads what is left behind the last pick over the picks so that the last one is the rail's end, or respaces
// them evenly when a long tail is left behind few picks; each pick at index x goes to `outLong` and the short
// rail's point at index int(x * count(short) / count(long)) to `outShort`. Nothing when no point is picked or a
// rail is empty.
void PairRailPoints(double s, const std::vector<tagsu_dPOINT>& longRail, const std::vector<tagsu_dPOINT>& shortRail,
                    std::vector<tagsu_dPOINT>& outLong, std::vector<tagsu_dPOINT>& outShort);

}  // namespace cornerfan
}  // namespace kuv
