#include "app/QtDialogs.h"

#include <QMessageBox>

namespace pebblewalk::app {

namespace {

const QString kTitle = QStringLiteral("Pebblewalk");

}  // namespace

FileDialog::FileDialog(QWidget* parent, QFileDialog::AcceptMode mode)
    : parent_(parent), mode_(mode) {}

bool FileDialog::Execute() {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(mode_);
  // Open also hands back names of files that do not exist, so that the game can say it
  // cannot open them; Save replaces a file without asking.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!FileName.isEmpty()) dialog.selectFile(FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileName = dialog.selectedFiles().constFirst();
  return true;
}

QtDialogs::QtDialogs(QWidget* parent, FileDialog& openDialog, FileDialog& saveDialog)
    : parent_(parent), open_(openDialog), save_(saveDialog) {}

void QtDialogs::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, kTitle, QString::fromStdString(text), QMessageBox::Ok,
                  parent_);
  box.exec();
}

void QtDialogs::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, kTitle, QString::fromStdString(text), QMessageBox::Ok,
                  parent_);
  box.exec();
}

std::optional<std::string> QtDialogs::AskSaveFileName() {
  if (!save_.Execute()) return std::nullopt;
  return save_.FileName.toStdString();
}

std::optional<std::string> QtDialogs::AskOpenFileName() {
  if (!open_.Execute()) return std::nullopt;
  return open_.FileName.toStdString();
}

}  // namespace pebblewalk::app
