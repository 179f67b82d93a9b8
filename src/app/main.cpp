#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <exception>

#include "app/TForm1.h"

namespace {

void ShowStartupError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Pebblewalk"), text, QMessageBox::Ok);
  box.exec();
}

}  // namespace

// The game takes no arguments and always ends with exit code 0.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pebblewalk"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pebblewalk.png")));
  // The menu entry's name, by which the desktop ties the window to that entry and its icon.
  QApplication::setDesktopFileName(QStringLiteral("io.github.pebblewalk.Pebblewalk"));
  try {
    pebblewalk::app::TForm1 form;
    form.show();
    QApplication::exec();
  } catch (const std::exception& error) {
    ShowStartupError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowStartupError(QString());
  }
  return 0;
}
