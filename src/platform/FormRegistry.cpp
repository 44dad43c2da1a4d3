// The window kinds by name and their loaded instances.
#include "Forms.h"

#include "MessageBox.h"
#include "Program.h"

#include <QHash>
#include <QKeyEvent>
#include <QSet>

namespace {
// State shared by every function below; `loaded` holds guarded pointers, so a window deleted by
// other means reads as null rather than dangling.
struct Registry {
    QHash<QString, Forms::Factory> kinds;
    QList<QPointer<Form>> loaded;  // load order
    QSet<QString> inParts;         // names a part not yet loaded will register
    bool wholeProgram = false;
};
// A function-local static is built on first use, so registrations run from other files' static
// initialisers still find it constructed.
Registry& reg() {
    static Registry r;
    return r;
}
}  // namespace

// Covers a window deleted without going through unload, so `loaded` never keeps an entry for it.
Form::~Form() {
    auto& l = reg().loaded;
    l.removeAll(QPointer<Form>(this));
}

namespace Forms {

bool registerKind(const QString& name, Factory factory) {
    reg().kinds.insert(name, std::move(factory));
    // A real registration replaces any placeholder from registerPart; dropping the name from
    // `inParts` is how that placeholder learns the part registered it.
    reg().inParts.remove(name);
    return true;
}

bool registerMaker(const QString& name, Form* (*make)()) { return registerKind(name, make); }

bool registerPart(const QString& part, const QStringList& names) {
    for (const QString& name : names) {
        if (isRegistered(name)) continue;
        // Placeholder factory: it loads the part and runs its registration, which replaces this
        // entry, then calls the new factory; a name still in `inParts` afterwards was not
        // registered by the part.
        reg().kinds.insert(name, [part, name]() -> Form* {
            QString why;
            if (const auto registerWindows = Program::partFunction(part, "tessival_register_windows", &why)) {
                registerWindows();
                if (!reg().inParts.contains(name)) return Factory(reg().kinds.value(name))();
                why = part + QStringLiteral(" has no window ") + name;
            }
            Msg::show(QStringLiteral("The window could not be opened: ") + why, QStringLiteral("Tessival"),
                      Msg::Icon::Exclamation);
            return nullptr;
        });
        reg().inParts.insert(name);
    }
    return true;
}

bool isRegistered(const QString& name) { return reg().kinds.contains(name); }

QStringList registeredKinds() {
    QStringList names = reg().kinds.keys();
    names.sort();
    return names;
}

void setWholeProgram() { reg().wholeProgram = true; }

bool isWholeProgram() { return reg().wholeProgram; }

Form* loaded(const QString& name) {
    for (const auto& f : reg().loaded)
        if (f && !f->isUnloading() && f->objectName() == name) return f;
    return nullptr;
}

bool isLoaded(const QString& name) { return loaded(name) != nullptr; }

Form* load(const QString& name) {
    if (Form* f = loaded(name)) return f;
    auto it = reg().kinds.constFind(name);
    if (it == reg().kinds.constEnd()) return nullptr;
    // Copied out because make() may replace this very hash entry, which would destroy the function
    // while it runs.
    const Factory make = *it;  // loading a part may register the kind anew
    Form* f = make();
    if (!f) return nullptr;
    f->setObjectName(name);
    f->constructed();
    f->watch(f);
    reg().loaded.append(f);
    QPointer<Form> guard(f);
    // Form_Load may unload or delete the window; the guard catches deletion, isUnloading catches
    // an unload in progress, and either gives nullptr.
    f->Form_Load();
    if (!guard || f->isUnloading()) return nullptr;
    return f;
}

Form* show(const QString& name) {
    Form* f = load(name);
    if (!f) return nullptr;
    // Placed only on the first show, so later shows keep where the window was.
    if (!f->m_placed) {
        f->m_placed = true;
        f->centreOnScreen();
    }
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}

Form* hide(const QString& name) {
    Form* f = load(name);
    if (f) f->hide();
    return f;
}

void unload(Form* f) {
    // Set before Form_Unload, so a nested unload (a close event, a handler) returns at once.
    if (!f || f->m_unloading) return;
    f->m_unloading = true;
    QPointer<Form> guard(f);
    f->Form_Unload();
    if (!guard) return;
    reg().loaded.removeAll(QPointer<Form>(f));
    f->hide();
    // Deferred: the window may be unloading itself from one of its handlers,
    // or from behind a box one of them shows.
    Msg::whenNoBoxOpen([f = QPointer<Form>(f)] {
        if (f) f->deleteLater();
    });
}

void unload(const QString& name) { unload(loaded(name)); }

QList<Form*> loadedForms() {
    QList<Form*> out;
    for (const auto& f : reg().loaded)
        if (f && !f->isUnloading()) out.append(f);
    return out;
}

bool HelpKey(const QKeyEvent* e) {
    if (e->key() != Qt::Key_F1) return false;
    show(QStringLiteral("frmHelp"));
    return true;
}

void unloadAll() {
    // Iterates a copy, since each unload removes its window from `loaded`.
    for (Form* f : loadedForms()) unload(f);
}

}  // namespace Forms
