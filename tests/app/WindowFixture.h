#pragma once

#include <QTest>
#include <memory>

#include "FakeAppDialogs.h"
#include "app/TForm1.h"

namespace pebblewalk::app {

// A freshly started window with scripted dialogs, and real mouse presses on the board.
struct Window {
  FakeAppDialogs::Log log;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(std::make_unique<FakeAppDialogs>(log));

  Window() {
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("the window was never exposed");
  }

  // Presses a mouse button on the board picture at the intersection (x, y) of a 500-pixel
  // board of `size` cells.
  void PressAt(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    const int size = form->State().Cols;
    QTest::mousePress(form->Image1, button, {}, QPoint(x * 500 / size, y * 500 / size));
    QTest::mouseRelease(form->Image1, button, {}, QPoint(x * 500 / size, y * 500 / size));
  }

  void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

  void TypeSize(const QString& text) {
    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, Qt::Key_Delete);
    QTest::keyClicks(form->Edit1, text);
  }

  Colour Pixel(int x, int y) const { return form->Canvas().PixelAt(x, y); }
};

}  // namespace pebblewalk::app
