#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace pebblewalk::app {

// While alive, swallows keyboard and mouse input aimed at `window` or any of its children,
// without greying anything out. Other windows (a progress dialog) keep their input.
class InputBlocker : public QObject {
 public:
  explicit InputBlocker(QWidget* window);
  ~InputBlocker() override;
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
};

}  // namespace pebblewalk::app
