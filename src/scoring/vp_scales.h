#pragma once
// Victory-point scales: the Swiss Pairs percentage scales and the IMP scales,
// each a list of margin thresholds chosen by the number of boards, plus the
// dispatch by the event's IMP scale code.  All functions are pure; a board
// count below 1 gives an empty threshold table and a drawn match.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace swisspairs {

// The IMP scale codes stored in the event record.
enum class ImpScale {
  kRvo = 0,
  kWbf = 1,
  kIrl = 2,
  kWarwickshire = 3,
  kSbu = 4,
  kWbfContinuous = 5,
  kWbfDiscrete = 6,
};

// A stored code outside 0 ... 6 means the WBF discrete scale.
ImpScale ImpScaleFromCode(int code);
// "RVO (pre-Sep2013)", "WBF (Pre-2013)", "IRL", ... as the event-details list shows.
std::string_view ImpScaleListText(ImpScale scale);
// "RVO", "WBF", "IRL", "WRK", "SBU", "WBF-C", "WBF-D" as the chart names them.
std::string_view ImpScaleChartName(ImpScale scale);
// The event-details list order: WBF Discrete first ... WBF (Pre-2013) last.
std::vector<ImpScale> ImpScaleListOrder();

// `VPIndex`: the first i with margin <= table[i], or k when the margin
// exceeds them all.  Only the first k entries (at most table.size()) count.
int VPIndex(std::span<const float> table, float margin, int k);

// Threshold tables for a number of boards (copies owned by the caller).
std::vector<float> SetSwissPairsScale(int boards);
std::vector<float> SetSwissPScaleTriple(int boards);
std::vector<float> SetRVOScale(int boards);
std::vector<float> SetTripleRVOScale(int boards);
std::vector<float> SetWBFScale(int boards);
std::vector<float> SetIRLScale(int boards);
std::vector<float> SetWRLScale(int boards);
std::vector<float> SetSBUScale(int boards);
std::vector<float> SetSBUTripleScale(int boards);

// Swiss Pairs: VPs (0 ... 20) of a pair with this match percentage.
float MpsToVps(float percentage, int boards);
// Swiss Pairs triple half match: VPs 0 ... 10.
float MpsToVpsShort(float percentage, int boards);

// IMP scales: the VPs of the side whose match margin is `margin`.
float ImpsToRVOVPs(float margin, int boards);
float ImpsToRVOVPTriple(float margin, int boards);
float ImpsToWBFVPs(float margin, int boards);
float ImpsToIRLVPs(float margin, int boards);
float ImpsToWRLVPs(float margin, int boards);
float ImpsToSBUVPs(float margin, int boards);
float ImpsToSBUVPTriple(float margin, int boards);
float ImpsToWBFCVPs(float margin, int boards);
float ImpsToWBFCTVPs(float margin, int boards);
float ImpsToWBFDVPs(float margin, int boards);
float ImpsToWBFDTVPs(float margin, int boards);

// The match conversion of a scale.
float ImpsToVPs(ImpScale scale, float margin, int boards);
// The triple half-match conversion; nullopt for the scales that have none
// (WBF pre-2013, IRL, Warwickshire).
std::optional<float> ImpsToVPsTriple(ImpScale scale, float margin, int boards);

}  // namespace swisspairs
