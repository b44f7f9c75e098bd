#include "app/application.h"

#include <QLabel>
#include <QMainWindow>

namespace swisspairs::app {

int RunApplication(QApplication& qt_app) {
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Tavolark SwissPairs"));
  window.setCentralWidget(new QLabel(QStringLiteral("Tavolark SwissPairs")));
  window.show();
  return qt_app.exec();
}

}  // namespace swisspairs::app
