/*
 * Builds the event details form and keeps its widgets in step with the DetailsForm owned by a
 * DetailsController. PushForm copies the form into the widgets and sets what is visible and
 * enabled. PullForm copies widget values back, and it runs before each controller action that
 * reads the form; PushForm follows actions whose result must be shown. Among the edit widgets only
 * the country box reacts to a change, and the pushing_ flag stops PushForm's own updates from
 * counting as user changes. Link buttons run handlers installed by the caller, and OK and Cancel
 * report the next screen through signals.
 */
#include "ui/details/details_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/column_fit.h"
#include "ui/details/club_lookup_dialog.h"

namespace swisspairs::ui {
namespace {

// UTF-8 conversions between std strings and QString; the string_view overload serves the text
// lists that fill the combo boxes.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// A cell that has no item reads as an empty string, so untouched cells are pulled as empty.
std::string CellText(QTableWidget* grid, int row, int column) {
  QTableWidgetItem* item = grid->item(row, column);
  return item ? S(item->text()) : std::string();
}

// QTableWidget cells start with no item, so the first write creates one.
void SetCell(QTableWidget* grid, int row, int column, const std::string& text) {
  QTableWidgetItem* item = grid->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  item->setText(Q(text));
}

// An out-of-range position falls back to the first entry. E.g. a stored day of 0 gives index -1
// and shows "01", and a year before kFirstYear shows the first year.
void SetIndex(QComboBox* box, int index) {
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
}

// Object names and captions of the link buttons in LinkButton order. Index i in these arrays, in
// link_buttons_ and in link_handlers_ refers to the same button.
constexpr std::array<const char*, 5> kLinkNames = {"cmdMasterpoints", "cmdPrizes",
                                                   "cmdImportDeal", "cmdFixedDatums",
                                                   "cmdPrintVPScale"};
constexpr std::array<const char*, 5> kLinkTexts = {"Masterpoints", "Set Prizes", "Import Deal",
                                                   "Butler Fixed Datums", "Print Imp->VP Scale"};

}  // namespace

// Only the controller gets the event access, settings, code tables and today's date. The screen
// keeps the prompter, folder and downloader for clubLookup.
DetailsScreen::DetailsScreen(DetailsEventAccess& events, DetailsSettings settings,
                             const EventCodeTables& code_tables, Prompter& prompter,
                             std::filesystem::path shared_folder, ListDownloader& downloader,
                             DateParts today, QWidget* parent)
    : QWidget(parent),
      prompter_(prompter),
      shared_folder_(std::move(shared_folder)),
      downloader_(downloader),
      controller_(events, std::move(settings), code_tables, prompter, today) {
  setObjectName(QStringLiteral("frmDetails"));
  setWindowTitle(QStringLiteral("Details"));
  BuildLayout();
}

// Each text box gets the screen's event filter, so Enter moves to the next field.
QLineEdit* DetailsScreen::AddText(const char* name, int max_length) {
  auto* box = new QLineEdit(this);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(max_length);
  box->installEventFilter(this);
  return box;
}

// autoDefault is off, so a focused button is not made the default that Enter would press.
QPushButton* DetailsScreen::AddButton(const char* name, const QString& text) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

void DetailsScreen::BuildLayout() {
  country_ = new QComboBox(this);
  country_->setObjectName(QStringLiteral("cboCountry"));
  // PushForm later selects the form's country by matching this text.
  for (const auto& c : CountryList()) country_->addItem(Q(c));
  // The typing limits come from the field width constants.
  club_name_ = AddText("txtClubName", int(kClubNameWidth));
  club_number_ = AddText("txtClubNumber", int(kClubNumberTyped));
  contact_name_ = AddText("txtContactName", int(kContactWidth));
  contact_phone_ = AddText("txtContactPhone", int(kContactWidth));
  contact_email_ = AddText("txtContactEmail", int(kContactEmailWidth));
  web_site_ = AddText("txtWebSite", 200);
  event_name_ = AddText("txtEventName", int(kEventNameWidth));
  day_ = new QComboBox(this);
  day_->setObjectName(QStringLiteral("cboDay"));
  // Days show as two digits, 01 to 31, and position d-1 holds day d; PushForm and PullForm convert
  // on that basis.
  for (int d = 1; d <= 31; ++d) day_->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
  month_ = new QComboBox(this);
  month_->setObjectName(QStringLiteral("cboMonth"));
  for (auto m : MonthTexts()) month_->addItem(Q(m));
  year_ = new QComboBox(this);
  year_->setObjectName(QStringLiteral("cboYear"));
  // Position i holds year kFirstYear + i, so PushForm subtracts kFirstYear and PullForm adds it
  // back.
  for (int y = kFirstYear; y <= kLastYear; ++y) year_->addItem(QString::number(y));
  director_ = AddText("txtDirector", int(kOfficialWidth));
  scorer_ = AddText("txtScorer", int(kOfficialWidth));
  // The caption starts blank; FillEventCodes sets it from the controller's current code list.
  event_code_label_ = new QLabel(this);
  event_code_ = new QComboBox(this);
  event_code_->setObjectName(QStringLiteral("cboEventCode"));
  bw_club_ = AddText("txtBWClub", int(kBridgeWebsClubWidth));
  bw_password_ = AddText("txtBWPassword", int(kBridgeWebsCodeWidth));
  bw_password_->setEchoMode(QLineEdit::Password);

  scoring_ = new QComboBox(this);
  scoring_->setObjectName(QStringLiteral("cboScoring"));
  for (auto t : ScoringMethodTexts()) scoring_->addItem(Q(t));
  butler_drops_ = new QComboBox(this);
  butler_drops_->setObjectName(QStringLiteral("cboButlerDrops"));
  for (auto t : ButlerDropsTexts()) butler_drops_->addItem(Q(t));
  vp_scale_ = new QComboBox(this);
  vp_scale_->setObjectName(QStringLiteral("cboVPScale"));
  for (auto t : VpScaleTexts()) vp_scale_->addItem(Q(t));
  tables_override_ = new QComboBox(this);
  tables_override_->setObjectName(QStringLiteral("cboTablesOverride"));
  for (const auto& t : TablesOverrideTexts()) tables_override_->addItem(Q(t));
  // Check boxes take UTF-8 captions and Latin-1 object names, like the text boxes.
  auto check = [this](const char* name, const char* text) {
    auto* box = new QCheckBox(QString::fromUtf8(text), this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
  };
  in_sections_ = check("chkInSections", "Matchpoint Within Sections");
  convert_to_vps_ = check("chkConvertToVPs", "Convert to VPs");
  split_field_ = check("chkSplitField", "Separate NS/EW Fields (NS Odd, EW Even)");
  fixed_datums_ = check("chkFixedDatums", "Preset Butler Datums");
  leaders_butler_ = check("chkLeadersButler", "Leader's Butler (Top 10)");

  movement_ = new QGroupBox(QStringLiteral("Movement"), this);
  movement_->setObjectName(QStringLiteral("fraMovement"));
  // Row 0 holds rounds and row 1 the low board for each session column; PushForm and PullForm
  // address the rows by those meanings.
  sessions_ = new QTableWidget(2, kSessionColumns, movement_);
  sessions_->setObjectName(QStringLiteral("msgSessions"));
  QStringList session_headers;
  for (int i = 1; i <= kSessionColumns; ++i) session_headers << QString::number(i);
  sessions_->setHorizontalHeaderLabels(session_headers);
  sessions_->setVerticalHeaderLabels({QStringLiteral("Rounds"), QStringLiteral("Low Board")});
  sessions_->setCornerButtonEnabled(false);
  // The filter on both grids lets Delete clear the current cell.
  sessions_->installEventFilter(this);
  sections_ = new QTableWidget(kSectionRows, 2, movement_);
  sections_->setObjectName(QStringLiteral("msgSections"));
  sections_->setHorizontalHeaderLabels({QStringLiteral("Section"), QStringLiteral("Tables")});
  sections_->installEventFilter(this);
  // Typed cells keep room for three digits even while empty.
  const int three_digits = sessions_->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
  KeepColumnsFitted(*sessions_, std::vector<int>(std::size_t(kSessionColumns), three_digits));
  KeepColumnsFitted(*sections_, {0, three_digits});
  // The two session rows and all twelve sessions are always shown whole;
  // the section list scrolls down, never sideways.
  sessions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sessions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // FittedViewSize is asked for two rows. The height is fixed and the width made a minimum, so
  // with both scroll bars off no session can be hidden.
  const QSize all_sessions = FittedViewSize(*sessions_, 2);
  sessions_->setFixedHeight(all_sessions.height());
  sessions_->setMinimumWidth(all_sessions.width());
  sections_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The section list keeps at least the size FittedViewSize gives for four rows.
  sections_->setMinimumSize(FittedViewSize(*sections_, 4));
  boards_per_round_ = new QComboBox(movement_);
  boards_per_round_->setObjectName(QStringLiteral("cboBoardsPerRound"));
  // Position i holds kMinBoardsPerRound + i boards; PushForm and PullForm convert with that
  // offset.
  for (int b = kMinBoardsPerRound; b <= kMaxBoardsPerRound; ++b) {
    boards_per_round_->addItem(QString::number(b));
  }
  round_robin_ = new QCheckBox(QStringLiteral("Round Robin"), movement_);
  round_robin_->setObjectName(QStringLiteral("chkRoundRobin"));
  auto* movement_layout = new QGridLayout(movement_);
  movement_layout->addWidget(new QLabel(QStringLiteral("Session"), movement_), 0, 0);
  movement_layout->addWidget(sessions_, 1, 0, 1, 3);
  movement_layout->addWidget(sections_, 2, 0);
  movement_layout->addWidget(new QLabel(QStringLiteral("Boards per Round"), movement_), 2, 1);
  movement_layout->addWidget(boards_per_round_, 2, 2);
  movement_layout->addWidget(round_robin_, 3, 1, 1, 2);

  section_details_ = new QGroupBox(QStringLiteral("Section Details"), this);
  section_details_->setObjectName(QStringLiteral("fraSectionDetails"));
  section_name_ = AddText("txtSectionName", int(kSectionNameWidth));
  // Moves the box under the Section Details group, so it shows and hides with that group.
  section_name_->setParent(section_details_);
  section_tables_ = new QComboBox(section_details_);
  section_tables_->setObjectName(QStringLiteral("cboSectionTables"));
  // Position t holds t tables, from 0, so section_tables is used directly as the index.
  for (int t = 0; t <= kMaxSectionDetailsTables; ++t) section_tables_->addItem(QString::number(t));
  auto* section_layout = new QFormLayout(section_details_);
  section_layout->addRow(QStringLiteral("Section"), section_name_);
  section_layout->addRow(QStringLiteral("No. of Tables"), section_tables_);

  auto* club = new QFormLayout;
  club->addRow(QStringLiteral("Country (NBO)"), country_);
  club->addRow(QStringLiteral("Club Name"), club_name_);
  club->addRow(QStringLiteral("Club Number"), club_number_);
  club->addRow(QStringLiteral("Contact Name"), contact_name_);
  club->addRow(QStringLiteral("Contact Phone"), contact_phone_);
  club->addRow(QStringLiteral("Contact Email"), contact_email_);
  club->addRow(QStringLiteral("Web Site"), web_site_);
  club->addRow(QStringLiteral("Event Name"), event_name_);
  auto* date = new QHBoxLayout;
  date->addWidget(day_);
  date->addWidget(month_);
  date->addWidget(year_);
  club->addRow(QStringLiteral("Date of Event"), date);
  club->addRow(QStringLiteral("Director"), director_);
  club->addRow(QStringLiteral("Scorer"), scorer_);
  // A label widget rather than fixed text, so FillEventCodes can change the caption when the
  // country changes.
  club->addRow(event_code_label_, event_code_);
  club->addRow(QStringLiteral("Club Code"), bw_club_);
  club->addRow(QStringLiteral("Password"), bw_password_);

  auto* options = new QFormLayout;
  // Long captions put their field on the next line rather than widen the
  // screen past a small desktop.
  options->setRowWrapPolicy(QFormLayout::WrapLongRows);
  options->addRow(QStringLiteral("Scoring Method"), scoring_);
  options->addRow(QStringLiteral("Butler Drops"), butler_drops_);
  options->addRow(QStringLiteral("VP Scale (Butler, XImp Scoring only)"), vp_scale_);
  options->addRow(QStringLiteral("No.of Tables Override (Allows user defined Board Top)"),
                  tables_override_);
  options->addRow(in_sections_);
  options->addRow(convert_to_vps_);
  options->addRow(split_field_);
  options->addRow(fixed_datums_);
  options->addRow(leaders_butler_);

  auto* right = new QVBoxLayout;
  right->addLayout(options);
  right->addWidget(movement_);
  right->addWidget(section_details_);
  auto* top = new QHBoxLayout;
  top->addLayout(club);
  top->addLayout(right);

  // The buttons of this screen and those opening other windows, a row each,
  // so the screen fits a 1024-pixel desktop.
  auto* buttons = new QHBoxLayout;
  auto* link_row = new QHBoxLayout;
  auto* ok_button = AddButton("cmdOK", QStringLiteral("OK"));
  auto* cancel_button = AddButton("cmdCancel", QStringLiteral("Cancel"));
  auto* store_button = AddButton("cmdStoreDefaults", QStringLiteral("Store as Club Defaults"));
  auto* restore_button = AddButton("cmdRestoreDefaults", QStringLiteral("Restore Club Defaults"));
  auto* lookup_button = AddButton("cmdClubLookup", QStringLiteral("Club Lookup"));
  for (auto* b : {ok_button, cancel_button, store_button, restore_button, lookup_button}) {
    buttons->addWidget(b);
  }
  // The buttons start disabled; UpdateLinkButtons enables each one once its handler is set.
  for (std::size_t i = 0; i < link_buttons_.size(); ++i) {
    link_buttons_[i] = AddButton(kLinkNames[i], QString::fromUtf8(kLinkTexts[i]));
    link_buttons_[i]->setEnabled(false);
    link_row->addWidget(link_buttons_[i]);
    // The form is pulled first so the handler sees what is on screen. Butler Fixed Datums also
    // stops here whenever MayOpenFixedDatums returns false.
    connect(link_buttons_[i], &QPushButton::clicked, this, [this, i] {
      PullForm();
      if (i == std::size_t(LinkButton::kFixedDatums) && !controller_.MayOpenFixedDatums()) return;
      if (link_handlers_[i]) link_handlers_[i]();
    });
  }
  connect(ok_button, &QPushButton::clicked, this, &DetailsScreen::ok);
  connect(cancel_button, &QPushButton::clicked, this, &DetailsScreen::cancel);
  connect(store_button, &QPushButton::clicked, this, &DetailsScreen::storeClubDefaults);
  connect(restore_button, &QPushButton::clicked, this, &DetailsScreen::restoreClubDefaults);
  connect(lookup_button, &QPushButton::clicked, this, &DetailsScreen::clubLookup);
  // Ignored during PushForm, whose setCurrentText would otherwise hand the stored country back as
  // a change. Otherwise the form is pulled before the controller reacts to the new country, and
  // the event codes are rebuilt for it.
  connect(country_, &QComboBox::currentTextChanged, this, [this](const QString& country) {
    if (pushing_) return;
    PullForm();
    controller_.CountryChanged(S(country));
    FillEventCodes();
  });

  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addLayout(buttons);
  page->addLayout(link_row);
  // Long list entries show whole in the open list, not in the closed box.
  constexpr int kShownCharacters = 20;
  // Runs after every combo box exists. event_code_ is still empty here, so it keeps its default
  // sizing even if the codes filled in later are long.
  for (QComboBox* box : findChildren<QComboBox*>()) {
    qsizetype longest = 0;
    for (int i = 0; i < box->count(); ++i) longest = std::max(longest, box->itemText(i).size());
    // E.g. a box whose longest entry has 30 characters closes to a 20-character width and shows
    // the whole entries only when opened; a box whose entries have 20 characters or fewer is left
    // as it is.
    if (longest <= kShownCharacters) continue;
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kShownCharacters);
  }
}

// When the controller cannot open the event, the widgets are left untouched and false is returned.
// Otherwise the title becomes the controller's caption and the form is pushed.
bool DetailsScreen::OpenEvent(int event_number) {
  if (!controller_.Open(event_number)) return false;
  setWindowTitle(Q(controller_.caption()));
  PushForm();
  return true;
}

// Passing an empty function disables the button again.
void DetailsScreen::SetButtonHandler(LinkButton button, std::function<void()> handler) {
  link_handlers_[std::size_t(button)] = std::move(handler);
  UpdateLinkButtons();
}

// Sets both the form and the box, so a later PullForm reads back the same value.
void DetailsScreen::SetPresetDatums(bool on) {
  controller_.form().fixed_datums = on;
  fixed_datums_->setChecked(on);
}

// A button is enabled only when it has a handler. Masterpoints, Set Prizes and Import Deal also
// need saved_event_buttons_enabled from the controller.
void DetailsScreen::UpdateLinkButtons() {
  for (std::size_t i = 0; i < link_buttons_.size(); ++i) {
    bool enabled = bool(link_handlers_[i]);
    auto which = LinkButton(i);
    if (which == LinkButton::kMasterpoints || which == LinkButton::kSetPrizes ||
        which == LinkButton::kImportDeal) {
      enabled = enabled && controller_.saved_event_buttons_enabled();
    }
    link_buttons_[i]->setEnabled(enabled);
  }
}

void DetailsScreen::FillEventCodes() {
  // Blocked, so clearing and refilling the list emits no index changes.
  QSignalBlocker block(event_code_);
  const EventCodeList& codes = controller_.event_codes();
  event_code_label_->setText(Q(codes.label));
  event_code_->clear();
  for (const auto& t : codes.texts) event_code_->addItem(Q(t));
  // SetIndex shows the first code when the stored position lies past the new list's end.
  SetIndex(event_code_, controller_.form().event_code_position);
}

void DetailsScreen::PushForm() {
  // Raised for the whole copy, so the country handler ignores the change that setCurrentText
  // causes.
  pushing_ = true;
  const DetailsForm& f = controller_.form();
  // On this non-editable box setCurrentText selects only a matching entry; an unknown country
  // leaves the current selection as it was.
  country_->setCurrentText(Q(f.country));
  club_name_->setText(Q(f.club_name));
  club_number_->setText(Q(f.club_number));
  contact_name_->setText(Q(f.contact_name));
  contact_phone_->setText(Q(f.contact_phone));
  contact_email_->setText(Q(f.contact_email));
  web_site_->setText(Q(f.web_site));
  event_name_->setText(Q(f.event_name));
  SetIndex(day_, f.date.day - 1);
  SetIndex(month_, f.date.month - 1);
  SetIndex(year_, f.date.year - kFirstYear);
  director_->setText(Q(f.director));
  scorer_->setText(Q(f.scorer));
  // Refilled after the country is set, so the code list and its caption match that country.
  FillEventCodes();
  bw_club_->setText(Q(f.bridgewebs_club));
  bw_password_->setText(Q(f.bridgewebs_code));
  SetIndex(scoring_, f.scoring_position);
  SetIndex(butler_drops_, f.butler_drops_position);
  SetIndex(vp_scale_, f.vp_scale_position);
  SetIndex(tables_override_, f.tables_override_position);
  in_sections_->setChecked(f.in_sections);
  convert_to_vps_->setChecked(f.convert_to_vps);
  split_field_->setChecked(f.split_field);
  fixed_datums_->setChecked(f.fixed_datums);
  leaders_butler_->setChecked(f.leaders_butler);

  for (int c = 0; c < kSessionColumns; ++c) {
    SetCell(sessions_, 0, c, f.sessions[std::size_t(c)].rounds);
    SetCell(sessions_, 1, c, f.sessions[std::size_t(c)].low_board);
  }
  // Rows beyond f.sections' size get empty cells, which clears rows left from an earlier event.
  for (int r = 0; r < kSectionRows; ++r) {
    const SectionCells& cells =
        std::size_t(r) < f.sections.size() ? f.sections[std::size_t(r)] : SectionCells{};
    SetCell(sections_, r, 0, cells.name);
    SetCell(sections_, r, 1, cells.tables);
  }
  SetIndex(boards_per_round_, f.boards_per_round - kMinBoardsPerRound);
  round_robin_->setChecked(f.round_robin);
  section_name_->setText(Q(f.section_name));
  SetIndex(section_tables_, f.section_tables);

  // These come from the controller. The movement grids are disabled, not hidden, when it can be
  // seen but not edited.
  movement_->setVisible(controller_.movement_visible());
  const bool editable = controller_.movement_editable();
  for (QWidget* w : std::initializer_list<QWidget*>{sessions_, sections_, boards_per_round_,
                                                    round_robin_}) {
    w->setEnabled(editable);
  }
  section_details_->setVisible(controller_.section_details_visible());
  UpdateLinkButtons();
  pushing_ = false;
}

// Copies each widget back into the controller's form; nothing is checked here.
void DetailsScreen::PullForm() {
  DetailsForm& f = controller_.form();
  f.country = S(country_->currentText());
  f.club_name = S(club_name_->text());
  f.club_number = S(club_number_->text());
  f.contact_name = S(contact_name_->text());
  f.contact_phone = S(contact_phone_->text());
  f.contact_email = S(contact_email_->text());
  f.web_site = S(web_site_->text());
  f.event_name = S(event_name_->text());
  // Positions turn back into numbers: day position 4 gives day 5, and year position 3 gives
  // kFirstYear + 3.
  f.date = {day_->currentIndex() + 1, month_->currentIndex() + 1,
            year_->currentIndex() + kFirstYear};
  f.director = S(director_->text());
  f.scorer = S(scorer_->text());
  // An empty code list reports index -1, which is stored as 0.
  f.event_code_position = std::max(0, event_code_->currentIndex());
  f.bridgewebs_club = S(bw_club_->text());
  f.bridgewebs_code = S(bw_password_->text());
  f.scoring_position = scoring_->currentIndex();
  f.butler_drops_position = butler_drops_->currentIndex();
  f.vp_scale_position = vp_scale_->currentIndex();
  f.tables_override_position = tables_override_->currentIndex();
  f.in_sections = in_sections_->isChecked();
  f.convert_to_vps = convert_to_vps_->isChecked();
  f.split_field = split_field_->isChecked();
  f.fixed_datums = fixed_datums_->isChecked();
  f.leaders_butler = leaders_butler_->isChecked();
  // When the movement cannot be edited, the form keeps its own movement values and the disabled
  // grids are not read.
  if (controller_.movement_editable()) {
    for (int c = 0; c < kSessionColumns; ++c) {
      f.sessions[std::size_t(c)] = {CellText(sessions_, 0, c), CellText(sessions_, 1, c)};
    }
    // Resizes sections to exactly kSectionRows empty entries, dropping any beyond that before the
    // rows are read.
    f.sections.assign(kSectionRows, {});
    for (int r = 0; r < kSectionRows; ++r) {
      f.sections[std::size_t(r)] = {CellText(sections_, r, 0), CellText(sections_, r, 1)};
    }
    f.boards_per_round = boards_per_round_->currentIndex() + kMinBoardsPerRound;
    f.round_robin = round_robin_->isChecked();
  }
  f.section_name = S(section_name_->text());
  f.section_tables = section_tables_->currentIndex();
}

void DetailsScreen::ok() {
  PullForm();
  DetailsNext next = controller_.Ok();
  switch (next.screen) {
    case DetailsNext::Screen::kStay:
      // kStay pushes the form again, so whatever Ok left in the form shows on screen.
      PushForm();
      break;
    case DetailsNext::Screen::kEventMenu:
      Q_EMIT eventMenuRequested(next.event);
      break;
    case DetailsNext::Screen::kEventList:
      Q_EMIT eventListRequested(next.event);
      break;
  }
}

// Nothing is pulled, so on-screen edits are not passed to the controller. Every result other than
// kEventMenu, kStay included, goes to the event list.
void DetailsScreen::cancel() {
  DetailsNext next = controller_.Cancel();
  if (next.screen == DetailsNext::Screen::kEventMenu) {
    Q_EMIT eventMenuRequested(next.event);
  } else {
    Q_EMIT eventListRequested(next.event);
  }
}

void DetailsScreen::storeClubDefaults() {
  PullForm();
  controller_.StoreClubDefaults();
}

// Pulls before and pushes after, so the controller works on the screen's current values and the
// screen then shows the result.
void DetailsScreen::restoreClubDefaults() {
  PullForm();
  controller_.RestoreClubDefaultsButton();
  PushForm();
}

// Ends here when StartClubLookup returns nothing. The dialog is modal, and only OK with a chosen
// club reaches ClubChosen and the push that follows.
void DetailsScreen::clubLookup() {
  PullForm();
  auto clubs = controller_.StartClubLookup(shared_folder_, downloader_);
  if (!clubs) return;
  ClubLookupDialog dialog(std::move(*clubs), prompter_, this);
  if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return;
  controller_.ClubChosen(*dialog.chosen());
  PushForm();
}

// Enter in any watched text box moves focus on and is consumed, so it never reaches a button.
bool DetailsScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (qobject_cast<QLineEdit*>(watched) &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      focusNextChild();
      return true;
    }
    // Delete clears the current cell's text and is consumed. With no current item it passes on to
    // normal handling.
    auto* grid = qobject_cast<QTableWidget*>(watched);
    // While a cell is being edited its keys go to the editor, not the grid.
    if (grid && key->key() == Qt::Key_Delete && grid->currentItem()) {
      grid->currentItem()->setText(QString());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace swisspairs::ui
