/*
 * Filters key presses on one QLineEdit, which owns the filter as its parent, and hands whole-text
 * changes to a TextGuard that uses the same character test. eventFilter passes a key on to the
 * box, drops it silently when the box is full, or drops it with the message when the character is
 * refused.
 */
#include "NumericKeyFilter.h"
#include "MessageBox.h"
#include "TextGuard.h"

#include <QKeyEvent>
#include <QLineEdit>

NumericKeyFilter::NumericKeyFilter(QLineEdit* box, const QString& allowed, const QString& message,
                                   const QString& title)
    : QObject(box), m_allowed(allowed), m_message(message), m_title(title) {
    box->installEventFilter(this);
    // Backspace and Enter are keys, never characters of a text.
    m_guard = new TextGuard(
        box, [this](QChar c) { return c != QLatin1Char('\b') && c != QLatin1Char('\r') && admits(c); },
        [this](QChar refused) {
            // A null character from the guard means the text was too long, not that a character
            // was refused.
            if (refused.isNull()) TextGuard::tellTooLong(m_guard->limit(), m_title);
            else Msg::plain(m_message, m_title);
        });
    // The guard also checks each character against the one before it, so a pasted "2.5E-3" passes
    // wherever "E" is admitted.
    m_guard->setAdmitsAfter([this](QChar c, QChar before) { return admitsAfter(c, before); });
}

void NumericKeyFilter::setLimit(int n) { m_guard->setLimit(n); }
int NumericKeyFilter::limit() const { return m_guard->limit(); }

NumericKeyFilter* NumericKeyFilter::attach(QLineEdit* box, const QString& allowed, const QString& message,
                                           const QString& title) {
    return new NumericKeyFilter(box, allowed, message, title);
}

bool NumericKeyFilter::admits(QChar c) const {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    return m_allowed.contains(c);
}

bool NumericKeyFilter::admitsAfter(QChar c, QChar before) const {
    if (admits(c)) return true;
    // A box that takes an exponent takes its minus: 2.5E-3.
    return c == QLatin1Char('-') && (before == QLatin1Char('E') || before == QLatin1Char('e')) && admits(before);
}

bool NumericKeyFilter::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return false;
    auto* ke = static_cast<QKeyEvent*>(ev);
    // Shortcuts such as Ctrl+V pass, leaving pasted text to the guard.
    if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    QChar c;
    switch (ke->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // If the handler returns false, Enter becomes '\r' and must be in m_allowed.
        if (m_enter && m_enter()) return true;
        c = QLatin1Char('\r');
        break;
    case Qt::Key_Backspace: c = QLatin1Char('\b'); break;
    case Qt::Key_Escape: return false;
    default: {
        const QString t = ke->text();
        if (t.size() != 1 || !t.at(0).isPrint()) return false;  // navigation, Delete, Tab, F-keys
        c = t.at(0);
    }
    }
    auto* box = static_cast<QLineEdit*>(obj);
    // Text "2.5E" with the cursor at 4 gives 'E' as the character before.
    const int at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    if (admitsAfter(c, at > 0 ? box->text().at(at - 1) : QChar())) {
        // A full box takes no more keys, as a box with a length limit does.
        const int limit = m_guard->limit();
        // With limit 5, text "12345" and nothing selected, 5 - 0 >= 5 drops the key. Backspace is
        // not printable, so it still passes.
        return limit > 0 && c.isPrint() && box->text().size() - box->selectedText().size() >= limit;
    }
    Msg::plain(m_message, m_title);
    return true;
}
