/*
 * Shows a club-name completion box over a list of clubs, with the matching logic held in a
 * ClubLookupState and the widgets only mirroring it. Typing in the box and picking a list row are
 * passed to the state, after which ShowState copies the state's text, selection and current row
 * back onto the widgets with their signals blocked. Backspace and Delete are reported to the state
 * before the box handles them. OK asks the state to confirm through the prompter and closes only
 * when that yields a club, which chosen() then returns.
 */
#include "ui/details/club_lookup_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace swisspairs::ui {
namespace {
// Passes the explicit byte count, so the conversion does not stop at a terminator.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

ClubLookupDialog::ClubLookupDialog(std::vector<Club> clubs, Prompter& prompter, QWidget* parent)
    : QDialog(parent), state_(std::move(clubs)), prompter_(prompter) {
  setObjectName(QStringLiteral("frmClubLookup"));
  setWindowTitle(QStringLiteral("Club Lookup"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Please select Club Name"), this));
  text_ = new QLineEdit(this);
  text_->setObjectName(QStringLiteral("txtClub"));
  // Lets eventFilter see Backspace and Delete before the line edit acts on them.
  text_->installEventFilter(this);
  layout->addWidget(text_);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("lstClubs"));
  // The list is filled once, in the state's order, so a row number means the same club to the list
  // and to the state.
  for (const Club& c : state_.clubs()) list_->addItem(Q(c.name));
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &ClubLookupDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ClubLookupDialog::reject);

  // textEdited is emitted only for user edits, not for the setText in ShowState, so only real
  // typing reaches the state.
  connect(text_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    state_.TextTyped(typed.toStdString());
    ShowState();
  });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row the state already has as current is not fed back. currentRowChanged gives -1 when the
    // list loses its current row, and that is passed on as it is.
    if (row == state_.current_index()) return;
    state_.SelectEntry(row);
    ShowState();
  });
  // First sync, so the box and list open showing the state's own text and selection.
  ShowState();
}

void ClubLookupDialog::ShowState() {
  // Blocking both widgets keeps setCurrentRow and the text updates from re-entering the handlers
  // above.
  QSignalBlocker block_text(text_);
  QSignalBlocker block_list(list_);
  QString text = Q(state_.text());
  text_->setText(text);
  // Selection positions count characters, the state counts UTF-8 bytes.
  QString head = QString::fromUtf8(state_.text().data(),
                                   qsizetype(std::min(state_.selection_start(), state_.text().size())));
  // The selection starts at the character count of the text before selection_start and always runs
  // to the end; a zero selection_length makes it empty. E.g. text "Aé Club" with selection_start 3
  // bytes gives head "Aé", start 2, length 7 - 2 = 5.
  text_->setSelection(int(head.size()), int(text.size() - head.size()) *
                                            (state_.selection_length() > 0 ? 1 : 0));
  // With no selection the caret goes to the end of the text.
  if (state_.selection_length() == 0) text_->setCursorPosition(int(text.size()));
  // A negative index leaves the list's current row as it is.
  if (state_.current_index() >= 0) list_->setCurrentRow(state_.current_index());
}

bool ClubLookupDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the text box are counted. The event still goes on to normal handling, so
  // the box deletes the character after the state has been told.
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) state_.DeletionKey();
  }
  return QDialog::eventFilter(watched, event);
}

// Confirm may ask questions through the prompter. An empty result keeps the dialog open rather
// than accepting.
void ClubLookupDialog::accept() {
  chosen_ = state_.Confirm(prompter_);
  if (chosen_) QDialog::accept();
}

}  // namespace swisspairs::ui
