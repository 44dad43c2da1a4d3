#pragma once
// The window kinds by name (each registered by its subject) and their loaded
// instances: one per kind, made on first load, freed on unload.
#include <QString>
#include <QStringList>
#include <functional>

class Form;
class QKeyEvent;

namespace Forms {
using Factory = std::function<Form*()>;

// Registers a window kind under its name; returns true (for static use).
bool registerKind(const QString& name, Factory factory);
// The same for a plain function (TESSIVAL_REGISTER): registering runs no code
// of the window's own.
bool registerMaker(const QString& name, Form* (*make)());
bool isRegistered(const QString& name);
// Windows of a part loaded on first use: known by name now; the first load
// of one loads the part and runs its tessival_register_windows, which
// registers them. Names registered already (the part is linked in) are left.
bool registerPart(const QString& part, const QStringList& names);
// Every registered kind's name, sorted.
QStringList registeredKinds();
// Said once every window of the program is registered (the program's start,
// a test linking every subject): from then on a window's name a design writes
// as text is checked at the window's first open (Form::namesWindow).
void setWholeProgram();
bool isWholeProgram();

// The loaded instance, or nullptr.
Form* loaded(const QString& name);
bool isLoaded(const QString& name);
// Loads the kind if needed (running Form_Load) without showing it.
Form* load(const QString& name);
// Loads if needed, shows modeless, brings to the front. nullptr for an unknown kind.
Form* show(const QString& name);
// Loads if needed and hides.
Form* hide(const QString& name);
// Unloads (hides and frees later); nothing when not loaded.
void unload(const QString& name);
void unload(Form* form);
// Every loaded window, in load order.
QList<Form*> loadedForms();
// Unloads every loaded window.
void unloadAll();

// F1, whatever shift keys are held, shows the user manual without a topic.
// True when the key was F1.
bool HelpKey(const QKeyEvent* e);

template <class T> T* get(const QString& name) { return qobject_cast<T*>(loaded(name)); }
template <class T> T* showAs(const QString& name) { return qobject_cast<T*>(show(name)); }

// What registers a window class: makes one.
template <class T> Form* make() { return new T; }
}  // namespace Forms

// Registers a window class under its own name, inside a subject's
// registration function: TESSIVAL_REGISTER(frmBoyles);
#define TESSIVAL_REGISTER(Class) Forms::registerMaker(QStringLiteral(#Class), &Forms::make<Class>)
