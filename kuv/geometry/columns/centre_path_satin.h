// The satin column laid along a centre path: the path becomes rib chains, the chains become plain and corner pieces,
// the pieces are grouped into stitchable stretches and sewn as a zigzag whose stitches cross the column at a fixed
// spacing. Sharp turns become pointed corners; a path that closes on itself becomes a closed ring.
//
// Needle points are returned in sewing order: positions 0, 2, 4 ... lie on side 1 of the column and positions
// 1, 3, 5 ... on side 2 (sides as for ribs in column_ribs.h). Lengths are design units (0.1 mm).
#pragma once

#include <vector>

#include "kuv/geometry/columns/column_ribs.h"
#include "kuv/geometry/columns/column_vectors.h"
#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// The centre-path switch of a satin object's parameters.
struct tagCentrePathSettings {
  BYTE bEnabled = 0;        // tested by the caller, not here
  double dCornerAngle = 0;  // corner angle limit in degrees: corners of this angle or sharper get a pointed tip
};

// Empties `out` and fills it with the needle points of a satin column `width` millimetres wide along `path` (a
// control-point path whose kind bytes mark its curves). Degenerate input (fewer than two distinct points, chains
// that are all pruned away, stitch rails of unequal length) leaves `out` empty.
void GenerateCentrePathSatin(const tagCentrePathSettings& settings, const DesignPointList& path, double width,
                             DesignPointList& out);

// Sets `startFlag` to 1 when the column closes on itself (the last piece has bClosingJoin set) and the rail point
// nearest `start` lies on a piece other than the last; otherwise leaves it alone. Both rails of every piece are
// searched in order from the first point of the first piece's rail 1, and only a strictly nearer point moves the
// choice; a first piece with an empty rail 1 counts as the nearest.
void FindStartPiece(const ColumnPieceList& pieces, BYTE& startFlag, const tagsu_dPOINT& start);

// When the first two pieces are plain, the first has at least 3 points on each rail and one of its rails ends less
// than 1.0 from where it starts, the second piece's rails are appended to the first's and the second is removed.
void MergeDegenerateFirstPiece(ColumnPieceList& pieces);

// The stages of GenerateCentrePathSatin, for callers that hold a stage's input already.
namespace centrepath {

// Stitch spacing and the density factor of plain stretches.
inline constexpr double kStitchSpacing = 4.0;
inline constexpr double kPlainDensity = 5.0;

// The path without near-duplicate points, split into pieces, every curve piece replaced by its polyline (flatness
// 0.0001). A curve piece is flattened one four-point Bezier group after the other; the two points left over behind
// the last group (or a three-point piece) follow as an arc through the three points, a single one as a straight
// step. Every piece keeps its exact first and last points, so neighbouring pieces still share their joints.
void SplitCentrePath(const DesignPointList& path, std::vector<railgeom::tagPathPiece>& pieces);

// Collects the column pieces into the stretches that are sewn one by one: small plain pieces and corners rounded
// off (above the limit) are held back and merged into the piece that closes the stretch; a sharp corner takes the
// stretches before and behind it as its lead and trail rails. `grouped` is appended to.
void GroupColumnPieces(const ColumnPieceList& pieces, double cornerAngleLimit, ColumnPieceList& grouped);

// Appends the stitch pairs of the grouped pieces to `sequence`, side 1 first: sharp corners as pointed tips, the
// other pieces by the satin walker with the chord pairing as fallback. A sharp closing corner at the end is left out
// when `startFlag` is 0 (it is sewn apart, at both ends of the column). The walker may densify the pieces' rails.
void StitchGroupedPieces(ColumnPieceList& pieces, double cornerAngleLimit, BYTE startFlag, double halfWidth,
                         std::vector<tagsu_dPOINT>& sequence);

// The fallback pairing of a plain piece: points along the longer rail matched with points on the chord of the
// other. Rail-1 points always go to `out1` and rail-2 points to `out2`, whichever rail is walked.
void PairRailsAlongChord(const railgeom::DesignPointVector& rail1, const railgeom::DesignPointVector& rail2, double s,
                         railgeom::DesignPointVector& out1, railgeom::DesignPointVector& out2);

// Everything after the pieces are built: the first pair, grouping, stitching, rail corrections, the closing corner
// and the closing of a ring. `pieces` are the column pieces as built, `start` the first point of the path; the
// stitch sequence is appended to `sequence`, or nothing when the rails come out unequal.
void StitchColumnPieces(const ColumnPieceList& pieces, double cornerAngleLimit, double halfWidth,
                        const tagsu_dPOINT& start, std::vector<tagsu_dPOINT>& sequence);

// Splits the stitch sequence into rail A (even positions) and rail B (odd positions). False, with both rails empty,
// when the sequence holds an odd number of points: its pairs cannot be trusted.
bool SplitStitchRails(const std::vector<tagsu_dPOINT>& sequence, ColumnRail& railA, ColumnRail& railB);

}  // namespace centrepath
}  // namespace kuv
