#pragma once
// The main menu and the event menu: their buttons, captions and which
// buttons may be used.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

inline constexpr std::string_view kProgramTitle = "Tavolark SwissPairs";
inline constexpr std::string_view kSupportAddress = "support@tavolark.example";

enum class MainMenuButton {
  kEvents,
  kPlayerDatabase,
  kImportExport,
  kMasterpoints,
  kAdministration,
  kExit,
};

enum class EventMenuButton {
  kEventDetails,
  kPlayerNames,
  kAssignments,
  kEnterScores,
  kTableScorers,
  kProperties,
  kReports,
  kExitEvent,
};

template <typename Id>
struct MenuButtonState {
  Id id;
  std::string caption;
  bool enabled = false;
};

// Whether the screen behind a button exists in this build.  Buttons of
// screens still to come stay visible but cannot be used.
template <typename Id>
using ScreenAvailable = std::function<bool(Id)>;

// Lines of the splash screen, top to bottom: the product name, the supplier,
// the version, the description and `platform`.
std::vector<std::string> SplashLines(std::string_view version_text, std::string_view platform);

// Milliseconds the splash screen stays up.
inline constexpr int kSplashMilliseconds = 2000;

// "Tavolark SwissPairs <version>. For support, please Email <address>".
std::string MainMenuCaption(std::string_view version_text);

// The main menu's buttons, top to bottom; "Exit" is always usable.
std::vector<MenuButtonState<MainMenuButton>> MainMenuButtons(
    const ScreenAvailable<MainMenuButton>& available);

// The event menu's buttons in screen order.  A section record that belongs
// to a master (`is_component`) offers only its names besides "Event Details"
// and "Exit Event"; the table-scorer button is named after the unit type.
std::vector<MenuButtonState<EventMenuButton>> EventMenuButtons(
    bool is_component, std::string_view bridge_unit,
    const ScreenAvailable<EventMenuButton>& available);

}  // namespace swisspairs
