/*
 * Builds the "Print Menu" report screen and mirrors the ReportRunController that it creates and
 * owns. Widgets forward each user change to the controller. Show and ShowOptions copy the
 * controller's state back and set showing_ meanwhile, so the change signals raised by that copying
 * are not sent back to the controller. The option boxes of every report are created once, and
 * ShowOptions only picks and lays out the visible ones. The screen starts from remembered state
 * and writes it back on Return. It either uses a given ReportOutput or owns a QtReportOutput whose
 * printer name follows the printer settings dialog.
 */
#include "ui/reports/report_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "common/error_report.h"
#include "reports/history_report.h"
#include "ui/common/column_fit.h"
#include "ui/reports/printer_settings_screen.h"
#include "ui/reports/qt_report_output.h"

namespace swisspairs::ui {
namespace {

// Reads the bytes as UTF-8 with an explicit length, so the whole string is converted even if it
// holds a null byte.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Captions that ShowOptions places as labelled text fields rather than as check boxes.
const std::string kFilter = "Category Filter";
const std::string kNote = "Note";
const std::string kPair = "CheckSlips Pair";
// The note's maximum length in characters; it also sets the note field's minimum width.
constexpr int kNoteLength = 54;
// Option boxes in screen order, every report's (the masterpoint box is
// added under its caption for the event).
const std::vector<std::string> kAllBoxes = {
    "Ranks + Next Round Assigns", "Ranks + Boards Played", "Ranks / Exc Adjustments", "Ranks / Inc Missing Pairs",
    "Ranks + Latest Match Score", "Ranks + NBO Numbers", "Ranks / Exc Matches in Play", "Ranks + Prizes/Qualifiers",
    "Ranks / In Pair Order ", "Ranks + Match Scores", "Ranks + Tie-Break Points", "Ranks + Matches Won/Drawn",
    "Ranks + Session Scores", "Ranks + Session C/F Scores", "Ranks + Stratified Awards", "MatchScores + Names",
    "MatchScores / Results Only", "Travellers / Condensed", "Travellers / Group Sections",
    "Travellers + Hand Records", "Travellers / in NS Order", "Travellers + Pair Names",
    "Travellers / in Suit/Declarer Order", "CheckSlips / Collated (for Guillorine)", "CheckSlips / Expanded",
    "CheckSlips / in Pair Order ", "CheckSlips /  exc Leader Info", "CheckSlips / One per Row",
    "Frequencies + Hand Records", "Draw Slips", "Assignments / Condensed",
};
// The captions are also the keys of buttons_ and the source of the buttons' object names.
const std::vector<QString> kButtons = {
    QStringLiteral("Display On Screen"), QStringLiteral("Scroll Report"),      QStringLiteral("Printer Preview"),
    QStringLiteral("Send to Printer"),   QStringLiteral("Find Player"),        QStringLiteral("Internet Functions"),
    QStringLiteral("Printer Settings"),  QStringLiteral("Return"),
};

// Object names for the option boxes: "chk" and the caption's letters.
QString BoxName(const std::string& caption) {
  // Keeps letters and digits only, e.g. "Ranks + NBO Numbers" becomes chkRanksNBONumbers.
  QString name = QStringLiteral("chk");
  for (const QChar c : Q(caption)) {
    if (c.isLetterOrNumber()) name += c;
  }
  return name;
}

// e.g. "Send to Printer" becomes cmdSendtoPrinter.
QString ButtonName(const QString& caption) {
  QString name = QStringLiteral("cmd");
  for (const QChar c : caption) {
    if (c.isLetterOrNumber()) name += c;
  }
  return name;
}

// clear and addItem emit currentIndexChanged, which is why Fill is called only from Show while
// showing_ is set.
void Fill(QComboBox* box, const std::vector<std::string>& items, int current) {
  box->clear();
  for (const auto& item : items) box->addItem(Q(item));
  box->setCurrentIndex(current);
}

}  // namespace

// Choices listed in the switch are available; any other value, including one outside the enum's
// named values, reaches the final false.
bool ReportScreen::ReportAvailable(ReportChoice choice) {
  switch (choice) {
    case ReportChoice::Ranks:
    case ReportChoice::MatchScores:
    case ReportChoice::History:
    case ReportChoice::CheckSlips:
    case ReportChoice::StartLineup:
    case ReportChoice::Assignments:
    case ReportChoice::Movement:
    case ReportChoice::TableScores:
    case ReportChoice::Travellers:
    case ReportChoice::Frequencies:
    case ReportChoice::ClubPrint:
      return true;
  }
  return false;
}

// rfind(prefix, 0) == 0 is a starts-with test, so any caption beginning "Ranks + Masterpoints" is
// disabled, as are the two exact captions.
bool ReportScreen::OptionAvailable(const std::string& caption) {
  return caption.rfind("Ranks + Masterpoints", 0) != 0 && caption != "Ranks + Prizes/Qualifiers" &&
         caption != "Ranks + Stratified Awards";
}

ReportScreen::ReportScreen(const ReportEventInfo& event, ReportRunner& runner, Prompter& prompter,
                           SettingsStore& settings, DataPaths paths, ReportScreenMemory* memory,
                           ReportOutput* output, ReportClock clock, QWidget* parent)
    : QWidget(parent), prompter_(prompter), settings_(settings), memory_(memory) {
  setObjectName(QStringLiteral("frmReports"));
  setWindowTitle(QStringLiteral("Print Menu"));
  // With no output given, the screen makes and owns a Qt one; a given output is used as passed and
  // not owned.
  if (!output) {
    own_output_ = std::make_unique<QtReportOutput>(this, settings);
    output = own_output_.get();
  }
  output_ = output;
  // The controller must exist before BuildLayout, which asks it for the masterpoint caption.
  controller_ = std::make_unique<ReportRunController>(event, runner, *output, prompter, settings, std::move(paths),
                                                      std::move(clock));
  BuildLayout();
  // The display button exists only after BuildLayout; a given output keeps whatever button it
  // already has.
  if (own_output_) own_output_->set_display_button(button(QStringLiteral("Display On Screen")));

  // With no memory the screen starts from default state; an unavailable remembered choice falls
  // back to Ranks before Open.
  ReportScreenMemory remembered = memory ? *memory : ReportScreenMemory{};
  if (!ReportAvailable(remembered.choice)) remembered.choice = ReportChoice::Ranks;
  controller_->Open(remembered);
  Show();
}

ReportScreen::~ReportScreen() = default;

QCheckBox* ReportScreen::AddBox(const std::string& caption) {
  auto* box = new QCheckBox(Q(caption), options_);
  box->setObjectName(BoxName(caption));
  box->setEnabled(OptionAvailable(caption));
  // The caption is copied into the handler; toggles made while showing_ is set come from Show or
  // ShowOptions and are not forwarded.
  connect(box, &QCheckBox::toggled, this, [this, caption](bool on) {
    if (!showing_) controller_->SetBox(caption, on);
  });
  // A repeated caption replaces the map entry, so option() then finds only the later box.
  boxes_[caption] = box;
  return box;
}

void ReportScreen::BuildLayout() {
  // "Print Menu": one choice.
  auto* menu_group = new QGroupBox(QStringLiteral("Print Menu"), this);
  reports_ = new QListWidget(menu_group);
  reports_->setObjectName(QStringLiteral("lstPrintMenu"));
  const auto& items = ReportChoiceItems();
  // Row i stands for ReportChoice value i; unavailable reports are listed but not selectable.
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* item = new QListWidgetItem(Q(items[i]), reports_);
    if (!ReportAvailable(static_cast<ReportChoice>(i))) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
  }
  reports_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  reports_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* menu_layout = new QVBoxLayout(menu_group);
  menu_layout->addWidget(reports_);
  menu_layout->addStretch(1);
  connect(reports_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 (no current row) and rows past the item list are ignored.
    if (showing_ || row < 0 || row >= int(ReportChoiceItems().size())) return;
    const auto choice = static_cast<ReportChoice>(row);
    if (!ReportAvailable(choice)) {
      // Reports still to come cannot be taken, even from code.
      showing_ = true;
      reports_->setCurrentRow(static_cast<int>(controller_->choice()));
      showing_ = false;
      return;
    }
    // Only the options panel is redrawn here; the session, section, round and pair lists keep
    // their contents.
    controller_->SetChoice(choice);
    ShowOptions();
  });

  // The option boxes of every report; ShowOptions lays out the chosen one's.
  auto* options_group = new QGroupBox(this);
  options_ = new QWidget(options_group);
  options_layout_ = new QGridLayout(options_);
  options_layout_->setContentsMargins(0, 0, 0, 0);
  for (const auto& caption : kAllBoxes) AddBox(caption);
  // The event's masterpoint box goes after the fixed list, with its caption taken from the
  // controller.
  AddBox(controller_->MasterpointBoxCaption());
  pair_label_ = new QLabel(Q(kPair), options_);
  pairs_ = new QComboBox(options_);
  pairs_->setObjectName(QStringLiteral("cboCheckSlipsPair"));
  pairs_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  pair_label_->setBuddy(pairs_);
  connect(pairs_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!showing_) controller_->SetPair(i);
  });
  filter_label_ = new QLabel(Q(kFilter), options_);
  filter_ = new QLineEdit(options_);
  filter_->setObjectName(QStringLiteral("txtCategoryFilter"));
  filter_label_->setBuddy(filter_);
  // textEdited fires only when the user types, not on setText in Show, so these two handlers need
  // no showing_ check.
  connect(filter_, &QLineEdit::textEdited, this, [this](const QString& t) { controller_->SetFilter(t.toStdString()); });
  note_label_ = new QLabel(Q(kNote), options_);
  note_ = new QLineEdit(options_);
  note_->setObjectName(QStringLiteral("txtNote"));
  note_->setMaxLength(kNoteLength);
  // Wide enough for half of 54 'M' characters in the field's font.
  note_->setMinimumWidth(note_->fontMetrics().horizontalAdvance(QString(kNoteLength, QLatin1Char('M'))) / 2);
  note_label_->setBuddy(note_);
  connect(note_, &QLineEdit::textEdited, this, [this](const QString& t) { controller_->SetNote(t.toStdString()); });
  auto* options_outer = new QVBoxLayout(options_group);
  options_outer->addWidget(options_);
  options_outer->addStretch(1);

  // "Print To", the lists and the information grid.
  auto* choices = new QGroupBox(this);
  auto* choices_layout = new QVBoxLayout(choices);
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  choices_layout->addLayout(form);
  print_to_ = new QComboBox(choices);
  print_to_->setObjectName(QStringLiteral("cboPrintTo"));
  for (const auto& item : PrintToItems()) print_to_->addItem(Q(item));
  form->addRow(QStringLiteral("Print To"), print_to_);
  connect(print_to_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Indexes outside the PrintTo items, such as -1, are ignored.
    if (!showing_ && i >= 0 && i < int(PrintToItems().size())) controller_->SetPrintTo(static_cast<PrintTo>(i));
  });
  sessions_ = new QComboBox(choices);
  sessions_->setObjectName(QStringLiteral("cboInSession"));
  session_label_ = new QLabel(QStringLiteral("InSession"), choices);
  form->addRow(session_label_, sessions_);
  connect(sessions_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!showing_) controller_->SetSession(i);
  });
  sections_ = new QComboBox(choices);
  sections_->setObjectName(QStringLiteral("cboInSection"));
  sections_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  sections_->setMinimumContentsLength(6);
  form->addRow(QStringLiteral("InSection"), sections_);
  connect(sections_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!showing_) controller_->SetSection(i);
  });
  rounds_ = new QComboBox(choices);
  rounds_->setObjectName(QStringLiteral("cboRound"));
  form->addRow(QStringLiteral("Round"), rounds_);
  connect(rounds_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!showing_) controller_->SetRound(i);
  });
  // Starts with 3 rows of label and number; Show resizes it to the controller's InfoGrid.
  info_ = new QTableWidget(3, 2, choices);
  info_->setObjectName(QStringLiteral("grdInfo"));
  info_->horizontalHeader()->hide();
  info_->verticalHeader()->hide();
  info_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  info_->setSelectionMode(QAbstractItemView::NoSelection);
  info_->setFocusPolicy(Qt::NoFocus);
  info_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  info_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  info_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  KeepColumnsFitted(*info_);
  choices_layout->addWidget(info_);
  choices_layout->addStretch(1);

  // The buttons.
  auto* run_row = new QHBoxLayout;
  auto* other_row = new QHBoxLayout;
  // Each button is created once and reached afterwards through buttons_ by caption.
  for (const QString& caption : kButtons) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(ButtonName(caption));
    buttons_[caption] = b;
  }
  find_text_ = new QLineEdit(this);
  find_text_->setObjectName(QStringLiteral("txtFindPlayer"));
  for (const char* c : {"Display On Screen", "Scroll Report", "Printer Preview", "Send to Printer"})
    run_row->addWidget(buttons_[QString::fromLatin1(c)]);
  run_row->addStretch(1);
  other_row->addWidget(find_text_);
  for (const char* c : {"Find Player", "Internet Functions", "Printer Settings"})
    other_row->addWidget(buttons_[QString::fromLatin1(c)]);
  other_row->addStretch(1);
  other_row->addWidget(buttons_[QStringLiteral("Return")]);

  const std::pair<const char*, RunButton> runs[] = {{"Display On Screen", RunButton::Display},
                                                     {"Scroll Report", RunButton::Scroll},
                                                     {"Printer Preview", RunButton::Preview},
                                                     {"Send to Printer", RunButton::Print}};
  // Each run button passes its RunButton to run(), which pulls the text fields first.
  for (const auto& [caption, id] : runs) {
    connect(buttons_[QString::fromLatin1(caption)], &QPushButton::clicked, this, [this, id = id] { run(id); });
  }
  // The scrolling display and the internet screen come with their own work.
  buttons_[QStringLiteral("Scroll Report")]->setEnabled(false);
  buttons_[QStringLiteral("Internet Functions")]->setEnabled(false);
  buttons_[QStringLiteral("Find Player")]->setEnabled(false);
  // With no handler the click does nothing; the button is off during the search, so a click
  // handled meanwhile cannot start a second one.
  connect(buttons_[QStringLiteral("Find Player")], &QPushButton::clicked, this, [this] {
    if (!find_player_) return;
    QPushButton* b = buttons_[QStringLiteral("Find Player")];
    b->setEnabled(false);
    find_player_(find_text_->text().toStdString());
    b->setEnabled(true);
  });
  connect(buttons_[QStringLiteral("Printer Settings")], &QPushButton::clicked, this,
          &ReportScreen::openPrinterSettings);
  connect(buttons_[QStringLiteral("Return")], &QPushButton::clicked, this, &ReportScreen::returnToMenu);

  auto* top = new QHBoxLayout;
  top->addWidget(menu_group);
  top->addWidget(options_group, 1);
  top->addWidget(choices);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(run_row);
  layout->addLayout(other_row);
}

// An empty handler leaves "Find Player" disabled.
void ReportScreen::SetFindPlayerHandler(std::function<void(const std::string&)> handler) {
  find_player_ = std::move(handler);
  buttons_[QStringLiteral("Find Player")]->setEnabled(bool(find_player_));
}

void ReportScreen::UseFindPlayer(ReportContext report, std::filesystem::path reports_folder) {
  // Each search builds a fresh Ranking and SeatTable and runs FindPlayer inside GuardOperation;
  // the viewer opens only when a player was found.
  SetFindPlayerHandler([this, report, folder = std::move(reports_folder)](const std::string& text) mutable {
    Ranking ranking(report.prompter);
    SeatTable seats;
    FindPlayerResult result;
    GuardOperation(
        report.prompter, "cmdFindPlayer_Click", "frmReports",
        [&] { result = FindPlayer(report, text, folder, ranking, seats); }, OwnerKind::Form);
    if (result.found) output_->OpenTextViewer(result.file);
  });
}

QCheckBox* ReportScreen::option(const std::string& caption) const {
  // Null when no box has that caption.
  const auto it = boxes_.find(caption);
  return it == boxes_.end() ? nullptr : it->second;
}

QPushButton* ReportScreen::button(const QString& caption) const {
  // Null when no button has that caption.
  const auto it = buttons_.find(caption);
  return it == buttons_.end() ? nullptr : it->second;
}

void ReportScreen::Show() {
  // Covers every widget update below that emits a change signal, so none of them is forwarded.
  showing_ = true;
  const ReportRunController& c = *controller_;
  reports_->setCurrentRow(static_cast<int>(c.choice()));
  print_to_->setCurrentIndex(static_cast<int>(c.print_to()));
  Fill(sessions_, c.SessionItems(), c.session());
  // The session list and its label appear only with more than one session; the list is filled
  // either way.
  const bool sessions = c.SessionItems().size() > 1;
  sessions_->setVisible(sessions);
  session_label_->setVisible(sessions);
  Fill(sections_, c.SectionItems(), c.section());
  Fill(rounds_, c.RoundItems(), c.round());
  Fill(pairs_, c.PairItems(), c.pair());
  note_->setText(Q(c.note()));
  filter_->setText(Q(c.filter()));
  const auto info = c.InfoGrid();
  info_->setRowCount(int(info.size()));
  for (std::size_t r = 0; r < info.size(); ++r) {
    for (int col = 0; col < 2; ++col) {
      // Column 0 holds the label, column 1 the number, aligned right.
      auto* item = new QTableWidgetItem(col == 0 ? Q(info[r].first) : QString::number(info[r].second));
      if (col == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      info_->setItem(int(r), col, item);
    }
  }
  // Cleared before ShowOptions, which sets and clears it itself.
  showing_ = false;
  ShowOptions();
  // The grid is as big as its three rows, without scroll bars.
  FitColumns(*info_);
  FitRowHeight(*info_);
  // Fixed size is the header lengths plus the frame on both sides, e.g. columns of 120 and 40 with
  // a 1-pixel frame give a width of 162.
  const int frame = 2 * info_->frameWidth();
  info_->setFixedSize(info_->horizontalHeader()->length() + frame, info_->verticalHeader()->length() + frame);
}

void ReportScreen::ShowOptions() {
  showing_ = true;
  // Every box is checked from the controller and hidden; only the visible ones are shown again
  // below.
  for (auto& [caption, box] : boxes_) {
    box->setChecked(controller_->Box(caption));
    box->hide();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{pair_label_, pairs_, filter_label_, filter_, note_label_, note_})
    w->hide();
  while (options_layout_->count() > 0) delete options_layout_->takeAt(0);

  const auto visible = controller_->VisibleBoxes();
  std::vector<QCheckBox*> checks;
  std::vector<std::pair<QLabel*, QWidget*>> fields;
  for (const auto& caption : visible) {
    if (caption == kPair) {
      fields.emplace_back(pair_label_, pairs_);
    } else if (caption == kFilter) {
      fields.emplace_back(filter_label_, filter_);
    } else if (caption == kNote) {
      fields.emplace_back(note_label_, note_);
    } else if (QCheckBox* box = option(caption)) {
      checks.push_back(box);
    }
  }
  // Two columns of boxes, then the text fields across the width.
  const int per_column = int(checks.size() + 1) / 2;
  for (int i = 0; i < int(checks.size()); ++i) {
    options_layout_->addWidget(checks[std::size_t(i)], i % std::max(per_column, 1), i / std::max(per_column, 1));
    checks[std::size_t(i)]->show();
  }
  // Text fields start below the longer box column, each label on one row and its field spanning
  // both columns on the next.
  int row = per_column;
  for (auto& [label, field] : fields) {
    options_layout_->addWidget(label, row, 0);
    options_layout_->addWidget(field, row + 1, 0, 1, 2);
    label->show();
    field->show();
    row += 2;
  }
  showing_ = false;
}

// Makes sure the controller has the note and filter as shown before a run or a return.
void ReportScreen::Pull() {
  controller_->SetNote(note_->text().toStdString());
  controller_->SetFilter(filter_->text().toStdString());
}

void ReportScreen::run(RunButton button) {
  Pull();
  // The result of the latest run is kept in last_.
  last_ = controller_->Run(button);
}

void ReportScreen::openPrinterSettings() {
  // The dialog is window-modal and deletes itself on close; only an accepted dialog, whose
  // settings were saved, updates the owned output's printer name.
  auto* screen = new PrinterSettingsScreen(settings_, prompter_, this);
  screen->setAttribute(Qt::WA_DeleteOnClose);
  screen->setWindowModality(Qt::WindowModal);
  connect(screen, &QDialog::accepted, this, [this, screen] {
    if (own_output_) own_output_->set_printer_name(screen->printer_name());
  });
  screen->open();
}

void ReportScreen::returnToMenu() {
  Pull();
  // The state is saved only when the caller supplied a memory.
  if (memory_) *memory_ = controller_->Memory();
  Q_EMIT returnRequested();
}

}  // namespace swisspairs::ui
