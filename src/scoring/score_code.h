#pragma once
// The signed 16-bit score code of a result slot: an NS bridge score or one of
// the special marks.  A plain value type; every query is total (a code in
// none of the ranges simply answers false everywhere except IsValid).
//
//   1                  not entered (every slot starts so)
//   0                  passed out
//   -7600 ... 7600     NS bridge score of a played board
//   8001 ... 8005      weighted artificial score in slot 1 ... 5
//   >= 10000           assigned percentages, 10000 + 100 * NS% + EW%
//   <= -12400          fouled board, its bridge score + 20000 below zero

#include <cstdint>
#include <optional>

namespace swisspairs {

class ScoreCode {
 public:
  static constexpr std::int16_t kNotEntered = 1;
  static constexpr std::int16_t kPassedOut = 0;
  static constexpr int kMaxBridgeScore = 7600;
  static constexpr int kArtificialBase = 8000;
  static constexpr int kArtificialSlots = 5;
  static constexpr int kPercentageBase = 10000;
  static constexpr int kFoulOffset = 20000;

  constexpr ScoreCode() = default;
  constexpr explicit ScoreCode(std::int16_t raw) : raw_(raw) {}

  // Builders; each returns nullopt when its argument is out of range.
  static constexpr std::optional<ScoreCode> Bridge(int ns_score) {
    if (ns_score < -kMaxBridgeScore || ns_score > kMaxBridgeScore || ns_score == kNotEntered)
      return std::nullopt;
    return ScoreCode(static_cast<std::int16_t>(ns_score));
  }
  static constexpr std::optional<ScoreCode> Artificial(int slot) {
    if (slot < 1 || slot > kArtificialSlots) return std::nullopt;
    return ScoreCode(static_cast<std::int16_t>(kArtificialBase + slot));
  }
  static constexpr std::optional<ScoreCode> Percentage(int ns_percent, int ew_percent) {
    if (ns_percent < 0 || ns_percent > 99 || ew_percent < 0 || ew_percent > 99)
      return std::nullopt;
    return ScoreCode(static_cast<std::int16_t>(kPercentageBase + 100 * ns_percent + ew_percent));
  }
  static constexpr std::optional<ScoreCode> Fouled(int ns_score) {
    if (ns_score < -kMaxBridgeScore || ns_score > kMaxBridgeScore) return std::nullopt;
    return ScoreCode(static_cast<std::int16_t>(ns_score - kFoulOffset));
  }

  constexpr std::int16_t raw() const { return raw_; }

  constexpr bool IsNotEntered() const { return raw_ == kNotEntered; }
  constexpr bool IsPassedOut() const { return raw_ == kPassedOut; }
  // A played (or passed-out) board: -7600 ... 7600 other than 1.
  constexpr bool IsBridgeScore() const {
    return raw_ >= -kMaxBridgeScore && raw_ <= kMaxBridgeScore && raw_ != kNotEntered;
  }
  constexpr bool IsArtificial() const {
    return raw_ > kArtificialBase && raw_ <= kArtificialBase + kArtificialSlots;
  }
  constexpr bool IsPercentage() const { return raw_ >= kPercentageBase; }
  constexpr bool IsFouled() const { return raw_ <= kMaxBridgeScore - kFoulOffset; }
  // True when the code lies in one of the ranges above.
  constexpr bool IsValid() const {
    return IsNotEntered() || IsBridgeScore() || IsArtificial() || IsPercentage() || IsFouled();
  }

  // Slot 1 ... 5 of an artificial score, else 0.
  constexpr int ArtificialSlot() const { return IsArtificial() ? raw_ - kArtificialBase : 0; }
  // NS and EW percent of an assigned percentage, else 0.
  constexpr int NsPercent() const { return IsPercentage() ? (raw_ - kPercentageBase) / 100 : 0; }
  constexpr int EwPercent() const { return IsPercentage() ? raw_ % 100 : 0; }
  // The NS bridge score of a played or a fouled board; nullopt otherwise.
  constexpr std::optional<int> NsScore() const {
    if (IsBridgeScore()) return raw_;
    if (IsFouled()) return raw_ + kFoulOffset;
    return std::nullopt;
  }
  // Fouled <-> plain: the F key of score entry.  nullopt when the code holds
  // no bridge score.
  constexpr std::optional<ScoreCode> ToggledFoul() const {
    if (IsFouled()) return ScoreCode(static_cast<std::int16_t>(raw_ + kFoulOffset));
    if (IsBridgeScore()) return ScoreCode(static_cast<std::int16_t>(raw_ - kFoulOffset));
    return std::nullopt;
  }

  friend constexpr bool operator==(ScoreCode, ScoreCode) = default;

 private:
  std::int16_t raw_ = kNotEntered;
};

}  // namespace swisspairs
