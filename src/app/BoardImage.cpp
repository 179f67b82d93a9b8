#include "app/BoardImage.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace pebblewalk::app {

BoardImage::BoardImage(const Picture& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardImage::paintEvent(QPaintEvent*) {
  // The picture's 0xAARRGGBB words are exactly a 32-bit RGB image; wrap them without a copy.
  const QImage image(reinterpret_cast<const uchar*>(picture_.Pixels().data()), picture_.Width(),
                     picture_.Height(), picture_.Width() * 4, QImage::Format_RGB32);
  QPainter painter(this);
  painter.drawImage(0, 0, image);
}

void BoardImage::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit MouseDown(at.x(), at.y());
}

// The second press of a double click is a press like any other.
void BoardImage::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

}  // namespace pebblewalk::app
