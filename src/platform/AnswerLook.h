#pragma once
// How a box that shows a result looks: closed to typing and out of the Tab
// order as before, yet its text drawn as legibly as a label's, and always
// whole: the box keeps room for the widest text its rule gives, and grows
// (its fixed window with it) for any text that is wider still.
#include "platform/Real.h"

#include <QList>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace AnswerLook {

// A disabled box draws its text in the window's text colour on the window's
// background (a label's colours), also after a palette or style change.
void legible(QWidget* box);
// Whenever the box's text is wider than the box, the box widens to it and
// the layouts around it, and a window of fixed size, follow.
void growsWithText(QLineEdit* box);
// The width of the box once `text` fits in it whole.
int widthFor(const QLineEdit* box, const QString& text);
// Keeps room in the box for the widest of `texts`.
void reserve(QLineEdit* box, const QStringList& texts);
// The values whose answers are the widest an answer rule gives: `digits`
// significant figures at every place of the decimal point and as far out as
// the scientific form goes, negative.
QList<Num::Real> widestValues(int digits);

}  // namespace AnswerLook
