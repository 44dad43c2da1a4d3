/*
 * Drives one data-driven test row through a calculator or conversion window and checks what it
 * shows. columns() and row() build the table, and fetched() reads the current row back by column
 * name for run() and convert(). Each runner opens the window and produces a first answer from its
 * Run or Conversion setup. It then enters the row's texts, presses the row's key or button, and
 * compares the messages through checkMessages(), then the answer and the work line. Messages come
 * from TestSupport's fake message service, so TestSupport::init() must have installed it before
 * any row runs.
 */
#include "CalculatorCases.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "MessageTexts.h"
#include "TestSupport.h"
#include "platform/CalculatorForm.h"
#include "platform/ConversionForm.h"
#include "platform/NumberText.h"

namespace CalculatorCases {

// The column names are what fetched() reads with QFETCH, and their order is the order row()
// streams values in, so the three must change together.
void columns() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("typed");
    for (const char* c : {"answer", "work"}) QTest::addColumn<QString>(c);
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QString>("title");
}

// Returning the QTestData lets a table stream further values for columns it added after columns().
QTestData& row(const char* name, int option, const QStringList& typed, const QString& answer, const QString& work,
               const QStringList& said, const QString& title) {
    return QTest::newRow(name) << option << typed << answer << work << said << title;
}

QString seen(const QString& text, Msg::Icon icon) {
    // Indexed by the enum's integer value, so there must be one entry per Msg::Icon value and the
    // first value gets no prefix; seen("Done", value 1) gives "i:Done".
    static const char* const marks[] = {"", "i:", "!:", "x:", "?:"};  // in the order of Msg::Icon
    return QLatin1String(marks[int(icon)]) + text;
}

QStringList said(const QString& text, Msg::Icon icon) {
    return text.isEmpty() ? QStringList() : QStringList{seen(text, icon)};
}

namespace {
// Pastes the text as a student would; fails the row when the box's keys refuse it.
bool pasted(const Form* f, QLineEdit* box, const QString& text) {
    if (TestSupport::paste(box, text)) return true;
    // qFail marks the test failed but does not leave the caller, so the false result is what makes
    // callers stop; the text is cut to 40 characters to keep the failure line short.
    QTest::qFail(qPrintable(QStringLiteral("%1.%2 refuses \"%3\": no student can enter it")
                                .arg(f->objectName(), box->objectName(), text.left(40))),
                 __FILE__, __LINE__);
    return false;
}

// Enters the texts, typed key by key or pasted; gives the boxes they went to
// (none when a box refused its text).
QList<QLineEdit*> enter(CalculatorForm* f, const QStringList& texts, bool byName, bool keys) {
    QList<QLineEdit*> boxes;
    // With "Name=text" pairs every input box is emptied first, so boxes the pairs leave out keep
    // nothing from an earlier entry.
    if (byName)
        for (QLineEdit* b : f->inputs)
            if (!pasted(f, b, QString())) return {};
    for (int i = 0; i < texts.size(); ++i) {
        // For "txtMass=12" the name is "txtMass" and the text below is "12"; section(…, 1) keeps
        // any later '=' inside the text.
        const QString name = texts.at(i).section(QLatin1Char('='), 0, 0);
        // Positional entry sends text i to inputs[i]; value(i) gives null past the end, which
        // stops the run below.
        QLineEdit* box = byName ? f->findChild<QLineEdit*>(name) : f->inputs.value(i);
        if (!box) qFatal("%s has no box for %s", qPrintable(f->objectName()), qPrintable(texts.at(i)));
        const QString text = byName ? texts.at(i).section(QLatin1Char('='), 1) : texts.at(i);
        // Typing reports nothing, so only a refused paste can make this return an empty list.
        if (keys) TestSupport::type(box, text);
        else if (!pasted(f, box, text)) return {};
        boxes << box;
    }
    return boxes;
}

QLineEdit* secondBox(CalculatorForm* f, const Run& r) {
    return f->findChild<QLineEdit*>(QLatin1String(r.secondAnswer));
}

// The answer as a row names it: the answer box, then the second box and the caption.
QString shownAnswer(CalculatorForm* f, const Run& r) {
    // An answer "12", second box "3" and caption "g" give "12 | 3 | g".
    QString shown = f->answerBox->text();
    if (r.secondAnswer) shown += QStringLiteral(" | ") + secondBox(f, r)->text();
    if (r.caption) shown += QStringLiteral(" | ") + f->findChild<QLabel*>(QLatin1String(r.caption))->text();
    return shown;
}
// The messages shown, with their icons and titles; a message that is no fault's
// description is one the window lists, and a fault's is not.
void checkMessages(const Form* f, const QStringList& said, const QString& title, bool listed) {
    QStringList shown, titles;
    // Each message takes its prefixed form, so a text "Too big" with icon value 2 becomes "!:Too
    // big".
    for (const Msg::Box& b : TestSupport::messages().shown) shown << seen(b.text, b.icon), titles << b.title;
    QCOMPARE(shown, said);
    // Every shown message must carry the same title.
    QCOMPARE(titles, QStringList(said.size(), title));
    if (!listed) return;
    for (const Msg::Box& b : TestSupport::messages().shown) {
        // Comparing with != checks both ways: a listed message must be among the window's message
        // texts, and a runtime-fault description must not be.
        const bool fault = b.text == RuntimeFault::describe(RuntimeFault::TypeMismatch) ||
                           b.text == RuntimeFault::describe(RuntimeFault::Overflow) ||
                           b.text == RuntimeFault::describe(RuntimeFault::DivisionByZero);
        QVERIFY2(TestSupport::messageTexts(f).contains(b.text) != fault, qPrintable(b.text));
    }
}
// The common columns of the current row.
struct Fetched {
    int option;
    QStringList typed;
    QString answer, work;
    QStringList said;
    QString title;
};
// QFETCH reads by column name, so this works only inside a data-driven test function whose table
// came from columns().
Fetched fetched() {
    QFETCH(int, option);
    QFETCH(QStringList, typed);
    QFETCH(QString, answer);
    QFETCH(QString, work);
    QFETCH(QStringList, said);
    QFETCH(QString, title);
    return {option, typed, answer, work, said, title};
}
}  // namespace

void run(const Run& r) {
    auto [option, typed, answer, work, said, title] = fetched();
    auto* f = TestSupport::open<CalculatorForm>(QLatin1String(r.window));
    QVERIFY2(f, r.window);
    // A choose callback replaces the radio-button check entirely and is not called for option -1.
    if (r.choose) {
        if (option >= 0) r.choose(f, option);
    } else if (option >= 0 && !(option == 0 && f->options.isEmpty())) {  // 0: the first option, or none
        QVERIFY2(option < f->options.size(), "no such option");
        f->options.at(option)->setChecked(true);
    }
    // Option -1 and any option past the Run's lists use list 0, so a single list serves options 0,
    // 1 and 2 alike.
    const QStringList first = r.first.value(option < 0 ? 0 : option, r.first.value(0));
    // The first answer's first text decides entry by name, and the row's texts are then entered
    // the same way.
    const bool byName = !first.isEmpty() && first.first().contains(QLatin1Char('='));
    enter(f, first, byName, r.typeFirst);
    // enter() records failures through qFail, so the test state, not its return value, says
    // whether to stop.
    if (QTest::currentTestFailed()) return;
    f->cmdOk->click();
    // The first answer must come without any message; the last message text becomes the failure
    // note.
    QVERIFY2(TestSupport::messages().shown.isEmpty(), qPrintable(TestSupport::messages().lastText()));
    const QString firstAnswer = shownAnswer(f, r), firstWork = f->workLine->text();

    // Whether the row's texts changed a box: then the first answer is gone.
    int changes = 0;
    QList<QLineEdit*> boxes;
    {
        // Connections made with `watching` as context end when it is destroyed, so text changes
        // caused by the press below are not counted.
        QObject watching;  // the watch ends with it
        for (QLineEdit* b : f->inputs) QObject::connect(b, &QLineEdit::textChanged, &watching, [&changes] { ++changes; });
        // Row texts are always pasted, whatever typeFirst says.
        boxes = enter(f, typed, byName, false);
    }
    if (QTest::currentTestFailed()) return;
    switch (r.press) {
    case Run::EnterInFirstBox: TestSupport::press(f->inputs.first(), Qt::Key_Return); break;
    // EnterInLastTyped needs the row to type at least one text.
    case Run::EnterInLastTyped: TestSupport::press(boxes.last(), Qt::Key_Return); break;
    case Run::EnterInLastBox: TestSupport::press(f->inputs.last(), Qt::Key_Return); break;
    case Run::Ok: f->cmdOk->click(); break;
    }

    // Suppose the first answer is "5", the row pastes "abc", expects a message, and gives "5" and
    // the first work as its result: changes is 1, so the answer boxes and work line are expected
    // empty.
    const bool keptOnly = changes > 0 && !said.isEmpty() && answer == firstAnswer && work == firstWork;
    // An empty title column means the Run's title.
    checkMessages(f, said, title.isEmpty() ? r.title : title, r.listed);
    if (QTest::currentTestFailed()) return;
    if (keptOnly) {
        QCOMPARE(f->answerBox->text(), QString());
        if (r.secondAnswer) QCOMPARE(secondBox(f, r)->text(), QString());
        QCOMPARE(f->workLine->text(), QString());
    } else {
        QCOMPARE(shownAnswer(f, r), answer);
        QCOMPARE(f->workLine->text(), work);
    }
    // QCOMPARE returns from run() on a mismatch, so after() runs only once every check has passed.
    if (r.after) r.after(f);
}

void convert(const Conversion& c) {
    auto [option, typed, answer, work, said, title] = fetched();
    QFETCH(QString, button);
    // A conversion row carries exactly one text for the window's single input box.
    QCOMPARE(typed.size(), 1);
    auto* f = TestSupport::open<ConversionForm>(QLatin1String(c.window));
    QVERIFY2(f, c.window);
    // A new direction empties the answer, so it is chosen before the first conversion.
    if (option >= 0) {
        QVERIFY2(option < f->directions.size(), "no such direction");
        f->directions.at(option)->setChecked(true);
    }
    // A window without a work line shows its unit label as the work.
    const auto shownWork = [f] { return f->workLine ? f->workLine->text() : f->unitLabel->text(); };
    const auto press = [f](const QString& name) {
        auto* b = f->findChild<QPushButton*>(name);
        // A missing button aborts the whole test program, not only this row.
        if (!b) qFatal("%s has no button %s", qPrintable(f->objectName()), qPrintable(name));
        b->click();
    };
    if (!pasted(f, f->input, c.first)) return;
    press(QLatin1String(c.firstButton));
    QVERIFY2(TestSupport::messages().shown.isEmpty(), qPrintable(TestSupport::messages().lastText()));
    const QString firstAnswer = f->answerBox->text(), firstWork = shownWork();

    // This is measured before pasting and against the box as the first conversion left it.
    const bool changed = f->input->text() != typed.first();
    if (!pasted(f, f->input, typed.first())) return;
    press(button);
    checkMessages(f, said, title.isEmpty() ? c.title : title, c.listed);
    if (QTest::currentTestFailed()) return;
    // The same rule as run()'s keptOnly: a changed box with messages and the first answer written
    // as the result expects empty texts.
    if (changed && !said.isEmpty() && answer == firstAnswer && work == firstWork) answer = work = QString();
    QCOMPARE(f->answerBox->text(), answer);
    QCOMPARE(shownWork(), work);
}

}  // namespace CalculatorCases
