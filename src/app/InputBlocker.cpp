/*
 * Filters events for the whole application from construction to destruction, dropping keyboard and
 * mouse input for one window's widgets while timers, paints and other events pass through.
 */
#include "app/InputBlocker.h"

#include <QApplication>
#include <QEvent>

namespace pebblewalk::app {

InputBlocker::InputBlocker(QWidget* window) : window_(window) {
  qApp->installEventFilter(this);
}

InputBlocker::~InputBlocker() {
  qApp->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride: {
      auto* widget = qobject_cast<QWidget*>(watched);
      // isAncestorOf only matches widgets within the same window, so a dialog parented to window_
      // still gets its clicks and keys.
      if (widget && window_ && (widget == window_ || window_->isAncestorOf(widget))) return true;
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace pebblewalk::app
