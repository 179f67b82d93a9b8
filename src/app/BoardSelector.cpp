#include "app/BoardSelector.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace pebblewalk::app {

BoardSelector::BoardSelector(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { OnTextEdited(); });
  connect(this, &QComboBox::activated, this, &BoardSelector::OnActivated);
}

void BoardSelector::Pick(int index) {
  setCurrentIndex(index);
  picked_ = index;
}

void BoardSelector::OnActivated(int index) {
  picked_ = index;
  emit Change();
}

void BoardSelector::keyPressEvent(QKeyEvent* event) {
  QLineEdit* edit = lineEdit();
  const qsizetype lengthBefore = edit->text().size();
  const qsizetype selectedBefore = edit->selectedText().size();
  inKeyPress_ = true;
  editedInKeyPress_ = false;
  QComboBox::keyPressEvent(event);
  inKeyPress_ = false;
  if (!editedInKeyPress_) return;
  const QString typed = edit->text();
  // Only a key that added characters at the end completes; a deletion never does, so that
  // Backspace can take back a completion.
  const bool added = !event->text().isEmpty() && typed.size() > lengthBefore - selectedBefore &&
                     edit->cursorPosition() == typed.size();
  if (added && TryComplete(typed)) return;
  picked_ = -1;
  emit Change();
}

void BoardSelector::OnTextEdited() {
  if (inKeyPress_) {
    editedInKeyPress_ = true;
    return;
  }
  // An edit that did not come from a key (pasting through the context menu, say).
  picked_ = -1;
  emit Change();
}

bool BoardSelector::TryComplete(const QString& typed) {
  if (typed.isEmpty()) return false;
  for (int i = 0; i < count(); ++i) {
    const QString item = itemText(i);
    if (!item.startsWith(typed, Qt::CaseInsensitive)) continue;
    const QString completed = typed + item.mid(typed.size());
    QLineEdit* edit = lineEdit();
    // The list follows, so that Return finds its current item already shown and Up or Down
    // move on from it. Making it current puts the item's own text in the field, which the
    // typed letters (in their case) then replace; neither step reports a change.
    setCurrentIndex(i);
    edit->setText(completed);
    edit->setSelection(static_cast<int>(completed.size()),
                       -static_cast<int>(completed.size() - typed.size()));
    const bool newlyPicked = picked_ != i;
    picked_ = i;
    if (newlyPicked) emit Change();
    return true;
  }
  return false;
}

}  // namespace pebblewalk::app
