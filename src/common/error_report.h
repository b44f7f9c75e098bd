#pragma once
// Unexpected failures inside core are exceptions; each user-level operation
// catches them at its boundary with GuardOperation, which shows the one
// standard error box and reports failure to the caller.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/prompter.h"

namespace swisspairs {

// An unexpected failure with the number and description the error box shows.
class SpError : public std::runtime_error {
 public:
  SpError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// A failure whose own text already tells the user what is wrong and what to
// do (a damaged data file, say).  GuardOperation shows that text as it
// stands, as a warning, instead of the numbered error box.
class SpNotice : public SpError {
 public:
  SpNotice(int number, const std::string& text) : SpError(number, text) {}
};

// Error numbers used for failures that have no number of their own.
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrBadRecordLength = 59;
inline constexpr int kErrPathAccess = 75;
inline constexpr int kErrDeviceIo = 57;
inline constexpr int kErrCorruptRecord = 3343;
inline constexpr int kErrGeneric = 5;

enum class OwnerKind { Module, Form };

// "Error N (description) in procedure P of Module M" (or "of Form F").
std::string FormatErrorMessage(int number, std::string_view description,
                               std::string_view procedure, std::string_view owner,
                               OwnerKind kind = OwnerKind::Module);

// Runs op; an exception is shown through the prompter as the standard error
// box and false is returned.  Returns true when op finished.
bool GuardOperation(Prompter& prompter, std::string_view procedure, std::string_view owner,
                    const std::function<void()>& op, OwnerKind kind = OwnerKind::Module);

}  // namespace swisspairs
