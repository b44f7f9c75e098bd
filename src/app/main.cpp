// The desktop program: everything but QApplication lives in the app library.

#include <QApplication>

#include "app/application.h"

int main(int argc, char** argv) {
  QApplication qt_app(argc, argv);
  return swisspairs::app::RunApplication(qt_app);
}
