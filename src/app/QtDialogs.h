#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QWidget>

#include "app/AppDialogs.h"

namespace pebblewalk::app {

// A file dialog kept at the toolkit's defaults: no filter, no default extension, no title of
// its own. `Execute` shows it modally and reports whether a name was chosen.
class FileDialog {
 public:
  FileDialog(QWidget* parent, QFileDialog::AcceptMode mode);
  bool Execute();
  QString FileName;

 private:
  QWidget* parent_;
  QFileDialog::AcceptMode mode_;
};

// The real modal boxes and dialogs, all titled "Pebblewalk".
class QtDialogs : public AppDialogs {
 public:
  QtDialogs(QWidget* parent, FileDialog& openDialog, FileDialog& saveDialog);
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  std::optional<std::string> AskSaveFileName() override;
  std::optional<std::string> AskOpenFileName() override;

 private:
  QPointer<QWidget> parent_;
  FileDialog& open_;
  FileDialog& save_;
};

}  // namespace pebblewalk::app
