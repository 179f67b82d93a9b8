#pragma once

#include <QComboBox>
#include <QString>

namespace pebblewalk::app {

// The editable board selector with the completion players know from desktop drop-downs: a
// typed text that begins an item (case ignored) is completed with the rest of the first such
// item, the added part selected, and that item becomes the picked one and the list's current
// item. Picking an item, and every edit that completes to a different item or does not
// complete at all, reports a change of text. The toolkit's own completer would keep the
// item's letter case, so it is off.
class BoardSelector : public QComboBox {
  Q_OBJECT
 public:
  explicit BoardSelector(QWidget* parent);
  QString Text() const { return currentText(); }
  // Shows item `index` as the picked one without reporting a change (for the initial text).
  void Pick(int index);

 signals:
  void Change();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnTextEdited();
  void OnActivated(int index);
  bool TryComplete(const QString& typed);

  int picked_ = -1;
  bool inKeyPress_ = false;
  bool editedInKeyPress_ = false;
};

}  // namespace pebblewalk::app
