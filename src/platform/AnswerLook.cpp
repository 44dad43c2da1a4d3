#include "AnswerLook.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace {

void applyColours(QWidget* box) {
    QPalette p = box->palette();
    const QColor text = p.color(QPalette::Active, QPalette::WindowText);
    const QColor back = p.color(QPalette::Active, QPalette::Window);
    if (p.color(QPalette::Disabled, QPalette::Text) == text && p.color(QPalette::Disabled, QPalette::Base) == back)
        return;
    p.setColor(QPalette::Disabled, QPalette::Text, text);
    p.setColor(QPalette::Disabled, QPalette::Base, back);
    box->setPalette(p);
}

// Follows palette and style changes (the second change a new palette sends finds it applied).
class Colours : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
            applyColours(static_cast<QWidget*>(o));
        return false;
    }
};

// The width the line edit draws its text in, as its paint event takes it:
// inside the style's contents rectangle, the text margins and the edit's own
// margin of 2 pixels at either side.
int textRoom(const QLineEdit* box) {
    QStyleOptionFrame o;
    o.initFrom(box);
    o.rect = box->contentsRect();
    o.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, box) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) o.state |= QStyle::State_ReadOnly;
    const QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &o, box);
    const QMargins m = box->textMargins();
    return r.width() - m.left() - m.right() - 2 * 2;
}

void grow(QLineEdit* box) {
    const int need = AnswerLook::widthFor(box, box->text());
    if (need <= box->width()) return;
    box->setMinimumWidth(need);
    for (QWidget* p = box->parentWidget(); p; p = p->parentWidget()) {
        if (p->layout()) p->layout()->activate();
        if (!p->isWindow()) continue;
        if (p->minimumSize() == p->maximumSize()) p->setFixedSize(p->sizeHint().expandedTo(p->size()));
        break;
    }
}

}  // namespace

namespace AnswerLook {

void legible(QWidget* box) {
    applyColours(box);
    static Colours* const follower = new Colours;  // lives as long as the program
    box->installEventFilter(follower);
}

void growsWithText(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { grow(box); });
}

int widthFor(const QLineEdit* box, const QString& text) {
    const int advance = int(std::ceil(QFontMetricsF(box->font(), box).horizontalAdvance(text)));
    return box->width() - textRoom(box) + advance;
}

void reserve(QLineEdit* box, const QStringList& texts) {
    // Measured at the box's smallest width, the one the layout may give it.
    int need = box->minimumWidth();
    for (const QString& t : texts) need = std::max(need, widthFor(box, t));
    box->setMinimumWidth(need);
}

QList<Num::Real> widestValues(int digits) {
    QList<Num::Real> out;
    const QString eights(std::clamp(digits, 1, 17), QLatin1Char('8'));
    // 0.00888... to 888...e16 through every place of the point, then the far ends.
    const auto value = [&eights](int e) {
        return -Num::Real((QStringLiteral("0.") + eights + QStringLiteral("E") + QString::number(e)).toLatin1().constData());
    };
    for (int e = -3; e <= 16; ++e) out << value(e);
    out << value(-300) << value(300);
    return out;
}

}  // namespace AnswerLook
