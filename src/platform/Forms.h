#pragma once
// Windows with default instances: one per kind, created and loaded on first
// show or hide, freed on unload, loaded afresh when shown again.
#include <QWidget>
#include <QHash>
#include <QPointer>
#include <type_traits>
#include <QStringList>

#include "platform/MessageBox.h"

class QPushButton;
class QKeyEvent;
class QScrollArea;
class Form;
namespace Forms {
Form* load(const QString& name);
Form* show(const QString& name);
void unload(Form* form);
}

class Form : public QWidget {
    Q_OBJECT
public:
    // Style of one message box.
    struct Style {
        Msg::Icon icon = Msg::Icon::None;
        QString title = QStringLiteral("Tessival");
    };
    // The program's title with an icon: the styles most messages use.
    static const Style InformationStyle;
    static const Style ExclamationStyle;
    static const Style CriticalStyle;

    // What a window's load or leaving does to another window.
    enum class Action { Show, Hide, Unload };
    struct Step {
        QString window;  // empty: this window
        Action action;
    };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Shows a message in a style.
    static void say(const QString& text, const Style& style);
    // One load step of a window.
    static void doStep(const Step& s, Form* self);
    // ReturnToParent: shows `parent` and unloads `self`, in the given order;
    // with no parent it only unloads.
    static void returnToParent(Form* self, const QString& parent, bool unloadFirst);

    // The kind's name, as registered ("frmMain").
    QString formName() const { return objectName(); }

    // Runs once the window's constructor has finished, before Form_Load:
    // every member declared with CONTROL holds the one control of its name
    // (made by a row or by the window's constructor), no two rows name one
    // control, every row names its control, and every name written as text
    // found its control or window; a broken binding or name is a fault of
    // the program, reported as such. Then the shape finishes the window.
    void constructed();
    // The controls the window keeps in members declared with CONTROL, in
    // declaration order.
    QList<QWidget*> boundControls() const;
    // Load handler, run once after construction.
    virtual void Form_Load() {}
    // Runs while the window is being unloaded (all closing paths).
    virtual void Form_Unload() {}
    // Key preview: runs before the focused control. Return true to consume.
    virtual bool Form_KeyDown(QKeyEvent*) { return false; }
    // Character keys (after Form_KeyDown), with the character code. True consumes.
    virtual bool Form_KeyPress(QChar) { return false; }

    void setDefaultButton(QPushButton* b);
    void setCancelButton(QPushButton* b);
    QPushButton* defaultButton() const;

    // Places the window inside the screen's available area (called before
    // the first show): centred, or at its top-left where it does not fit. A
    // window larger than the area shows its content in a scroll area.
    void centreOnScreen();
    // The scroll area holding the content of a window larger than the screen.
    QScrollArea* scrollArea() const;
    // Fixed single border: the user cannot resize the window.
    void setFixedBorder();

    // Pieces of the window shapes: a named button that is not auto-default,
    // a design's font (an empty family keeps the platform's), and the tab
    // order along controls (by name: each name is checked as named() does).
    QPushButton* makeButton(const QString& name, const QString& caption);
    void setDesignFont(const QString& family, qreal pointSize);
    void orderTabs(const QStringList& names);
    void orderTabs(const QList<QWidget*>& widgets);
    void orderTabs(std::initializer_list<QWidget*> widgets) { orderTabs(QList<QWidget*>(widgets)); }
    // The name of a control no member keeps: NAMED(w, cmdExchange).
    struct Named {
        QString name;
    };
    // The class a pointer to member belongs to (NAMED's check).
    template <class M> struct MemberClass;
    template <class T, class C> struct MemberClass<T C::*> {
        using type = C;
    };
    // A control's name in a design row: BIND(w, Text2) for a control the
    // window keeps in a member declared with CONTROL (checked as it compiles:
    // the member exists and is of the row's class), NAMED(w, Label1) for any
    // other. A plain text is no row.
    template <class T> struct Bound {
        QString name;
        Bound() = default;
        Bound(const Named& n) : name(n.name) {}
        explicit Bound(const QString& n) : name(n) {}  // a name the shape makes up
        bool isEmpty() const { return name.isEmpty(); }
        operator const QString&() const { return name; }
    };
    // Names the control after its row; a member declared with CONTROL of that
    // name holds it.
    template <class T> T* bind(const Bound<T>& b, T* control) {
        if (b.name.isEmpty()) unnamedRow(control, T::staticMetaObject);
        control->setObjectName(b.name);
        rowMade(b.name, control);
        return control;
    }
    // CONTROL's part: registers the member `name` and gives it the control a
    // row of the shape already made under that name, if any.
    template <class T> static T* declared(Form* f, const QString& name, T** member) {
        f->m_declared.append(Declared{name, &T::staticMetaObject, member, &readMember<T>, &setMember<T>});
        return qobject_cast<T*>(f->m_rows.value(name));
    }
    // The one control of a name a design writes as text (in a tab order, a
    // row of buttons, a default button: `list` says which). A name that is not
    // one control of the window of that class is a fault of the program,
    // reported with the bindings' once the window's constructor has finished.
    template <class T = QWidget> T* named(const QString& name, const char* list) {
        return static_cast<T*>(findNamed(name, list, T::staticMetaObject));
    }
    // A window's name a design writes as text (where Cancel returns, a load
    // step, a chooser's button: `what` says which). Once every window of the
    // program is registered, a name that is no registered window is reported
    // with the bindings' faults; an empty name is none.
    void namesWindow(const QString& name, const QString& what);

    bool isUnloading() const { return m_unloading; }
    // F1, whatever shift keys are held, shows the user manual (before Form_KeyDown).
    void showManualOnF1() { m_f1Manual = true; }
    // Whether Enter on a focused button of the window presses it (else Enter
    // on a button presses nothing, not even the default button).
    void setEnterPressesFocusedButton(bool on) { m_enterFocused = on; }

    // An answer belongs to the boxes beside it: any change of a box's text
    // (a key, a paste, a deletion, a screen reader's set-text) empties every
    // part of the answer, except while the window writes itself (OwnWrite).
    // `box` is a QLineEdit or a QTextEdit; a part is a QLineEdit or a QLabel.
    void answerFollows(QWidget* box);
    void answerShownIn(QWidget* part);
    // Empties the parts of the answer; a window with more to empty adds to it.
    virtual void emptyAnswer();
    // Held while the window computes or writes its own boxes.
    class OwnWrite {
    public:
        explicit OwnWrite(Form* f) : m_form(f), m_was(f->m_ownWrite) { f->m_ownWrite = true; }
        ~OwnWrite() { m_form->m_ownWrite = m_was; }
        OwnWrite(const OwnWrite&) = delete;
        OwnWrite& operator=(const OwnWrite&) = delete;

    private:
        Form* m_form;
        bool m_was;
    };

    // The message texts the window declares (for the user manual's checks);
    // tests/support/MessageTexts.h lists those it shows outside them.
    virtual QStringList messageTexts() const { return {}; }

protected:
    // Runs at the end of constructed(), after the bindings were checked.
    virtual void finishShape() {}
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void childEvent(QChildEvent* e) override;

private:
    friend Form* Forms::load(const QString&);
    friend Form* Forms::show(const QString&);
    friend void Forms::unload(Form*);
    void watch(QObject* o);
    QWidget* findNamed(const QString& name, const char* list, const QMetaObject& kind);
    void unnamedRow(QWidget* control, const QMetaObject& kind);
    void rowMade(const QString& name, QWidget* control);
    QString memberFault() const;
    void keepOnScreen();
    void fitInto(QSize room);
    void scrollContent(QSize room);
    bool previewKey(QWidget* receiver, QKeyEvent* ke);

    // A member declared with CONTROL.
    struct Declared {
        QString name;
        const QMetaObject* kind;
        void* member;
        QWidget* (*read)(void*);
        void (*set)(void*, QWidget*);
    };
    template <class T> static QWidget* readMember(void* m) { return *static_cast<T**>(m); }
    template <class T> static void setMember(void* m, QWidget* w) { *static_cast<T**>(m) = qobject_cast<T*>(w); }
    QList<Declared> m_declared;
    QHash<QString, QWidget*> m_rows;  // the controls the rows made, by name
    QStringList m_nameFaults;
    QList<QPair<QString, QString>> m_windowNames;  // what, name
    QPointer<QPushButton> m_default;
    QPointer<QPushButton> m_cancel;
    QPointer<QScrollArea> m_scroll;
    bool m_unloading = false;
    bool m_f1Manual = false;
    bool m_enterFocused = true;
    bool m_ownWrite = false;
    QList<QPointer<QWidget>> m_answerParts;
    bool m_placed = false;
    bool m_keepQueued = false;
    const QEvent* m_lastPreviewed = nullptr;
};

inline const Form::Style Form::InformationStyle{Msg::Icon::Information};
inline const Form::Style Form::ExclamationStyle{Msg::Icon::Exclamation};
inline const Form::Style Form::CriticalStyle{Msg::Icon::Critical};

// A control the window keeps, in its class: CONTROL(QLineEdit, Text2);
// declares the member Text2 and registers it, so the window's first open
// names it if no row (nor the window's constructor) makes its control.
#define CONTROL(Type, name)     \
    using name##Control = Type; \
    Type* name = Form::declared<Type>(this, QStringLiteral(#name), &name)
// A design row's name for the window's member of that name, declared with
// CONTROL: BIND(w, Text2) in a design made for window `w`. It compiles only
// for such a member, and only in a row of the member's class.
#define BIND(window, member)                                                                                  \
    ([]<class W>() {                                                                                          \
        if constexpr (requires { typename W::member##Control; })                                              \
            return Form::Bound<typename W::member##Control>(QStringLiteral(#member));                         \
        else                                                                                                  \
            static_assert(sizeof(W) == 0, #member " is no member declared with CONTROL(Type, " #member ")");   \
    }.template operator()<std::remove_reference_t<decltype(window)>>())
// A design row's name for a control no member of window `w` keeps:
// NAMED(w, Label1). A member of that name declared in the window's own class
// does not compile: it takes CONTROL and BIND (a plain member would stay
// unset). A shape's member of the name (its Cancel, a viewer's heading) may.
#define NAMED(window, name)                                                                                   \
    ([]<class W>() {                                                                                          \
        if constexpr (requires { &W::name; })                                                                 \
            static_assert(!std::is_same_v<typename Form::MemberClass<decltype(&W::name)>::type, W>,           \
                          #name " is a member of the window: declare it with CONTROL and write BIND(w, " #name ")"); \
        return Form::Named{QStringLiteral(#name)};                                                            \
    }.template operator()<std::remove_reference_t<decltype(window)>>())

#include "platform/FormRegistry.h"
