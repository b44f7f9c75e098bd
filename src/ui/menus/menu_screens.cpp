/*
 * Builds the main menu and the event menu as vertical columns of buttons, from a caller's list of
 * captions, ids and enabled flags. One template, AddButtons, lays out both menus. A per-menu
 * naming function gives each button its object name, and each click is re-sent as that button's id
 * through the screen's ButtonClicked signal. Each screen keeps an id-to-button map, so callers can
 * look a button up later and get null for an id it lacks.
 */
#include "ui/menus/menu_screens.h"

#include <QVBoxLayout>

namespace swisspairs::ui {
namespace {

QString MainButtonName(MainMenuButton id) {
  switch (id) {
    case MainMenuButton::kEvents: return QStringLiteral("cmdEvents");
    case MainMenuButton::kPlayerDatabase: return QStringLiteral("cmdPlayerDatabase");
    case MainMenuButton::kImportExport: return QStringLiteral("cmdImportExport");
    case MainMenuButton::kMasterpoints: return QStringLiteral("cmdMasterpoints");
    case MainMenuButton::kAdministration: return QStringLiteral("cmdAdministration");
    // kExit breaks to the shared fallback, so it and any value not named above get cmdExit.
    case MainMenuButton::kExit: break;
  }
  return QStringLiteral("cmdExit");
}

QString EventButtonName(EventMenuButton id) {
  switch (id) {
    case EventMenuButton::kEventDetails: return QStringLiteral("cmdEventDetails");
    case EventMenuButton::kPlayerNames: return QStringLiteral("cmdPlayerNames");
    case EventMenuButton::kAssignments: return QStringLiteral("cmdAssignments");
    case EventMenuButton::kEnterScores: return QStringLiteral("cmdEnterScores");
    case EventMenuButton::kTableScorers: return QStringLiteral("cmdTableScorers");
    case EventMenuButton::kProperties: return QStringLiteral("cmdProperties");
    case EventMenuButton::kReports: return QStringLiteral("cmdReports");
    // kExitEvent, like any value not named above, falls to cmdExitEvent.
    case EventMenuButton::kExitEvent: break;
  }
  return QStringLiteral("cmdExitEvent");
}

// This creates the layout on owner, so owner must have none yet. If an id appears twice in states,
// both buttons are shown, but the map keeps only the later one.
template <typename Id, typename Emit>
void AddButtons(QWidget* owner, const std::vector<MenuButtonState<Id>>& states,
                QString (*name)(Id), std::map<Id, QPushButton*>& out, Emit emit_click) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->setSpacing(10);
  for (const auto& state : states) {
    auto* button = new QPushButton(QString::fromStdString(state.caption), owner);
    button->setObjectName(name(state.id));
    button->setEnabled(state.enabled);
    button->setMinimumSize(260, 40);
    // The id is captured by value, so each button's lambda sends its own id even after the loop
    // moves on.
    const Id id = state.id;
    QObject::connect(button, &QPushButton::clicked, owner, [emit_click, id] { emit_click(id); });
    layout->addWidget(button);
    out[state.id] = button;
  }
}

}  // namespace

MainMenuScreen::MainMenuScreen(const QString& caption,
                               const std::vector<MenuButtonState<MainMenuButton>>& buttons,
                               QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("frmMainMenu"));
  setWindowTitle(caption);
  AddButtons(this, buttons, &MainButtonName, buttons_,
             [this](MainMenuButton id) { Q_EMIT ButtonClicked(id); });
}

// Using find rather than operator[] means that looking up an absent id returns null without adding
// an entry to the map.
QPushButton* MainMenuScreen::button(MainMenuButton id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

EventMenuScreen::EventMenuScreen(const QString& caption,
                                 const std::vector<MenuButtonState<EventMenuButton>>& buttons,
                                 QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("frmEventMenu"));
  setWindowTitle(caption);
  AddButtons(this, buttons, &EventButtonName, buttons_,
             [this](EventMenuButton id) { Q_EMIT ButtonClicked(id); });
}

QPushButton* EventMenuScreen::button(EventMenuButton id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

}  // namespace swisspairs::ui
