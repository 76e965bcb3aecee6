// The stitch recognizer: turns the needle points of one needle run (usually taken from a tape) back into editable
// stitch objects. The points are loaded into a work buffer, a classifier cuts them into typed segments (zigzag
// runs of satin columns, fills, curves, ...) and builders make one object per segment; what is not recognised
// stays machine stitches.
//
// A plain record, one per conversion run on the caller's thread. The work is done in 0.1 mm: loaded coordinates
// are divided by m_dScale when it is above 1. Directions and turns are ints in tenths of a degree (1800 = half a
// turn), computed in radians.
//
// Every array of a stage comes from the free room at the start of the work buffer, used as a scratch block filled
// from both ends. A request that does not fit records exit code 1 (low end) or 2 (high end), formats the overflow
// text and throws plat::EngineAbort; the stage's entry catches it (RunToExit on m_classifyExit or m_buildExit,
// or on a row analysis's own exit) and reports no result. The builders' fit kernel (m_fit) and row analyses work
// in the free middle of the same block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/recognizer/point_fit_kernel.h"
#include "plintor/geometry/recognizer/row_records.h"

template <class TYPE, class ARG_TYPE>
class CList;

namespace plintor {

class CMainFrame;
class CNeedleStitch;
class CStitchPos;
class CTape;

// Bytes of the work buffer per point: the point, its source index and working room.
constexpr int RECOG_BYTES_PER_POINT = 76;
constexpr int RECOG_MIN_CAPACITY = 10;
constexpr int RECOG_MESSAGE_SIZE = 128;

// Exit codes of a stage.
constexpr int RECOG_EXIT_LOW = 1;   // the low end would pass the high end
constexpr int RECOG_EXIT_HIGH = 2;  // the high end would fall below the low end
constexpr int RECOG_EXIT_NO_ROWS = 3;  // a row analysis found fewer than two rows or no row point

// Results of a row analysis.
constexpr int ROWS_FAILED = -1;   // ended by an exit
constexpr int ROWS_CHAINS = 1;    // chains emitted
constexpr int ROWS_PATTERN = 2;   // m_rowPattern holds the row pattern

// m_nOwnMode: the destructor frees the buffer and deletes every object left in the output list.
constexpr int RECOG_OWN_ALL = 3;

// Kind byte of the marker position that ties a made object to its range of loaded points (x first, y last).
constexpr BYTE RECOG_MARKER_KIND = 255;

// Point marks (first flag byte of a loaded point).
constexpr BYTE RECOG_MARK_FILL_CORNER = 98;
constexpr BYTE RECOG_MARK_ROW_RAIL = 66;
constexpr BYTE RECOG_MARK_LINE_BREAK = 99;

// Segment type codes.
constexpr int SEG_ZIGZAG = 1;           // satin column stitched back and forth
constexpr int SEG_FILL = 2;             // rows joined at their ends
constexpr int SEG_CURVE = 3;            // constant curvature, one way
constexpr int SEG_TURNING_FILL = 4;     // a fill whose rows change direction
constexpr int SEG_SPIKES = 5;           // chain of out-and-back spikes
constexpr int SEG_LINE = 6;             // chain of straight stretches
constexpr int SEG_REVERSAL = 7;         // column turning back at most points
constexpr int SEG_COLUMN = 11;          // read as a column, never made
constexpr int SEG_IRREGULAR = 12;       // ragged stretch of a zigzag run
constexpr int SEG_REGULAR_INSIDE = 13;  // regular satin found inside an irregular stretch
constexpr int SEG_STRAIGHT_FILL = 14;   // fill with straight rows
constexpr int SEG_BRIDGE = 17;          // sharp turns between two matching zigzag runs
constexpr int SEG_SHARP = 19;           // every turn 135 degrees or more

// One classified stretch of the loaded points; 40 bytes in this order.
struct tagSTITCH_SEGMENT {
  int nType;
  int nFirst;
  int nLast;  // inclusive
  int nValue3;
  double dSpacing;  // fills: row spacing
  int nAngle;       // fills: row direction, tenths of a degree
  int nEntryPoint;  // fills: end of the first row
  int nExitPoint;   // fills: start of the last row
  int nValue9;
};
static_assert(sizeof(tagSTITCH_SEGMENT) == 40);

// One interior point of a range: its turn and the lengths around it.
struct tagLEG_RECORD {
  int nTurn;        // tenths of a degree
  double dInStep;   // step into the point
  double dOutStep;  // step out of it
  double dChord;    // between the point before and the point after
};

// Outline roles of the records handed to the object makers.
constexpr int RECOG_ROLE_BOUNDARY = 1;
constexpr int RECOG_ROLE_RAIL_A = 2;
constexpr int RECOG_ROLE_RAIL_B = 3;
constexpr int RECOG_ROLE_START = 13;
constexpr int RECOG_ROLE_END = 14;
constexpr int RECOG_ROLE_DIRECTION = 15;
constexpr int RECOG_ROLE_CHAIN = 16;
constexpr int RECOG_ROLE_DROPPED = 702;
constexpr int RECOG_ROLE_TEXTURE = 703;

// One outline of an object to be made: its points follow those of the records before it in the maker's array.
struct tagRECOG_OUTLINE {
  int nCount;
  int bClosed;
  int nRole;
  tagROW_PATTERN pattern;  // role 703
};

// A direction line of a column: the rail points of one stitch pair and that pair's index four times (rail A
// from, to, rail B from, to).
struct tagRECOG_DIRLINE {
  int ax, ay;
  int bx, by;
  int nAFrom, nATo, nBFrom, nBTo;
};
static_assert(sizeof(tagRECOG_DIRLINE) == 32);

// The short stitches found on a column.
struct tagRECOG_COLUMN_ENDS {
  int nShortParam;
  int bShortAlt;
  double dShortAlt;
  int bShortSideA;
  int nShortCountA;
  double* pShortA;
  int bShortSideB;
  int nShortCountB;
  double* pShortB;
  double dShortExtra;
};

// What the column builders hand to the column object maker.
struct tagRECOG_COLUMN_PARA {
  POINT ptStart;  // first point of rail A
  POINT ptEnd;    // last point of rail B
  int bTASatin;
  int nSatinOption1;
  int nSatinOption2;
  int bSpacingTable;
  double dSpacing;  // the longer rail over the stitch intervals
  double dMinStep;
  int nMinStepFlag;
  tagRECOG_DIRLINE* lines;
  int nLines;
  int bTurning;  // a turning fill, else a satin column
  int nTurnParam;
  tagRECOG_COLUMN_ENDS ends;
};

// What the fill builder hands to the fill object maker.
struct tagRECOG_FILL_PARA {
  POINT ptFirst;
  double dSpacing;
  POINT ptStart;
  POINT ptEnd;
  POINT ptDirFrom;
  POINT ptDirTo;
  double dMinStep;
  int bFillSwitch;
  int nFillOption;
  int nFillValue;
  int nTextureCode;  // 703 with rowPattern, else 0
  tagROW_PATTERN rowPattern;
};

// What the run builder hands to the run object maker.
struct tagRECOG_RUN_PARA {
  int nRunMode;
  double dStepLength;  // mean stitch length
  double dMinStep;
  int bMarkedCorners;  // outline from the marked points (1) or from the fit (0)
  int nRunOption;
};

// The five scratch block members, taken by SaveScratch and put back by RestoreScratch.
struct tagSCRATCH_MARK {
  tagENGINE_EXIT* pExit;
  BYTE* pLow;
  BYTE* pHigh;
  BYTE* pEnd;
  int nSize;
};

class CStitchRecognizer {
 public:
  // A buffer for capacity points (at least 10); the frame gives the new objects their default parameters.
  CStitchRecognizer(CMainFrame* frame, int capacity);
  // Frees the buffer and deletes every object left in the output list.
  ~CStitchRecognizer();
  CStitchRecognizer(const CStitchRecognizer&) = delete;
  CStitchRecognizer& operator=(const CStitchRecognizer&) = delete;

  // m_dScale = scale, m_dDecimalFactor = 10^decimals (1 for decimals <= 0).
  void SetScale(int decimals, double scale);

  // ---- Scratch block ----

  void AttachScratch(BYTE* start, int size, tagENGINE_EXIT* exit);
  // count*size bytes at the low end, answering the old low end. The low end moves first; passing the high end
  // ends the stage with 1 and leaves it moved.
  BYTE* AllocLow(int count, int size);
  void FreeLow(int n) { m_pLow -= n; }
  void SetLowPtr(BYTE* p) { m_pLow = p; }
  BYTE* GetLowPtr() const { return m_pLow; }
  int GetFreeSize() const { return static_cast<int>(m_pHigh - m_pLow); }
  // count*size bytes at the high end, answering the new high end; falling below the low end ends the stage with 2
  // and leaves the high end.
  BYTE* AllocHigh(int count, int size);
  // Ignored when it would pass the end.
  void FreeHigh(int n);
  BYTE* MoveLowToHigh(BYTE* p, int n);
  BYTE* MoveHighToLow(BYTE* p, int n);
  void SaveScratch(tagSCRATCH_MARK& mark) const;
  void RestoreScratch(const tagSCRATCH_MARK& mark);
  // count records of T at the high end, moved down to T's alignment; released with SetHighPtr to a mark taken
  // before (the block packs records of different sizes).
  template <class T>
  T* AllocHighOf(int count) {
    AllocHigh(count, static_cast<int>(sizeof(T)));
    const auto pad = static_cast<int>(reinterpret_cast<std::uintptr_t>(m_pHigh) % alignof(T));
    return reinterpret_cast<T*>(AllocHigh(pad, 1));
  }
  // count records of T at the low end, after padding to T's alignment.
  template <class T>
  T* AllocLowOf(int count) {
    const auto pad = static_cast<int>((alignof(T) - reinterpret_cast<std::uintptr_t>(m_pLow) % alignof(T)) % alignof(T));
    AllocLow(pad, 1);
    return reinterpret_cast<T*>(AllocLow(count, static_cast<int>(sizeof(T))));
  }
  BYTE* GetHighPtr() const { return m_pHigh; }
  void SetHighPtr(BYTE* p) { m_pHigh = p; }

  // ---- Segment list and classifier parameters ----

  // Takes one record at the low end and copies the segment in; list must be the open array of the running pass.
  void AppendSegment(tagSTITCH_SEGMENT* list, int& count, const tagSTITCH_SEGMENT& segment);
  // The segment of that type and range, its further fields 0.
  static tagSTITCH_SEGMENT MakeSegment(int type, int first, int last);
  // m_nSegments = 0 and the parameters to their defaults.
  void SetClassifierDefaults();
  static void ClearPointMarks(tagCEED_POINT* points, int count);
  // Opens the new list of a rewriting pass at the low end.
  tagSTITCH_SEGMENT* OpenSegmentList() { return reinterpret_cast<tagSTITCH_SEGMENT*>(AllocLow(0, 0)); }
  // Moves the new list down over the old one and gives the old room back; answers the new count.
  int CommitSegmentList(tagSTITCH_SEGMENT* list, int count);
  // A rewrite in which a detector looks for new segments only in the gaps between the existing ones, so the list
  // stays in point order. Gaps are turn indices: [1, first of the first segment], between segments [last + 1,
  // next first], after the last [last + 1, m_nTurns - 1] (the whole [1, m_nTurns - 1] without segments; the
  // spike walk runs to m_nTurns then). scan(gs, ge, pos, list, count) searches one gap from pos, moves pos on
  // and appends what it finds. Each gap is walked once, while pos + minRun < m_nTurns. Answers the new count.
  template <class Scan>
  int WalkGaps(int minRun, bool spikeWalk, Scan&& scan);

  // ---- Geometry measures ----

  static double Distance(tagCEED_POINT a, tagCEED_POINT b);
  static double PointDistance(const tagCEED_POINT* points, int i, int j);
  static double PointLineDistance(tagCEED_POINT p, tagCEED_POINT a, tagCEED_POINT b);
  // Orientation of the undirected line, 1..1800 (1800 horizontal, 900 vertical); m_nWildTurn for equal points.
  int LineOrientation(tagCEED_POINT a, tagCEED_POINT b) const;
  static int OrientationDifference(int u, int v);
  static int IsWithinRatio(double x, double r, double t);
  double MeanStepBetween(int a, int b) const;
  double MeanSideChord(int a, int b, int parity) const;
  // Inverse radius of the circle through the points; 0 when collinear (also when rounding makes Heron's product
  // negative), -1 when two coincide.
  static double Curvature3(tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3);
  static double BandHeight(tagCEED_POINT q1, tagCEED_POINT q2, tagCEED_POINT q3, tagCEED_POINT q4);
  static int AreParallel(const tagCEED_POINT* points, int a, int b, int c, int d, int tol);
  static int IsStraightRun(const tagCEED_POINT* points, int a, int b);
  void MeasureStepRange(const tagCEED_POINT* points, int count, double* minStep, double* maxStep) const;

  // ---- Plain objects (the building stage) ----

  // Keeps points first..last as machine stitches: extends the tape that ends the output list or appends a new
  // one with a marker position; made counts new objects. Answers 0.
  int MakePlainObject(const tagCEED_POINT* points, int first, int last, int* made);

  // ---- Conversion road (the building stage) ----

  // Converts every needle run of the tape and appends the new objects to out; the tape's run list ends empty.
  // FALSE, with nothing done, when the tape has no run.
  BOOL ConvertTape(CTape* tape, CObList& out);
  // The plain needle points of the run into the work buffer, with their source indices.
  void LoadNeedlePoints(CNeedleStitch* run);
  // The loaded run as objects holding every one of its positions; null when nothing was recognised.
  CObList* ConvertNeedleStitch();
  // Classifies the points and builds one or more objects per segment; null when nothing was built.
  CObList* BuildObjects(tagCEED_POINT* points, int count, BYTE* block, int size);

  // Hands every position of the source run back to the object of the list that covers it (by the objects'
  // markers), positions that no object covers to tapes; answers the list.
  CObList* HandBackPositions(CObList* list);

  // ---- Column builders ----

  int BuildColumn(tagCEED_POINT* points, int first, int last, int* made);
  int BuildRowColumn(tagCEED_POINT* points, int first, int last, int* made);
  int BuildTurnColumn(tagCEED_POINT* points, int first, int last, int* made);

  // The builders' shared steps.
  // The rails' fitted form at the low end when both fits reduce them: fitted rail A then B, with the counts;
  // the index maps at the high end. Answers 0 (nothing kept) otherwise.
  int FitRails(const tagCEED_POINT* rails, int nA, int nB, tagCEED_POINT*& fitted, int& fA, int& fB, int*& mapA,
               int*& mapB);
  // The steps shared by the three column builders once the rails stand: direction lines, rail fit, parameters,
  // start and end, maker and tail. extra holds points that follow the rails (chains) with their records.
  void FinishColumn(tagCEED_POINT* points, int first, int last, tagCEED_POINT* rails, int nA, int nB, int s, int e,
                    int intervals, const tagCEED_POINT* extra, int extraCount, const tagRECOG_OUTLINE* extraRecords,
                    int extraRecordCount, int* made);
  // A column builder's rails from the points first..last carrying that mark (mark -1: every point), taken
  // alternately; rail A at the low end followed by rail B.
  tagCEED_POINT* CollectRails(const tagCEED_POINT* points, int first, int last, int mark, int& nA, int& nB);
  // The short-stitch search, or the end trimming when it finds none; the widths are taken and given back here.
  void AnalyseColumnEnds(tagCEED_POINT* rails, int& nA, int& nB, int& s, int& e);
  // Row analysis of a row column: the extra outline (chains, or a texture record) after the rails.
  void RowOutlines(int result, tagCEED_POINT*& extra, int& extraCount, tagRECOG_OUTLINE*& records, int& recordCount);
  // A new run with the marker for first..last as its first position; m_nCursor moves past it.
  CNeedleStitch* NewMarkedRun(int first, int last);
  // The template of that kind in the frame's default parameters; null without one.
  CObject* DefaultObject(int kind) const;
  // A new curve of the count points, converted to the internal unit; the point type from the kind byte (or the
  // last byte with typeFromLast).
  CObject* NewOutlineCurve(const tagCEED_POINT* points, int count, int closed, bool typeFromLast) const;
  // A point in recognizer units converted to the internal unit.
  POINT ToInternal(int x, int y) const;

  // ---- Column analysis ----

  // rails holds rail A then rail B; widths the m = min(nA, nB) pair widths. Nonzero (the end code) when short
  // stitches were found: the rails then lose the short pairs and the end stitches, result is filled and the
  // removed points lie at the low end.
  int FindShortStitches(tagCEED_POINT* rails, int* nA, int* nB, const double* widths, tagRECOG_COLUMN_ENDS& result,
                        POINT** removed, int* s, int* e);
  // Drops isolated short pairs and the end stitches; answers the number of pairs dropped.
  int TrimColumnEnds(tagCEED_POINT* rails, int* nA, int* nB, const double* widths, POINT** removed, int* s, int* e);
  // Takes the special stitches off the ends of the rails (which close up behind them); the removed points at the
  // low end, or null.
  POINT* RemoveEndStitches(tagCEED_POINT* rails, int* nA, int* nB, int startShort, int endShort, int lastHalfShort,
                           int lastReplaced, int* s, int* e, int* endCode);
  // Direction lines of the column into para.lines (low end) and para.nLines; answers their number.
  int FindDirectionLines(const tagCEED_POINT* rails, int nA, int nB, tagRECOG_COLUMN_PARA& para);
  static double PolylineLength(const tagCEED_POINT* points, int count);
  // The first point equal to (x, y) from `from` toward `to` (either way, both included); -1 when none.
  static int FindPoint(const tagCEED_POINT* points, int from, int to, int x, int y);
  static int IsSpacingSteady(double prevA, double prevB, double curA, double curB);
  // Direction from a to b with y taken upward, in [0, 2 pi).
  static double PairDirection(tagCEED_POINT a, tagCEED_POINT b);

  // ---- Object makers ----

  int MakeColumnObject(const tagCEED_POINT* points, int first, int last, const tagCEED_POINT* outlinePoints,
                       const tagRECOG_OUTLINE* records, int recordCount, const tagRECOG_COLUMN_PARA& para,
                       int* made);
  // Lengthens the line by x at each end (doubles it when it is 10 long or shorter).
  static void ExtendLine(POINT& p1, POINT& p2, double x);
  int BuildFill(tagCEED_POINT* points, int first, int last, int segment, int* made);
  int MakeFillObject(const tagCEED_POINT* points, int first, int last, const tagCEED_POINT* outlinePoints,
                     const tagRECOG_OUTLINE* records, int recordCount, const tagRECOG_FILL_PARA& para, int* made);
  // mode 1 for curve runs (outline from the fit), 0 for line runs (outline from the marked points).
  int BuildRun(int mode, tagCEED_POINT* points, int first, int last, int* made);
  int MakeRunObject(const tagCEED_POINT* points, int first, int last, int closed, const tagCEED_POINT* outline,
                    int outlineCount, const tagRECOG_RUN_PARA& para, int* made);

  // ---- Turns and zigzag runs ----

  // Direction of each step in tenths of a degree (entry 0 is 0), at the low end.
  int* ComputeStepDirections(const tagCEED_POINT* points, int count, int& countOut);
  // The directions rewritten as turns: entry 0 the first direction, entries 1..count-2 the turns in
  // (-1800, 1800], the last entry the last direction. turnCount = count - 1 (0 for count <= 1).
  int* ComputeTurnAngles(const tagCEED_POINT* points, int count, int& turnCount);
  // The angle between the two legs at a point: 0 for a straight or fully reversed path.
  static int LegAngle(int turn);
  // Appends the zigzag runs (type 1) to the empty list at m_pSegments; answers their number.
  int FindZigzagRuns();

  // ---- Zigzag splitting by leg regularity ----

  tagLEG_RECORD* BuildLegRecords(int first, int last, int& q);
  double* StepLengths(int first, int last, int& n);
  double* ChordLengths(int first, int last, int& n);
  static void ClassifyZigzagSides(const tagLEG_RECORD* legs, int q, int& evenTight, int& oddTight);
  // q - 4 scores at the high end (entry s for record s + 2); released by the caller.
  double* ScoreZigzagLegs(int first, int last, int& m);
  int SplitZigzagRuns();
  // Appends the regular pieces (type 1) of the zigzag run and the irregular stretches (type 12) between them,
  // from the run's m scores.
  void CutZigzagRun(tagSTITCH_SEGMENT* list, int& count, const tagSTITCH_SEGMENT& run, const double* scores, int m);

  // ---- Leg regularity score ----

  static double ScoreLeg(const tagLEG_RECORD& cur, const tagLEG_RECORD& refA, const tagLEG_RECORD& refB,
                         int afterIrregular, int tight);
  static int ChooseReferences(const tagLEG_RECORD& cur, const tagLEG_RECORD& refA, const tagLEG_RECORD& refB,
                              int afterIrregular, int tight);
  static double MaxRelDiffInt(int a, int b, int c);
  static double MaxRelDiff(double a, double b, double c);
  static void AdjustCriteria(double v[4]);
  static void HarmonicWeights(double v[4], double minStep, double chord);
  // The weighted score of four criterion values (angle, in-step, out-step, chord), already adjusted.
  static double CombineCriteria(const double v[4], double minStep, double chord);

  // ---- Regular stretches inside irregular ones ----

  int SplitIrregularStretches();
  int FindRegularStretch(int a, int b, int& s, int& e);
  int SideStats(const tagLEG_RECORD* legs, int q, int& angleEven, int& angleOdd, double& stepEven,
                double& stepOdd) const;
  static int InBand(double x, double r, double f);

  // ---- Zigzag boundary repair ----

  int RepairZigzagBoundaries();
  int MergeAcrossShortIrregular();
  int ExtendZigzagBackward();
  int ExtendZigzagForward();
  int SideLegAngle(const tagSTITCH_SEGMENT& segment) const;
  int MaxLegAngle(const tagSTITCH_SEGMENT& segment) const;
  double MeanStepLength(const tagSTITCH_SEGMENT& segment) const;
  double MaxStepLength(const tagSTITCH_SEGMENT& segment) const;
  static int SameSignOrZero(int t1, int t2);
  // |x - y| < max(x, y) * percent / 100; for ints in integer arithmetic.
  static int IsCloseInt(int x, int y, int percent);
  static int IsCloseDouble(double x, double y, double percent);

  // ---- Row runs (fills) ----

  // The whole row-run stage in its fixed order; answers the last count (also in m_nSegments).
  int RefineRowRuns();
  // Type-2 segments for the row runs found in the gaps between the segments.
  int FindRowRuns();
  int SplitRowRunsAtCorners();
  int SplitRowRunsAtBentRows();
  int SplitRowRunsAtSharpTurns();
  // Trims the first and last row of each row run by straightness and parallelism to the neighbouring row.
  int TrimRowRunEnds();
  // Trims the first and last row by length against the next two rows; drops runs left below m_nMinRowRun + 1.
  int TrimRowRunsByLength();
  // Keeps the stretches whose row-end polygon turns alternately.
  int SplitRowRunsByRowEnds();
  // Cuts row runs where the row spacing jumps.
  int SplitRowRunsAtSpacingJumps();
  // Whether the n spacings w are too irregular or uneven to leave a row run whole.
  static int IsSpacingBroken(const double* w, int n);
  // Appends the pieces of a row run with c corners (offsets from its first point) cut at the jumps of its c - 3
  // spacings w.
  void CutAtSpacingJumps(tagSTITCH_SEGMENT* list, int& count, const tagSTITCH_SEGMENT& segment, const int* offset,
                         int c, const double* w);

  // ---- Finishing passes ----

  // Row runs with straight rows become type 14 with their row ends marked; answers m_nSegments.
  int MarkStraightRowRuns();
  // Type 13 becomes type 1, type 12 is dropped.
  int FinishZigzagTypes();
  // Drops segments of fewer than m_nMinRun points; the count goes to m_nSegments too.
  int FinishSegments();
  // 1 when every segment has nLast > nFirst and starts at or after the end of the one before.
  int SegmentsInOrder() const;

  // ---- Fill corners and turning fills ----

  // Marks the first and last point and every large turn of each fill as a fill corner.
  void MarkFillCorners();
  // Fills whose rows change direction by 12 degrees or more become turning fills.
  int FindTurningFills();
  // Judges a fill from its first and last rows and appends it as a fill or a turning fill.
  void CheckFillEnds(tagSTITCH_SEGMENT* list, const tagSTITCH_SEGMENT& segment, int& count);
  // Marks the neighbour on the sharper side of each corner of first..last as its partner.
  void MarkCornerPartners(int first, int last);
  // The next row between fill-corner marks, searched forward (from < to) or backward (from > to).
  int FindMarkedRow(int from, int to, int& p, int& q) const;
  // The same search with a large turn as corner.
  int FindNextRow(int from, int to, int& p, int& q) const;

  // ---- Fill row measures ----

  int MeasureFillSpacing();
  int FindFillDirection();
  int FindFillEntryExit();

  // ---- Sharp bridges and curve runs ----

  // Type-17 bridges over the sharp gaps between two zigzag runs that match both.
  int FindSharpBridges();
  // Type-3 runs of gentle turns of constant curvature and even steps in the gaps.
  int FindCurveRuns();
  int FindFlatRuns();
  int SplitAtInflections();
  int KeepConstantCurvature();
  int KeepEvenSteps();

  // ---- Sharp-turn runs and short curls ----

  // Type-19 runs of turns of 135 degrees or more in the gaps, cut at far too long steps and too open points.
  int FindSharpRuns();
  int FindSharpTurnRuns();
  int SplitAtLongSteps();
  int SplitAtOpenPoints();
  // Drops short sharp runs (17, 19) that mostly turn one way.
  int DropShortCurls();

  // ---- Spike chains ----

  // Type-5 chains of out-and-back spikes in the gaps, cut where their spacing jumps.
  int FindSpikeChains();
  // The first spike between from and to: its first point s and last point e.
  int FindSpike(int from, int to, int& s, int& e) const;
  int FindSpikeRuns();
  int SplitSpikeRuns();

  // ---- Straight-line runs ----

  // Type-6 chains of straight stretches with even steps in the gaps, their breaks marked.
  int FindLineRuns();
  int NextLineBreak(int d, int end) const;
  int NextAdaptiveBreak(int a, int c) const;
  int AdaptiveTurnLimit(int a, int c) const;
  int IsStraightStretch(int s, int e) const;
  int HasEvenSteps(int s, int e);
  int FindStraightRuns();
  int MarkLineBreaks();

  // ---- Column seams and column splitting ----

  // Which of two touching columns owns their shared point.
  int ResolveSharedPoints();
  // Lengthens columns over gaps while the zigzag goes on, merges touching ones and trims overlaps.
  int JoinColumns();
  // Reversal columns become type 7; the others are cut where the left-right alternation breaks.
  int SplitColumns();
  int CanJoinAtVertex(int a, int v, int b) const;
  int ContinuesZigzag(int x) const;
  int FindAlternationBreak(int s, int e) const;

  // ---- Classification driver ----

  // Cuts count points into typed segments, left at the start of buffer; answers their number (0 also when the
  // block ran out).
  int ClassifyPoints(tagCEED_POINT* points, int count, BYTE* buffer, int size);

  // ---- Row analyses ----
  // Each cuts a fill or row segment into rows over the block given (re-attached with the analysis's own exit, so
  // the caller takes a SaveScratch mark before and restores it after) and answers ROWS_PATTERN when the rows
  // follow a regular shift pattern or too few points line up across them (m_rowPattern), ROWS_CHAINS when the
  // row points were linked into chains (m_pChainPoints, m_pChainLengths, m_nChains at the block start), or
  // ROWS_FAILED after an exit (m_nExitCode).

  // A fill (rows between turn points marked 98); spacing is its row spacing, angle its row direction in tenths
  // of a degree: rows between 5 and 175 degrees are turned level first.
  int AnalyseTurnRows(const tagCEED_POINT* points, int count, double spacing, int angle, BYTE* block, int size);
  // Rows bounded by points marked 66.
  int AnalyseMarkedRows(const tagCEED_POINT* points, int count, BYTE* block, int size);
  // Forward and backward rows, ended by turn points (98, left out) or rail points (66, kept).
  int AnalyseMixedRows(const tagCEED_POINT* points, int count, BYTE* block, int size);

  // The rows of a fill at the low end, each running toward larger x and the rows toward larger y; answers the
  // number of row points.
  int BuildTurnRows(const tagCEED_POINT* points, int count);
  // The rows with their bounding input indices (m_pRowBounds); answer the number of row points.
  int BuildMarkedRows(const tagCEED_POINT* points, int count);
  int BuildMixedRows(const tagCEED_POINT* points, int count);
  // 1 with m_rowPattern filled and the row arrays given back when the rows follow a regular shift pattern.
  int FindRowShiftPattern(const tagCEED_POINT* points, int count);
  int FindMarkedRowPattern(const tagCEED_POINT* points);
  // Where the two lines cross: 1 with the point; 0 or below without one (x, y then a direction or a flag pair),
  // ok 0 when the crossing lies too far out.
  static int IntersectLines(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, double& x, double& y,
                            int& ok);

  // One chain per row point.
  void MakeChains();
  // Joins each chain to the leftmost chain starting step rows further on whose first point lies within
  // m_dHalfSpacing * factor of its last point.
  void LinkChains(double factor, int step);
  // The same with the limit taken from the target row's bounds: factor times the distance of the chain's last
  // point from the row's line (at least 2).
  void LinkChainsByBounds(const tagCEED_POINT* points, double factor, int step);
  // The row step rows after the one holding row point i, with its first and last row point; -1 when none.
  int GetRowRange(int i, int step, int& first, int& last) const;
  double RowPointDistance(int a, int b) const;
  // 1 when most chains run across three rows or more; else the default pattern is set, the row arrays are
  // given back and the answer is 0. Row lengths along x, or straight (ByLength).
  int EvaluateChains(const tagCEED_POINT* points, int count);
  int EvaluateChainsByLength(const tagCEED_POINT* points, int count);
  // The chains' input points and lengths at the block start, in place of the row arrays.
  void EmitChains(BYTE* block, const tagCEED_POINT* points);
  // Deletes every entry, chain and node of the list.
  void FreeChains(tagROW_CHAIN_LIST& list);

  // Chain list primitives; nodes, chains and entries live on the heap.
  static tagROW_CHAIN_NODE* NewChainNode(int index);
  static tagROW_CHAIN* NewChain(tagROW_CHAIN_NODE* node);
  static void AppendChainNode(tagROW_CHAIN* chain, tagROW_CHAIN_NODE* node);
  // Source's nodes go behind target's; the source header is deleted.
  static void MergeChains(tagROW_CHAIN* target, tagROW_CHAIN* source);
  // Unlinks (does not delete) the last node; null for an empty chain.
  static tagROW_CHAIN_NODE* PopChainTail(tagROW_CHAIN* chain);
  static tagROW_CHAIN_ENTRY* NewChainEntry(tagROW_CHAIN* chain);
  static void ClearChainList(tagROW_CHAIN_LIST& list);
  static void AppendChainEntry(tagROW_CHAIN_LIST& list, tagROW_CHAIN_ENTRY* entry);
  // Unlinked entries are answered, not deleted; the Delete forms delete the entry but not its chain.
  static tagROW_CHAIN_ENTRY* UnlinkFirstEntry(tagROW_CHAIN_LIST& list);
  static tagROW_CHAIN_ENTRY* UnlinkLastEntry(tagROW_CHAIN_LIST& list);
  static void UnlinkEntry(tagROW_CHAIN_LIST& list, tagROW_CHAIN_ENTRY* entry);
  static void DeleteFirstEntry(tagROW_CHAIN_LIST& list);
  static void DeleteLastEntry(tagROW_CHAIN_LIST& list);
  static void DeleteEntry(tagROW_CHAIN_LIST& list, tagROW_CHAIN_ENTRY* entry);

  // ---- The record, in its documented order ----

  int m_nGoodScore = 50;
  int m_nOpenScore = 60;
  int m_nMinRun = 8;
  int m_nMinRowRun = 15;
  int m_nRowSpan = 16;
  int m_nWildTurn = 9999;
  int m_nMinCurveRun = 10;
  int m_nMinSharpRun = 6;
  int m_nMinSpikeRun = 18;
  int m_nMinSpikes = 6;
  int m_nMinLineRun = 10;
  int m_nExitCode = 0;
  tagENGINE_EXIT m_classifyExit;
  char m_szMessage[RECOG_MESSAGE_SIZE] = {};
  tagSTITCH_SEGMENT* m_pSegments = nullptr;
  int m_nSegments = 0;
  tagCEED_POINT* m_pPoints = nullptr;
  int m_nPoints = 0;
  int m_nCursor = 0;
  int* m_pTurns = nullptr;
  int m_nTurns = 0;
  double m_dMinStep = 0.0;
  double m_dMaxStep = 0.0;
  tagCEED_POINT* m_pLoaded = nullptr;
  int m_nLoaded = 0;
  int* m_pSourceIndex = nullptr;
  BYTE* m_pBuffer = nullptr;  // owned
  int m_nBufferFree = 0;
  int m_nBufferSize = 0;
  int m_bNoPoints = 0;
  int m_nOwnMode = RECOG_OWN_ALL;
  double m_dScale = 1.0;
  double m_dDecimalFactor = 1.0;
  double m_dScaleFactor = 1.0;
  CNeedleStitch* m_pSource = nullptr;  // not owned
  CList<CStitchPos, CStitchPos>* m_pSourcePositions = nullptr;
  CMainFrame* m_pFrame = nullptr;
  CObList m_objects{10};
  tagENGINE_EXIT* m_pExit = nullptr;
  BYTE* m_pLow = nullptr;
  BYTE* m_pEnd = nullptr;
  int m_nSize = 0;
  BYTE* m_pHigh = nullptr;
  tagENGINE_EXIT m_buildExit;
  BYTE* m_pScratchStart = nullptr;
  CPointFitKernel m_fit;  // works in the free middle of this record's block
  int m_columnFlags[5] = {};
  tagRECOG_COLUMN_PARA m_columnPara{};
  tagRECOG_COLUMN_ENDS m_columnEnds{};
  tagRECOG_FILL_PARA m_fillPara{};
  tagRECOG_RUN_PARA m_runPara{};

  // Row analyses.
  tagENGINE_EXIT m_rowExit;
  tagROW_POINT* m_pRowPoints = nullptr;
  int m_nRowPoints = 0;
  int* m_pRowStarts = nullptr;  // first row point of each row, then m_nRowPoints
  int m_nRows = 0;
  double m_dHalfSpacing = 0.0;
  double m_dRowAngle = 0.0;  // radians; 0 when the rows are not turned
  tagROW_CHAIN_LIST m_chains{};
  int m_nChainPoints = 0;
  POINT* m_pChainPoints = nullptr;
  int* m_pChainLengths = nullptr;
  int m_nChains = 0;
  tagROW_PATTERN m_rowPattern{};
  tagENGINE_EXIT m_mixedRowExit;
  int* m_pRowBounds = nullptr;  // two input indices per row, in the order the row is stored
  tagENGINE_EXIT m_markedRowExit;

 private:
  void InitDefaults();
  // Records the code and the overflow text, then leaves the stage.
  [[noreturn]] void ScratchFull(int code, const void* first, const void* second);
  // Leg angle of the turn at point i.
  int LegAngleAt(int i) const { return LegAngle(m_pTurns[i]); }
  // Score of record k of legs against records a and b.
  double ScoreRecord(const tagLEG_RECORD* legs, int k, int a, int b, int afterIrregular, int tight) const;

  // Ends a row analysis that found too few rows.
  [[noreturn]] void NoRows();
  // The shared body of the marked and mixed analyses.
  int AnalyseBoundedRows(const tagCEED_POINT* points, int count, BYTE* block, int size, tagENGINE_EXIT& exit,
                         int (CStitchRecognizer::*build)(const tagCEED_POINT*, int));
  // LinkChains with the limit for a chain's last row point t and its target row r given by limit(t, r).
  template <class Limit>
  void LinkChainsWithin(int step, Limit&& limit);
  // EvaluateChains with the row length measured straight (byLength) or along x.
  int EvaluateRows(const tagCEED_POINT* points, int count, bool byLength);
  void SetDefaultPattern(int stitchLength);
  // Gives back m_pRowStarts and m_pRowPoints.
  void FreeRowArrays();

};

template <class Scan>
int CStitchRecognizer::WalkGaps(int minRun, bool spikeWalk, Scan&& scan) {
  const int turns = m_nTurns;
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  int appended = 0;  // old segments copied so far
  int pos = 1;
  for (int k = 0; pos + minRun < turns && k <= n; ++k) {
    int gs = 1;
    int ge = spikeWalk ? turns : turns - 1;
    if (n > 0) {
      if (k == 0) {
        ge = old[0].nFirst;
      } else {
        const int before = k < n ? k - 1 : n - 1;
        AppendSegment(list, count, old[before]);
        appended = before + 1;
        gs = old[before].nLast + 1;
        ge = k < n ? old[k].nFirst : turns - 1;
      }
    }
    pos = gs;
    scan(gs, ge, pos, list, count);
  }
  for (int j = appended; j < n; ++j) AppendSegment(list, count, old[j]);
  return CommitSegmentList(list, count);
}

}  // namespace plintor
