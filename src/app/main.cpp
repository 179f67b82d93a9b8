#include <QApplication>
#include <QIcon>

#include "app/TForm1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pebblewalk"));
  QApplication::setApplicationDisplayName(QString());
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pebblewalk.png")));
  QApplication::setDesktopFileName(QStringLiteral("pebblewalk"));
  pebblewalk::app::TForm1 form;
  form.show();
  QApplication::exec();
  // Closing the window simply ends the program.
  return 0;
}
