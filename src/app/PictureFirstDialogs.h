#pragma once

#include <QWidget>

#include "app/AppDialogs.h"

namespace pebblewalk::app {

// Shows what the board picture holds before any modal box or dialog opens, so that a message
// such as the win appears over the board it speaks of, not over the one before the move.
class PictureFirstDialogs : public AppDialogs {
 public:
  PictureFirstDialogs(AppDialogs& inner, QWidget& image) : inner_(inner), image_(image) {}

  void ShowMessage(const std::string& text) override {
    image_.repaint();
    inner_.ShowMessage(text);
  }
  void ShowError(const std::string& text) override {
    image_.repaint();
    inner_.ShowError(text);
  }
  std::optional<std::string> AskSaveFileName() override {
    image_.repaint();
    return inner_.AskSaveFileName();
  }
  std::optional<std::string> AskOpenFileName() override {
    image_.repaint();
    return inner_.AskOpenFileName();
  }

 private:
  AppDialogs& inner_;
  QWidget& image_;
};

}  // namespace pebblewalk::app
