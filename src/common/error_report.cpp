/*
 * Builds the standard error-box text and runs operations under a catch-all that turns each
 * exception into one prompter message and a false result.
 */
#include "common/error_report.h"

#include <filesystem>
#include <new>
#include <system_error>

namespace swisspairs {

std::string FormatErrorMessage(int number, std::string_view description,
                               std::string_view procedure, std::string_view owner,
                               OwnerKind kind) {
  std::string text = "Error " + std::to_string(number) + " (" + std::string(description) +
                     ") in procedure " + std::string(procedure);
  text += kind == OwnerKind::Module ? " of Module " : " of Form ";
  text += owner;
  return text;
}

bool GuardOperation(Prompter& prompter, std::string_view procedure, std::string_view owner,
                    const std::function<void()>& op, OwnerKind kind) {
  int number = kErrGeneric;
  std::string description;
  try {
    op();
    return true;
  } catch (const SpNotice& e) {
    prompter.Message(e.what(), Icon::Warning);
    return false;
  } catch (const SpError& e) {
    number = e.number();
    description = e.what();
  } catch (const std::filesystem::filesystem_error& e) {
    number = kErrPathAccess;
    description = e.what();
  } catch (const std::system_error& e) {
    number = kErrDeviceIo;
    description = e.what();
  } catch (const std::bad_alloc&) {
    // Out of memory gets the fixed number 7; any other std::exception keeps kErrGeneric with its
    // own text.
    number = 7;
    description = "Out of memory";
  } catch (const std::exception& e) {
    description = e.what();
  }
  prompter.Message(FormatErrorMessage(number, description, procedure, owner, kind), Icon::Error);
  return false;
}

}  // namespace swisspairs
