#pragma once
// The input model of one wall cross-section: every record that the readers of
// kbwjkn.cal (condition file), kbwblk.cal (wall blocks), kbwknt.cal (study
// points) and KBWDAP.CAL (given earth pressures) fill. Shared by quaywall,
// dimdraw, divdraw and inputlist, which read the same input the same way.
//
// Units: lengths and levels in m, unit weights in kN/m3, angles in degrees,
// intensities in kN/m2, forces in kN/m. Text fields hold Shift-JIS bytes and
// their terminating NUL. Every record is zero before the readers run; a reader
// overwrites only the fields of the lines that it finds.
#include <algorithm>
#include <array>
#include <cstddef>

namespace common {

template <class T, std::size_t A, std::size_t B>
using Array2 = std::array<std::array<T, B>, A>;

// Fixed capacities of the input model.
constexpr int kMaxBlocks = 20;        // wall blocks
constexpr int kMaxPoints = 15;        // study points
constexpr int kMaxLayers = 16;        // soil layers of a study point; wall-back points read
constexpr int kMaxBackPoints = kMaxLayers + 1;  // wall-back points held: those read and the R.W.L. split point
constexpr int kMaxSections = 5;       // foundation ground sections
constexpr int kMaxForces = 10;        // other external forces of one load-case slot
constexpr int kForceSlots = 5;        // load-case slots of the other external forces
constexpr int kMaxFillPoints = 16;    // ground-surface points behind the wall
constexpr int kMaxFillLayers = 5;     // fill layers
constexpr int kDimLists = 5;          // dimension point lists
constexpr int kMaxDimPoints = 50;     // points of one dimension point list
constexpr int kWaveSlots = 4;         // wave-recession cases (three used)
constexpr int kZoneSlots = 4;         // surcharge zones (three used)
constexpr int kLoadCases = 5;         // load cases of the surcharge zones
constexpr int kPolyVertices = 118;    // vertices of a polygon block
constexpr int kBoxPoints = 148;       // drawing points of a caisson or cellular block
constexpr int kLblkPoints = 74;       // section points of an L-shaped block
constexpr int kMaxCells = 8;          // cells across or along a box block
constexpr int kMaxFill = 8;           // fill layers of a box block
constexpr int kBlockTable = 223;      // reserved table of given-weight and catalogue blocks
constexpr int kMaxCatalogue = 20;     // catalogue blocks
constexpr int kMaxDepths = 50;        // rows of the depth table of a catalogue block
constexpr int kCatPoints = 100;       // outline points and lines of a catalogue block (used from index 1)
constexpr int kDapCases = 8;          // cases of the given earth pressures
constexpr int kDapPoints = 16;        // study points of the given earth pressures
constexpr int kDapSegments = 16;      // pressure segments of one study point

// Job header (lines 1 to 5 of kbwjkn.cal).
struct JobHeader {
  int head_int = 0;         // first line of the file; kept, read by nothing
  char proc_file[256] = {}; // processing file name
  int yy = 0, mm = 0, dd = 0;  // date of the run (two-digit year), stamped at start-up
  int hh = 0, mi = 0, ss = 0;  // time of the run
  char job_name[64] = {};   // job title (業務名称)
};

struct DesignConditions {
  int std = 0;              // design standard: 1 port, 2 fishing port, 3 road and river (so ::std below)
  int eq_on = 0;            // seismic cases studied: 1 yes, 2 no (input report only)
  double hwl = 0, lwl = 0, rwl = 0;  // H.W.L., L.W.L., residual water level R.W.L.
  ::std::array<double, 5> lvl_rsv{};
  int rwl_rule = 0;         // R.W.L. rule of the continuous calculation: 3 two thirds, else one third
  int kd_mode = 0;          // apparent seismic coefficient: 1 input, 2 weight ratio, 3 strata formula
  double kh_ep = 0;         // design seismic coefficient for earth pressure
  double kd_in = 0;         // apparent seismic coefficient given as input
  double kh_in = 0;         // design seismic coefficient for inertia forces
  std::array<double, 5> kh_rsv{};
  int soil_mode = 0;        // backfill soil: 1 single layer, else multi-layer
  int rsv13 = 0;
  int q_on = 0;             // 1: the L-shaped block exchange file carries the zone-0 surcharges
  double gw = 0;            // unit weight of water
  int rsv16 = 0;
  double rsv17 = 0;
  int dsu_on = 0;           // 1: dynamic water pressure in seismic cases
  int dsu_sb = 0;           // ground level of the dynamic water pressure: 0 wall bottom, else dsu_lvl
  double dsu_lvl = 0;
  int rsv96 = 0;
  double top_lvl = 0;       // crest level of the wall
  Array2<int, 2, 2> case_on{};  // [tide 0 L.W.L., 1 H.W.L.][0 normal, 1 seismic]: 1 studied
  int hsj_q = 0;            // 1: bearing capacity also with the surcharge on the wall
  int ant_q = 0;            // 1: sliding and overturning also with the surcharge on the wall
  int top_mode = 0;         // crest level 0 automatic, else given
  int trs_on = 0;           // 1: continuous calculation from L.W.L. to H.W.L.
  double trs_step = 0;      // its level pitch
  int n_sec = 0;            // ground sections in use (at most 5)
  int rsv19 = 0;
  int n_pt = 0;             // study points in use (at most 15)
  std::array<int, kForceSlots> n_frc{};  // other forces in use per load-case slot (at most 10)
  int sec_name = 0;         // study-point captions: 0 letters, else "Sec." and a number
  int dap_mode = 0;         // earth pressures: 0 computed, 1 given intensities, 2 given resultants
};

// Required safety factors, each [0] normal, [1] seismic.
struct SafetyFactors {
  std::array<double, 2> fs_slide{};  // sliding
  std::array<double, 2> fs_over{};   // overturning
  std::array<double, 2> fs_sand{};   // bearing capacity on sandy ground
  std::array<double, 2> fs_clay{};   // on cohesive ground
  std::array<double, 2> fs_scp{};    // on ground improved by sand compaction piles
  std::array<double, 2> qa_toe{};    // allowable toe pressure (kN/m2)
  std::array<double, 2> fs_ecc{};    // eccentric inclined load
};

// Surcharge zones behind the wall, kept column by column. Load cases: 0 normal
// L.W.L., 1 seismic L.W.L., 2 normal H.W.L., 3 seismic H.W.L., 4 wave recession.
struct SurchargeZone {
  std::array<double, kZoneSlots> x1{};  // zone start x
  std::array<double, kZoneSlots> x2{};  // zone end x (999 means no end)
  Array2<double, kZoneSlots, kLoadCases> q{};  // intensity [zone][load case]
};

struct BackfillSoil {
  double beta = 0;                                   // slope angle of the ground surface
  std::array<double, kMaxLayers> phi{};              // internal friction angle per soil layer
  Array2<double, kMaxLayers, 2> dlt{};               // wall friction angle [layer][0 normal, 1 seismic]
  Array2<double, kMaxLayers, 3> gam{};               // unit weight [layer][0 wet, 1 submerged, 2 saturated]
};

struct GroundSection {
  int kind = 0;             // 1 sand, 2 sand over clay, 3 clay, 4 sand with SCP, 5 SCP
  double ga = 0, ga_w = 0;  // unit weight and submerged unit weight of the foundation (mound)
  double gb = 0, gb_w = 0;  // below the foundation
  double gc = 0, gc_w = 0;  // of the overburden
  double ds1 = 0, ds2 = 0;  // embedment depths
  double dn1 = 0, dn2 = 0;  // embedment depths below the foundation
  double beta_f = 0;        // shape factor
  double nr = 0, nq = 0;    // bearing capacity factors
  double phi = 0;           // internal friction angle
  double n_val = 0;         // mean N value
  int phi_frm = 0;          // formula for phi (1 to 5) or input
  double k = 0;             // rate of increase of cohesion
  double c = 0;             // cohesion at the reference level
  double c_lvl = 0;         // reference level of the cohesion
  double alpha = 0;         // replacement ratio
  double sp_phi = 0, sp_gam = 0, sp_nr = 0, sp_nq = 0;  // of the sand piles
  double scp_k = 0, scp_c = 0, scp_c_lvl = 0;           // of the clay between the piles
  double l1 = 0, s1 = 0, l2 = 0, s2 = 0;  // shoulder width and slope length of the mound, seaward and harbour side
  int brg_mode = 0;         // bearing method: 0 former standard, else finite or infinite upper layer
  double tl1 = 0, ts1 = 0, tl2 = 0, ts2 = 0;  // the same for the excavation bottom
  int nq_gam = 0;           // unit weight of the Nq term with a finite upper layer: 0 rubble, else the smaller
};

// A named other external force. Slots: 0 normal L.W.L., 1 seismic L.W.L.,
// 2 wave recession, 3 normal H.W.L., 4 seismic H.W.L.
struct OtherForce {
  char name[24] = {};       // at most 20 bytes kept
  double v = 0;             // vertical force
  double h = 0;             // horizontal force
  double x = 0, y = 0;      // point of action
};

struct FillProfile {
  int n_fp = 0;                                   // ground-surface points (at most 16)
  std::array<double, kMaxFillPoints> fp_x{}, fp_y{};  // ground-surface polyline behind the wall
  Array2<double, kMaxFillPoints, 2> fp_rsv{};
  int fill_on = 0;                                // 0 straight surface, else fill shape
  int n_fl = 0;                                   // fill layers (at most 5)
};

struct FillLayer {
  double top = 0;           // upper level of the layer
  double gt = 0;            // unit weight
  double gs = 0;            // submerged unit weight
  double g3 = 0;            // third unit weight, not carried by the file (always 0)
};

// Lists 0 upper, 1 lower, 2 right inner, 3 right outer, 4 elevations.
struct DimPointList {
  std::array<int, kDimLists> n_dim{};
  Array2<double, kDimLists, kMaxDimPoints> dim_x{}, dim_y{};
};

struct WaveCase {
  int wave_on = 0;          // wave-recession cases studied: 1 yes
  int wv_rsv3 = 0;
  int wave_frm = 0;         // wave pressure formula: 0 p' = 0.5 w H, else standing or breaking wave
  std::array<int, kWaveSlots> wv_on{};     // 1: the wave case is studied
  std::array<double, kWaveSlots> wv_lvl{}; // still water level
  char wv_name[kWaveSlots][16] = {};       // case names
  std::array<double, kWaveSlots> wv_rsv{};
  char wv_name2[kWaveSlots][16] = {};      // second names, not used
  double wv_rsv2 = 0;
  std::array<int, kWaveSlots> wl_sw{};     // wave length: 0 computed from the period, else given
  std::array<int, kWaveSlots> up_sw{};     // negative uplift: 0 considered
  std::array<int, kWaveSlots> rw_sw{};     // residual water pressure: 0 considered
  std::array<double, kWaveSlots> wv_h{};   // design wave height
  std::array<double, kWaveSlots> wv_t{};   // wave period
  std::array<double, kWaveSlots> wv_l{};   // wave length
  std::array<double, kWaveSlots> sb_h{};   // sea-bottom level for the depth h
  std::array<double, kWaveSlots> sb_d{};   // sea-bottom level for the depth d
};

// Front and rear toe points of the base for negative uplift, one per study point.
struct UpliftToe {
  std::array<double, 2> x{};  // [0 front, 1 rear]
  std::array<double, 2> y{};
};

// Integer method switches, in file order.
struct CalcOptions {
  int ep_sep = 0;    // earth pressure components: 0 from the resultant (cos, sin), else intensity horizontal and tan
  int ep_rwl = 0;    // intensity at R.W.L. in seismic cases: 0 discontinuous, else continuous
  int ep_neg = 0;    // vertical earth pressure when sin(psi+delta) < 0: 0 keeps the negative value, else 0
  int q_multi = 0;   // W taken with several surcharges: 0 per layer failure plane, 1 per study plane, 2 lowest plane
  int rw_bot = 0;    // lower end of the residual water pressure: 0 study plane, else lowest earth-pressure point
  int ecc_neg = 0;   // ground reaction when e < 0: 0 uniform, else direction reversed
  int ecc_ang = 0;   // spread angles when e < 0: 0 30 +- theta, else 30
  int back_ang = 0;  // back-side spread angle: 0 30 - theta, else 30
  int lay2_rx = 0;   // reaction of the second layer: 0 from layer 1, else from the wall base
  int wv_rwl = 0;    // R.W.L. rule of the wave cases, 0 to 3
  int wv_dec = 0;    // decimals of the wave-case R.W.L.
  int pu_mode = 0;   // ordinate of the negative uplift: 0 pu at the base, 1 pu everywhere, 2 intensity everywhere
  int fill_ang = 0;  // failure angle in the fill shape: 0 from the first layer, else 90 degrees
};

// The first two lines of kbwblk.cal; kept, read by nothing.
struct BlockFileHeader {
  int blk_h1 = 0;
  int blk_h2 = 0;
};

// One wall block. The geometry part depends on the type; each type's part has
// its own members, and every reader selects by `type`.
struct WallBlock {
  // Types: -1 empty record, 0 polygon section, 1 rectangle, 2 caisson,
  // 3 cellular block, 4 box of given weight, 5 L-shaped block, 8 catalogue block.
  short type = 0;
  short sub = 0;            // subtype (footing shape of a caisson or cellular block, shape of an L-shaped block)
  short rsv4 = 0;
  char name[26] = {};
  double x0 = 0, y0 = 0;    // origin of the block; y0 is its bottom level
  double vc = 0;            // concrete volume for the buoyancy of a box of given weight
  double gam = 0;           // unit weight above water
  double gam_w = 0;         // submerged unit weight
  double gam_s = 0;         // unit weight below water (saturated)
  std::array<double, 3> rsv80{};
  double lbl_x = 0, lbl_y = 0;  // position of the block letter in the drawings
  double xg = 0, yg = 0;    // given centroid (types 4 and 8)

  // Types -1, 0 and 1: a polygon (0) has its vertices 0 to n-1 relative to the
  // origin; a rectangle (1) has its dimensions in px[0], py[0] and its four
  // corners in absolute coordinates at indices 10 to 13.
  short n = 0;
  short n_rsv = 0;
  std::array<double, kPolyVertices> px{}, py{};

  // Types 2, 3 and 5.
  short nx = 0, ny = 0;     // cells across and along
  std::array<double, 4> hgt{}, wid{}, len{}, hch{};  // heights, widths, lengths (len[0] along the quay), haunches
  std::array<double, kMaxCells> cw_x{}, cw_y{};      // cell widths across and along
  short n_fill = 0;         // fill layers
  char fill_name[kMaxFill][24] = {};
  std::array<double, kMaxFill> fill_t{};   // thickness
  std::array<double, kMaxFill> fill_gs{};  // unit weight below water
  std::array<double, kMaxFill> fill_g{};   // unit weight above water
  std::array<double, kMaxFill> fill_gw{};  // submerged unit weight
  short n_out = 0;          // outline points of the section drawing
  std::array<float, kBoxPoints> sx{}, sy{};   // types 2, 3: drawing points (absolute, single precision)
  std::array<double, kLblkPoints> dx{}, dy{}; // type 5: section points (absolute)
  int n_pts = 0;            // total drawing points

  // Types 4 and 8.
  double w = 0;             // total weight W of the whole block (kN)
  double b = 0, h = 0, l = 0;  // width B, height H, length L
  std::array<double, 4> bx{}, by{};  // corner points of the outline (absolute)
  double coef = 0;          // printed coefficient, not used in the calculation
  short cat_no = 0;         // type 8: index of its CatalogueBlock
  short mirror = 0;         // type 8: 0 facing left, else facing right
  std::array<double, kBlockTable> tbl{};

  // Reserved integers closing the record: three for types -1, 0, 1 and 8, five for type 4.
  std::array<short, 5> opt{};
};

// A standard block of the catalogue.
struct CatalogueBlock {
  char name[64] = {};
  char name2[64] = {};
  double b = 0, l = 0, h = 0;  // width B, length L, height H
  double xg = 0, yg = 0;       // centroid
  double v = 0;                // volume V
  int n_dep = 0;               // rows of the depth table (at most 50)
  std::array<double, kMaxDepths> dep{}, dep_rsv{}, dvol{};  // depth and displaced volume
  int n_cp = 0;                // outline points, stored from index 1 (at most 99)
  std::array<double, kCatPoints> cp_x{}, cp_y{};
  int n_cl = 0;                // outline lines, stored from index 1 (at most 99)
  std::array<int, kCatPoints> cl_a{}, cl_b{};  // first and second point index of each line
};

// One study point: a horizontal check plane with the blocks above it.
struct StudyPoint {
  int rsv0 = 0;
  double x = 0;             // reference x of the moments of this study point
  double y = 0;             // level of the study plane
  double mu = 0;            // friction coefficient at the plane
  int n_blk = 0;            // number of wall blocks in the plane
  std::array<int, kMaxBlocks> blk_on{};  // 1: the wall block with this index belongs to the study point
  int n_bk = 0;             // wall-back points (at most 16)
  // Wall-back points bounding the soil layers, from the top down; at most 16
  // are read, and the earth pressure step may insert one more at R.W.L.
  std::array<double, kMaxBackPoints> bk_x{}, bk_y{};
  BackfillSoil soil;        // soil data of this study point
};

// Earth pressures given as input instead of computed, per case and study point.
struct EarthPressureInput {
  Array2<double, kDapSegments, 2> seg{};  // top and bottom level of segment k
  Array2<double, kDapSegments, 2> pa{};   // intensity at the top and at the bottom of segment k
  double ph = 0, pv = 0;    // horizontal and vertical resultant
  double mph = 0, mpv = 0;  // their moments about the reference point
};

// The whole input of one run.
struct InputModel {
  // kbwjkn.cal
  JobHeader job;
  DesignConditions dc;
  SafetyFactors sf;
  SurchargeZone sz;
  BackfillSoil soil;                                  // the global backfill soil record
  std::array<GroundSection, kMaxSections> sec{};
  Array2<OtherForce, kMaxForces, kForceSlots> frc{};  // [force][slot]
  FillProfile fp;
  std::array<FillLayer, kMaxFillLayers> fl{};
  DimPointList dim;
  WaveCase wave;
  std::array<UpliftToe, kMaxPoints> toe{};
  CalcOptions opt;

  // kbwblk.cal
  BlockFileHeader bh;
  std::array<WallBlock, kMaxBlocks> blk{};
  std::array<int, kMaxBlocks> blk_no{};               // print-order index of each block ('A' + value)
  int n_cat = 0;
  std::array<CatalogueBlock, kMaxCatalogue> cat{};

  // kbwknt.cal
  std::array<StudyPoint, kMaxPoints> pt{};

  // KBWDAP.CAL, [case][study point]
  Array2<EarthPressureInput, kDapCases, kDapPoints> dap{};
};

// Study points in use: n_pt within the capacity of the study-point table (the
// reader refuses a count beyond it; the bound keeps the table safe all the same).
inline int points_in_use(const InputModel& in) { return std::clamp(in.dc.n_pt, 0, kMaxPoints); }

}  // namespace common
