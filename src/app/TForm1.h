#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/AppDialogs.h"
#include "app/BoardImage.h"
#include "app/BoardSelector.h"
#include "app/CaptionPanel.h"
#include "app/HintRunner.h"
#include "app/PictureFirstDialogs.h"
#include "app/QtDialogs.h"
#include "board/BoardState.h"
#include "board/Picture.h"

namespace pebblewalk::app {

// The one window: board editor, game and control panel. A thin shell: every handler reads its
// controls, calls the game core and shows what the core reports.
class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // `dialogs` answers the modal questions; the real boxes and file dialogs when null.
  explicit TForm1(std::unique_ptr<AppDialogs> dialogs = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  // The components, named as in the window layout.
  CaptionPanel* Panel1;
  CaptionPanel* Panel2;
  QPushButton* Button1;
  BoardImage* Image1;
  BoardSelector* ComboBox1;
  QPushButton* Button2;
  QLineEdit* Edit1;
  QLabel* Label2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button6;
  FileDialog OpenDialog1;
  FileDialog SaveDialog1;
  QPushButton* Button7;

  // The handlers of the wiring table.
  void FormCreate();
  void ComboBox1Change();
  void Image1MouseDown(int x, int y);
  void Button1Click();
  void Button3Click();
  void Button2Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();

  const BoardState& State() const { return state_; }
  const Picture& Canvas() const { return picture_; }
  HintRunner& Hints() { return hints_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  void Wire();
  // Runs one handler; an error it raises is shown in the error box and the program goes on.
  void Guarded(const std::function<void()>& handler);

  BoardState state_;
  Picture picture_{BoardPictureSide, BoardPictureSide};
  std::unique_ptr<AppDialogs> modal_;             // the boxes and dialogs themselves
  std::unique_ptr<PictureFirstDialogs> dialogs_;  // what the handlers use
  HintRunner hints_{this};
  bool centred_ = false;
};

}  // namespace pebblewalk::app
