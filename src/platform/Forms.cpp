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
#include <algorithm>
#include <cstring>

namespace {
// What a window made by its kind holds before its constructors run: no
// pointer, number or flag a window sets has this pattern in a whole word.
constexpr unsigned char UnsetByte = 0xA5;
// The last window made by its kind, until its Form part is constructed.
thread_local const void* g_madeAt = nullptr;
thread_local std::size_t g_madeSize = 0;
}  // namespace

void* Form::operator new(std::size_t size) {
    void* p = ::operator new(size);
    std::memset(p, UnsetByte, size);
    g_madeAt = p;
    g_madeSize = size;
    return p;
}

void Form::operator delete(void* p) noexcept { ::operator delete(p); }

Form::Form(QWidget* parent) : QWidget(parent) {
    if (g_madeAt == static_cast<const void*>(this)) m_madeSize = g_madeSize;
    g_madeAt = nullptr;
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

void Form::constructed() {
    QHash<const void*, int> members;
    QHash<QWidget*, int> controls;
    for (const Binding& b : std::as_const(m_bindings)) {
        ++members[b.member];
        ++controls[b.control];
    }
    for (const Binding& b : std::as_const(m_bindings)) {
        const char* fault = nullptr;
        if (members.value(b.member) > 1) fault = "is bound twice";
        else if (controls.value(b.control) > 1) fault = "shares its control with another member";
        else if (!b.read()) fault = "is empty after construction (an initialiser of its own?)";
        else if (b.read() != b.control) fault = "points at another control than the one made for it";
        else if (findChildren<QWidget*>(b.name) != QList<QWidget*>{b.control}) fault = "is not the one control of its name";
        if (fault) qFatal("%s: the member %s %s", qPrintable(objectName()), qPrintable(b.name), fault);
    }
    if (Forms::isWholeProgram())
        for (const auto& [what, name] : std::as_const(m_windowNames))
            if (!Forms::isRegistered(name))
                m_nameFaults.append(QStringLiteral("the %1 names \"%2\", which is no window of the program").arg(what, name));
    if (!m_nameFaults.isEmpty()) qFatal("%s: %s", qPrintable(objectName()), qPrintable(m_nameFaults.first()));
    if (const QString unset = unsetMember(); !unset.isEmpty()) qFatal("%s: %s", qPrintable(objectName()), qPrintable(unset));
    finishShape();
}

QString Form::unsetMember() const {
    // Only a window built from design rows leaves members to its rows.
    if (m_bindings.isEmpty()) return QString();
    const auto* bytes = reinterpret_cast<const unsigned char*>(this);
    const auto at = [bytes](const void* p) { return reinterpret_cast<const unsigned char*>(p) - bytes; };
    // Among the members the rows bind: other members may hold storage a
    // value leaves unset (an empty optional, a decimal's spare bytes).
    qsizetype first = qsizetype(m_madeSize), last = 0;
    for (const Binding& b : m_bindings) {
        first = std::min(first, qsizetype(at(b.member)));
        last = std::max(last, qsizetype(at(b.member)));
    }
    for (std::size_t i = std::size_t(std::max<qsizetype>(first, 0)); qsizetype(i) <= last && i + sizeof(void*) <= m_madeSize;
         i += alignof(void*)) {
        if (!std::all_of(bytes + i, bytes + i + sizeof(void*), [](unsigned char b) { return b == UnsetByte; })) continue;
        // Named by the bound members declared on either side of it.
        const Binding* before = nullptr;
        const Binding* after = nullptr;
        for (const Binding& b : m_bindings) {
            const auto o = at(b.member);
            if (o < qsizetype(i) && (!before || o > at(before->member))) before = &b;
            if (o > qsizetype(i) && (!after || o < at(after->member))) after = &b;
        }
        QString which;
        if (before && after) which = QStringLiteral("declared between %1 and %2").arg(before->name, after->name);
        else if (before) which = QStringLiteral("declared after %1").arg(before->name);
        else if (after) which = QStringLiteral("declared before %1").arg(after->name);
        else which = QStringLiteral("at byte %1").arg(i);
        return QStringLiteral("the member %1 is bound by no row and set by nothing").arg(which);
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
    for (const Binding& b : m_bindings) all.append(b.control);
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
