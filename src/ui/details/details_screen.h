#pragma once
// The event details screen ("Details"): club, event, officials, event code,
// scoring options and, for a new event, the movement.  Everything it does is
// the controller's; the widgets mirror controller().form().

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "details/details_controller.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace swisspairs::ui {

class DetailsScreen : public QWidget {
  Q_OBJECT

 public:
  // The buttons that lead to other screens; each is disabled until a
  // handler is set with SetButtonHandler.
  enum class LinkButton { kMasterpoints, kSetPrizes, kImportDeal, kFixedDatums, kPrintVpScale };

  // Every reference must outlive the screen.  `shared_folder` holds the
  // club lists; `downloader` fetches them when an address is set.
  DetailsScreen(DetailsEventAccess& events, DetailsSettings settings,
                const EventCodeTables& code_tables, Prompter& prompter,
                std::filesystem::path shared_folder, ListDownloader& downloader, DateParts today,
                QWidget* parent = nullptr);

  DetailsController& controller() { return controller_; }

  // Shows event n (the current event, new or saved).
  bool OpenEvent(int event_number);

  // Enables a link button and says what it does.  "Masterpoints", "Set
  // Prizes" and "Import Deal" stay disabled while the event is new; "Butler
  // Fixed Datums" refuses a new event itself.
  void SetButtonHandler(LinkButton button, std::function<void()> handler);
  // Ticks "Preset Butler Datums" (after fixed datums were stored).
  void SetPresetDatums(bool on);

 Q_SIGNALS:
  // "OK" or "Cancel" finished: open the event menu for this event.
  void eventMenuRequested(int event_number);
  // Back to the event list, with this event selected (0 = none).
  void eventListRequested(int selected_event);

 public Q_SLOTS:
  void ok();
  void cancel();
  void storeClubDefaults();
  void restoreClubDefaults();
  void clubLookup();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* AddText(const char* name, int max_length);
  QPushButton* AddButton(const char* name, const QString& text);
  void BuildLayout();
  void PushForm();
  void PullForm();
  void FillEventCodes();
  void UpdateLinkButtons();

  Prompter& prompter_;
  std::filesystem::path shared_folder_;
  ListDownloader& downloader_;
  DetailsController controller_;
  bool pushing_ = false;

  QComboBox* country_ = nullptr;
  QLineEdit* club_name_ = nullptr;
  QLineEdit* club_number_ = nullptr;
  QLineEdit* contact_name_ = nullptr;
  QLineEdit* contact_phone_ = nullptr;
  QLineEdit* contact_email_ = nullptr;
  QLineEdit* web_site_ = nullptr;
  QLineEdit* event_name_ = nullptr;
  QComboBox* day_ = nullptr;
  QComboBox* month_ = nullptr;
  QComboBox* year_ = nullptr;
  QLineEdit* director_ = nullptr;
  QLineEdit* scorer_ = nullptr;
  QLabel* event_code_label_ = nullptr;
  QComboBox* event_code_ = nullptr;
  QLineEdit* bw_club_ = nullptr;
  QLineEdit* bw_password_ = nullptr;
  QComboBox* scoring_ = nullptr;
  QComboBox* butler_drops_ = nullptr;
  QComboBox* vp_scale_ = nullptr;
  QComboBox* tables_override_ = nullptr;
  QCheckBox* in_sections_ = nullptr;
  QCheckBox* convert_to_vps_ = nullptr;
  QCheckBox* split_field_ = nullptr;
  QCheckBox* fixed_datums_ = nullptr;
  QCheckBox* leaders_butler_ = nullptr;
  QGroupBox* movement_ = nullptr;
  QTableWidget* sessions_ = nullptr;
  QTableWidget* sections_ = nullptr;
  QComboBox* boards_per_round_ = nullptr;
  QCheckBox* round_robin_ = nullptr;
  QGroupBox* section_details_ = nullptr;
  QLineEdit* section_name_ = nullptr;
  QComboBox* section_tables_ = nullptr;
  std::array<QPushButton*, 5> link_buttons_{};
  std::array<std::function<void()>, 5> link_handlers_{};
};

}  // namespace swisspairs::ui
