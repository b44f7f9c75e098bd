/*
 * Carries core's Prompter messages and questions into modal QMessageBoxes titled "Tavolark
 * SwissPairs". Core's Icon and Answer values are translated to Qt's, and the button pressed is
 * mapped back to an Answer. Text arrives as a UTF-8 string_view.
 */
#include "ui/common/qt_prompter.h"

#include <QMessageBox>
#include <QString>

namespace swisspairs::ui {
namespace {

// Icon::Info falls through to Information, and so does any value outside the four cases.
QMessageBox::Icon ToQt(Icon icon) {
  switch (icon) {
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Info: break;
  }
  return QMessageBox::Information;
}

// Answer::Ok maps to the Ok button, and so does any value outside the four cases.
QMessageBox::StandardButton ToQt(Answer a) {
  switch (a) {
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Ok: break;
  }
  return QMessageBox::Ok;
}

// The explicit length means a string_view that is not null-terminated still converts whole.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void QtPrompter::Message(std::string_view text, Icon icon) {
  QMessageBox box(ToQt(icon), QStringLiteral("Tavolark SwissPairs"), Text(text), QMessageBox::Ok,
                  parent_);
  box.exec();
}

Answer QtPrompter::Ask(std::string_view text, Buttons buttons, Answer default_answer,
                       Icon icon) {
  // Yes/No is the base set. YesNoCancel adds Cancel to it, and OkCancel replaces it entirely, so
  // any other Buttons value shows Yes and No.
  QMessageBox::StandardButtons qt_buttons = QMessageBox::Yes | QMessageBox::No;
  if (buttons == Buttons::YesNoCancel) qt_buttons |= QMessageBox::Cancel;
  if (buttons == Buttons::OkCancel) qt_buttons = QMessageBox::Ok | QMessageBox::Cancel;
  QMessageBox box(ToQt(icon), QStringLiteral("Tavolark SwissPairs"), Text(text), qt_buttons,
                  parent_);
  box.setDefaultButton(ToQt(default_answer));
  // Any result other than Yes, No or Ok is reported as Cancel.
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
  }
}

}  // namespace swisspairs::ui
