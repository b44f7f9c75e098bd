/*
 * Builds the splash lines, the main-menu caption and the buttons of the main and event menus as
 * plain data for the screens to draw. Each menu function lists its buttons in screen order with
 * their captions and then sets each enabled flag from the `available` callback. Exit buttons skip
 * that callback, so they stay usable even when it is empty.
 */
#include "startup/menus.h"

namespace swisspairs {

std::vector<std::string> SplashLines(std::string_view version_text, std::string_view platform) {
  return {std::string(kProgramTitle), "Supplied by RVO", "Version " + std::string(version_text),
          "Easy software for scoring duplicate bridge events", std::string(platform)};
}

std::string MainMenuCaption(std::string_view version_text) {
  return std::string(kProgramTitle) + " " + std::string(version_text) +
         ". For support, please Email " + std::string(kSupportAddress);
}

std::vector<MenuButtonState<MainMenuButton>> MainMenuButtons(
    const ScreenAvailable<MainMenuButton>& available) {
  std::vector<MenuButtonState<MainMenuButton>> buttons = {
      {MainMenuButton::kEvents, "Swiss Pairs Events"},
      {MainMenuButton::kPlayerDatabase, "Player Database"},
      {MainMenuButton::kImportExport, "Import/Export Event"},
      {MainMenuButton::kMasterpoints, "Masterpoints"},
      {MainMenuButton::kAdministration, "Administration"},
      {MainMenuButton::kExit, "Exit"},
  };
  for (auto& button : buttons) {
    // The `available &&` test skips an empty std::function, which would throw bad_function_call if
    // called; with it empty, only Exit is enabled.
    button.enabled = button.id == MainMenuButton::kExit || (available && available(button.id));
  }
  return buttons;
}

std::vector<MenuButtonState<EventMenuButton>> EventMenuButtons(
    bool is_component, std::string_view bridge_unit,
    const ScreenAvailable<EventMenuButton>& available) {
  std::vector<MenuButtonState<EventMenuButton>> buttons = {
      {EventMenuButton::kEventDetails, "Event Details"},
      {EventMenuButton::kPlayerNames, "Player Names"},
      {EventMenuButton::kAssignments, "Assignments"},
      {EventMenuButton::kEnterScores, "Enter Scores"},
      {EventMenuButton::kTableScorers, std::string(bridge_unit) + " Scoring"},
      {EventMenuButton::kProperties, "Properties"},
      {EventMenuButton::kReports, "Reports"},
      {EventMenuButton::kExitEvent, "Exit Event"},
  };
  for (auto& button : buttons) {
    // For a component record only Event Details, Player Names and Exit Event stay allowed;
    // Reports, for example, is disabled even when `available` answers true.
    bool allowed = true;
    switch (button.id) {
      case EventMenuButton::kEventDetails:
      case EventMenuButton::kExitEvent:
      case EventMenuButton::kPlayerNames:
        break;
      default:
        allowed = !is_component;
    }
    // Leaving the event never depends on another screen being built.
    const bool exists = button.id == EventMenuButton::kExitEvent || (available && available(button.id));
    button.enabled = allowed && exists;
  }
  return buttons;
}

}  // namespace swisspairs
