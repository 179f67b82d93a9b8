#pragma once

#include <QFrame>
#include <QString>

namespace pebblewalk::app {

// A raised panel that shows its caption centred, behind whatever lies on it.
class CaptionPanel : public QFrame {
  Q_OBJECT
 public:
  CaptionPanel(const QString& caption, QWidget* parent);
  QString Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace pebblewalk::app
