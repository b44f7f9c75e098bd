#pragma once
// The fixed tables of contracts, results, leads and legal scores, built once
// at start-up by InitialiseScores() and read-only afterwards.  The program
// owns one instance and passes it (by const reference) to whoever needs it.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

class ScoreTables {
 public:
  static constexpr int kContractCodes = 107;
  static constexpr int kResultCodes = 21;
  static constexpr int kLeadCodes = 117;

  // Builds every list, lookup and legal-score set.
  ScoreTables();

  // `EncodeContract`: blanks removed, "3N" read as "3NT"; looked up exactly
  // (case matters).  0 when not in the list.
  std::uint8_t EncodeContract(std::string_view text) const;
  // `EncodeResult`: blanks removed; 0 when not in the list.
  std::uint8_t EncodeResult(std::string_view text) const;
  // `EncodeLead`: blanks removed, exact; 0 when not in the list.
  std::uint8_t EncodeLead(std::string_view text) const;

  // The texts of the codes; a code outside its list gives the text of 0.
  std::string_view ContractText(int code) const;
  std::string_view ResultText(int code) const;
  std::string_view LeadText(int code) const;

  // `Legal`: whether `ns_score` can happen on `board`; with
  // `omit_vulnerability_check` whether it can happen on any board.
  bool Legal(int ns_score, int board, bool omit_vulnerability_check) const;

  const std::vector<std::string>& contract_texts() const { return contract_texts_; }
  const std::vector<std::string>& result_texts() const { return result_texts_; }
  const std::vector<std::string>& lead_texts() const { return lead_texts_; }
  // Value -> position (0-based, ascending) in each legal-score set.
  const std::map<int, int>& made_not_vulnerable() const { return made_nv_; }
  const std::map<int, int>& made_vulnerable() const { return made_v_; }
  const std::map<int, int>& penalty_not_vulnerable() const { return penalty_nv_; }
  const std::map<int, int>& penalty_vulnerable() const { return penalty_v_; }

 private:
  std::vector<std::string> contract_texts_;
  std::vector<std::string> result_texts_;
  std::vector<std::string> lead_texts_;
  std::map<std::string, std::uint8_t, std::less<>> contract_codes_;
  std::map<std::string, std::uint8_t, std::less<>> result_codes_;
  std::map<std::string, std::uint8_t, std::less<>> lead_codes_;
  std::map<int, int> made_nv_;
  std::map<int, int> made_v_;
  std::map<int, int> penalty_nv_;
  std::map<int, int> penalty_v_;
};

// `InitialiseScores`: the tables, built.  The caller owns the result.
ScoreTables InitialiseScores();

}  // namespace swisspairs
