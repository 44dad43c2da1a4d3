// What every window shares: bindings and names, key preview, messages,
// load steps and the answer's parts. Placement is in FormPlacement.cpp, the
// registry of window kinds in FormRegistry.cpp.
#include "Forms.h"
#include "TextGuard.h"

#include "MessageBox.h"

#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

Form::Form(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Read-only boxes stay read-only for a screen reader too.
    TextGuard::installAccessible();
    watch(this);
}

void Form::watch(QObject* o) {
    o->installEventFilter(this);
    for (QObject* c : o->children())
        if (c->isWidgetType()) watch(c);
}

void Form::childEvent(QChildEvent* e) {
    if (e->added() && e->child()->isWidgetType()) watch(e->child());
    QWidget::childEvent(e);
}

void Form::rowMade(const QString& name, QWidget* control) {
    if (name.isEmpty()) return;
    if (m_rows.contains(name)) m_nameFaults.append(QStringLiteral("two rows name %1").arg(name));
    m_rows.insert(name, control);
    // A member declared before the row (the window's own rows) takes it now.
    for (const Declared& d : std::as_const(m_declared))
        if (d.name == name) d.set(d.member, control);
}

void Form::constructed() {
    if (Forms::isWholeProgram())
        for (const auto& [what, name] : std::as_const(m_windowNames))
            if (!Forms::isRegistered(name))
                m_nameFaults.append(QStringLiteral("the %1 names \"%2\", which is no window of the program").arg(what, name));
    if (!m_nameFaults.isEmpty()) qFatal("%s: %s", qPrintable(objectName()), qPrintable(m_nameFaults.first()));
    if (const QString fault = memberFault(); !fault.isEmpty()) qFatal("%s: %s", qPrintable(objectName()), qPrintable(fault));
    finishShape();
}

QString Form::memberFault() const {
    for (const Declared& d : m_declared) {
        QWidget* held = d.read(d.member);
        QWidget* row = m_rows.value(d.name);
        QString fault;
        if (!held && row && !row->metaObject()->inherits(d.kind))
            fault = QStringLiteral("is a %1, but its row made a %2")
                        .arg(QLatin1String(d.kind->className()), QLatin1String(row->metaObject()->className()));
        else if (!held && row) fault = QStringLiteral("is empty after construction");
        else if (!held) fault = QStringLiteral("is bound by no row");
        else if (findChildren<QWidget*>(d.name) != QList<QWidget*>{held})
            fault = QStringLiteral("is not the one control of its name");
        if (!fault.isEmpty()) return QStringLiteral("the member %1 %2").arg(d.name, fault);
    }
    return QString();
}

void Form::namesWindow(const QString& name, const QString& what) {
    if (!name.isEmpty()) m_windowNames.append({what, name});
}

void Form::unnamedRow(QWidget* control, const QMetaObject& kind) {
    // Its caption, where it has one, says which row it is.
    QString text = control->property("text").toString();
    if (text.isEmpty()) text = control->property("title").toString();
    m_nameFaults.append(QStringLiteral("a row of the design names no control (a %1%2)")
                            .arg(QLatin1String(kind.className()), text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text)));
}

QList<QWidget*> Form::boundControls() const {
    QList<QWidget*> all;
    for (const Declared& d : m_declared) all.append(d.read(d.member));
    return all;
}

void Form::answerFollows(QWidget* box) {
    const auto changed = [this] {
        if (!m_ownWrite) emptyAnswer();
    };
    if (auto* e = qobject_cast<QLineEdit*>(box)) connect(e, &QLineEdit::textChanged, this, changed);
    else if (auto* t = qobject_cast<QTextEdit*>(box)) connect(t, &QTextEdit::textChanged, this, changed);
}

void Form::answerShownIn(QWidget* part) {
    if (part && !m_answerParts.contains(part)) m_answerParts.append(part);
}

void Form::emptyAnswer() {
    for (const QPointer<QWidget>& p : std::as_const(m_answerParts)) {
        if (auto* e = qobject_cast<QLineEdit*>(p.data())) e->clear();
        else if (auto* l = qobject_cast<QLabel*>(p.data())) l->clear();
    }
}

void Form::say(const QString& text, const Style& style) { Msg::show(text, style.title, style.icon); }

void Form::doStep(const Step& s, Form* self) {
    switch (s.action) {
    case Action::Show:
        if (s.window.isEmpty()) self->show(); else Forms::show(s.window);
        break;
    case Action::Hide:
        if (s.window.isEmpty()) self->hide(); else Forms::hide(s.window);
        break;
    case Action::Unload:
        if (s.window.isEmpty()) Forms::unload(self); else Forms::unload(s.window);
        break;
    }
}

void Form::returnToParent(Form* self, const QString& parent, bool unloadFirst) {
    // The parent ends shown and usable in either order.
    if (parent.isEmpty()) {
        Forms::unload(self);
    } else if (unloadFirst) {
        Forms::unload(self);
        Forms::show(parent);
    } else {
        Forms::show(parent);
        Forms::unload(self);
    }
}

QPushButton* Form::makeButton(const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void Form::setDesignFont(const QString& family, qreal pointSize) {
    if (family.isEmpty()) return;
    QFont f(family);
    if (pointSize > 0) f.setPointSizeF(pointSize);
    setFont(f);
}

void Form::orderTabs(const QStringList& names) {
    QList<QWidget*> widgets;
    for (const QString& n : names)
        if (QWidget* w = named(n, "tab order")) widgets.append(w);
    orderTabs(widgets);
}

QWidget* Form::findNamed(const QString& name, const char* list, const QMetaObject& kind) {
    // An empty name would match every control.
    const QList<QWidget*> found = name.isEmpty() ? QList<QWidget*>() : findChildren<QWidget*>(name);
    if (found.size() == 1 && kind.cast(found.first())) return found.first();
    const QString what = &kind == &QWidget::staticMetaObject ? QStringLiteral("control") : QLatin1String(kind.className());
    m_nameFaults.append(QStringLiteral("the %1 names \"%2\", which is not one %3 of the window")
                            .arg(QLatin1String(list), name, what));
    return nullptr;
}

void Form::setDefaultButton(QPushButton* b) { m_default = b; }

void Form::setCancelButton(QPushButton* b) { m_cancel = b; }

QPushButton* Form::defaultButton() const { return m_default; }

void Form::orderTabs(const QList<QWidget*>& widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i) setTabOrder(widgets.at(i - 1), widgets.at(i));
}

void Form::closeEvent(QCloseEvent* e) {
    // Closing by the title bar (or the platform) counts as an unload.
    e->accept();
    if (!m_unloading) Forms::unload(this);
}

bool Form::previewKey(QWidget* receiver, QKeyEvent* ke) {
    const int key = ke->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && (ke->modifiers() == Qt::NoModifier || ke->modifiers() == Qt::KeypadModifier)) {
        // A focused button takes Enter itself; otherwise the default button.
        if (auto* b = qobject_cast<QPushButton*>(receiver); b && b->window() == this) {
            if (m_enterFocused && b->isEnabled()) b->click();
            return true;
        }
        if (m_default && m_default->isEnabled() && m_default->isVisibleTo(this)) {
            m_default->click();
            return true;
        }
    }
    if (key == Qt::Key_Escape && m_cancel && m_cancel->isEnabled() && m_cancel->isVisibleTo(this)) {
        m_cancel->click();
        return true;
    }
    if (m_f1Manual && Forms::HelpKey(ke)) return true;
    if (Form_KeyDown(ke)) return true;
    const QString t = ke->text();
    if (t.size() == 1 && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (Form_KeyPress(t.at(0))) return true;
    }
    return false;
}

bool Form::eventFilter(QObject* obj, QEvent* ev) {
    // A placed window that grows is kept inside the screen.
    if (obj == this && ev->type() == QEvent::Resize && m_placed && !m_keepQueued) {
        m_keepQueued = true;
        QMetaObject::invokeMethod(this, &Form::keepOnScreen, Qt::QueuedConnection);
    }
    // A key's press has been dispatched in full once its release comes.
    if (ev->type() == QEvent::KeyRelease) m_lastPreviewed = nullptr;
    if (ev->type() == QEvent::KeyPress && !m_unloading) {
        auto* w = static_cast<QWidget*>(obj);
        if (w->window() != this) return false;  // a child window has its own preview
        // A key that a child passed up to this window was previewed already.
        if (ev == m_lastPreviewed && obj == this) return false;
        m_lastPreviewed = ev;
        QPointer<Form> self(this);
        bool consumed = previewKey(w, static_cast<QKeyEvent*>(ev));
        if (!self) return true;
        if (consumed) m_lastPreviewed = nullptr;  // it goes no further
        return consumed || m_unloading;
    }
    // An input method writes only where the student may type.
    if (ev->type() == QEvent::InputMethod) {
        if (auto* e = qobject_cast<QLineEdit*>(obj); e && (e->isReadOnly() || !e->isEnabled())) return true;
        if (auto* t = qobject_cast<QTextEdit*>(obj); t && (t->isReadOnly() || !t->isEnabled())) return true;
    }
    if (ev->type() == QEvent::ShortcutOverride && obj != this) {
        // With a cancel button, Escape comes to the preview as a key press
        // rather than to a shortcut of the same key.
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke->key() == Qt::Key_Escape && m_cancel) ev->accept();
    }
    return false;
}
