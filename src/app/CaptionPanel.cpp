/*
 * Paints the frame first and the caption over it, centred on the whole widget, so child widgets
 * may cover the text.
 */
#include "app/CaptionPanel.h"

#include <QPainter>

namespace pebblewalk::app {

CaptionPanel::CaptionPanel(const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(caption) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

void CaptionPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawText(rect(), Qt::AlignCenter, caption_);
}

}  // namespace pebblewalk::app
