#pragma once

#include <QWidget>

#include "board/Picture.h"

namespace pebblewalk::app {

// Shows the retained board picture as it is and reports every mouse press, whatever the
// button, with its pixel position. It never draws anything of its own.
class BoardImage : public QWidget {
  Q_OBJECT
 public:
  BoardImage(const Picture& picture, QWidget* parent);

 signals:
  void MouseDown(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const Picture& picture_;
};

}  // namespace pebblewalk::app
