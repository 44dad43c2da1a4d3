// The platform layer: number texts, the key filter, message boxes and the
// window registry, driven as the windows use them.
#include <QApplication>
#include <functional>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "TestSupport.h"
#include "platform/CalculatorForm.h"
#include "platform/ChooserForm.h"
#include "platform/ConversionForm.h"
#include "platform/NumberText.h"
#include "platform/NumericKeyFilter.h"
#include "refdata/viewers/TableViewerForm.h"

namespace {
// Counts every Form_Load of ProbeForm. The registry tests zero it first, then read it to tell a
// fresh load from a window that was shown again.
int g_loads = 0;
// Counts every Form_Unload of ProbeForm. unloadFromItsOwnHandlerAndByTheTitleBar zeroes it after
// the Cancel route, so it counts only the title-bar close.
int g_unloads = 0;

// A window with one box and Ok and Cancel buttons that records what reaches it: loads and unloads
// in the globals, Ok clicks and F1 presses in its own fields. The registry, default-button and
// key-preview tests drive it.
class ProbeForm : public Form {
public:
    // The box the key filter and the load tests use; Form_Load writes "design" into it, so its
    // text shows whether a window was built afresh.
    QLineEdit* Text1;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    // Raised only through the cmdOk clicked connection, so it counts whether Enter reached the
    // default button.
    int okClicks = 0;
    // Raised by Form_KeyDown, however many controls the F1 presses were sent to.
    int f1 = 0;
    ProbeForm() {
        Text1 = new QLineEdit(this);
        Text1->setObjectName(QStringLiteral("Text1"));
        cmdOk = new QPushButton(QStringLiteral("Ok"), this);
        cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
        auto* v = new QVBoxLayout(this);
        v->addWidget(Text1);
        v->addWidget(cmdOk);
        v->addWidget(cmdCancel);
        // Ok only counts; it neither closes nor unloads, so the window stays loaded between Enter
        // presses.
        connect(cmdOk, &QPushButton::clicked, this, [this] { ++okClicks; });
        // Cancel unloads the window from inside its own handler.
        connect(cmdCancel, &QPushButton::clicked, this, [this] { Forms::unload(this); });
    }
    // Writes "design" over whatever was typed. windowsLoadOnceAndComeBackFresh expects "typed"
    // after a second show but "design" after an unload and show, and that proves the second show
    // reused the window and the last one rebuilt it.
    void Form_Load() override {
        ++g_loads;
        Text1->setText(QStringLiteral("design"));
    }
    // Only counts; Cancel and the title bar both must reach this once.
    void Form_Unload() override { ++g_unloads; }
    // Claims F1 by returning true and passes every other key on. The test sends F1 to the box and
    // to the Ok button and expects 2, so the window sees keys before whichever control has the
    // focus.
    bool Form_KeyDown(QKeyEvent* e) override {
        if (e->key() == Qt::Key_F1) {
            ++f1;
            return true;
        }
        return false;
    }
};

// Hides ProbeForm while it loads. hidingAWindowThatIsNotLoadedLoadsIt relies on this to show that
// a hide loads an unloaded window without showing it.
class HiderForm : public Form {
public:
    // Runs inside HiderForm's own load, so ProbeForm is loaded during that load, yet loadedForms
    // still lists HiderForm first.
    void Form_Load() override { Forms::hide(QStringLiteral("ProbeForm")); }
};

// A shape that makes one box per row, as the window shapes do.
class RowShape : public Form {
public:
    // Makes a fresh QLineEdit for each row and hands it to bind, which sets the member and the
    // name the row gives. The broken shapes below start from this and each break one rule.
    explicit RowShape(const QList<Bound<QLineEdit>>& rows) {
        for (const Bound<QLineEdit>& r : rows) bind(r, new QLineEdit(this));
    }
};
// A member of another class than the control a shape names after it.
class WrongKind : public RowShape {
public:
    // Text2's row is a plain name, so the shape makes a QLineEdit for it while the member is
    // declared a QLabel. The child process must stop with "is a QLabel, but its row made a
    // QLineEdit".
    WrongKind() : RowShape({BIND(*this, Text1), Bound<QLineEdit>(QStringLiteral("Text2"))}) {}
    CONTROL(QLineEdit, Text1);
    CONTROL(QLabel, Text2);
};
// Two rows of one name.
class TwiceBound : public RowShape {
public:
    // The same member is bound by two rows; the expected stop is "two rows name Text1".
    TwiceBound() : RowShape({BIND(*this, Text1), BIND(*this, Text1)}) {}
    CONTROL(QLineEdit, Text1);
};
// The window makes another control of the bound member's name.
class NameTaken : public RowShape {
public:
    // A second QLineEdit named Text1 is added after the shape's own. The member then no longer
    // holds the only control of its name, which is reported as "not the one control of its name".
    NameTaken() : RowShape({BIND(*this, Text1)}) { (new QLineEdit(this))->setObjectName(QStringLiteral("Text1")); }
    CONTROL(QLineEdit, Text1);
};
// A row is BIND(w, Text1) or NAMED(w, Text1): a plain text, which would leave
// a member unset, does not compile.
static_assert(!std::is_convertible_v<QString, Form::Bound<QLineEdit>>);

// Names written as text that are not one control of the window: in a tab
// order, a calculator's row of buttons, a conversion's foot row and default
// button, a chooser's default button.
class TabTypo : public RowShape {
public:
    // The tab order's second name, "Txet2", matches no control, so the first open must stop and
    // quote it.
    TabTypo() : RowShape({NAMED(*this, Text1), NAMED(*this, Text2)}) { orderTabs({QStringLiteral("Text1"), QStringLiteral("Txet2")}); }
};
// A valid single-input calculator apart from its button order, which names "cmdClaer". The stop
// message calls for a QPushButton, not just any control.
class ButtonRowTypo : public CalculatorForm {
public:
    ButtonRowTypo() : CalculatorForm(design()) {}
    static Design design() {
        Design d;
        d.inputs = {Input{.name = Named{QStringLiteral("Text1")}, .prompt = QStringLiteral("Enter a number")}};
        d.layout.buttonOrder = {QStringLiteral("cmdCancel"), QStringLiteral("cmdClaer"), QStringLiteral("cmdOk")};
        return d;
    }
    // Returns no result: this window is only opened, in the child process, and never reaches a
    // calculation.
    std::optional<Result> calculate() override { return std::nullopt; }
};
// A one-button conversion design. FootRowTypo, DefaultTypo and LoadStepTypo each copy it and
// change one field, so their stop messages point at that field.
class ConversionTypo : public ConversionForm {
public:
    explicit ConversionTypo(const Design& d) : ConversionForm(d) {}
    static Design design() {
        Design d;
        d.inputName = Named{QStringLiteral("Text1")};
        d.promptName = Named{QStringLiteral("Label1")};
        d.buttons = {Button{.name = Named{QStringLiteral("cmdFToC")}, .caption = QStringLiteral("F To C")}};
        d.cancelName = Named{QStringLiteral("cmdCancel")};
        d.answer.box = Named{QStringLiteral("Text2")};
        return d;
    }
    // Returns no result; like the calculator typos, this window must stop before any conversion.
    std::optional<Result> convert(int, const QString&) override { return std::nullopt; }
};
// Adds a foot row whose second name, "cmdHlep", names no control.
class FootRowTypo : public ConversionTypo {
public:
    FootRowTypo() : ConversionTypo(withFoot()) {}
    static Design withFoot() {
        Design d = design();
        d.layout.buttonOrder = {QStringLiteral("cmdCancel"), QStringLiteral("cmdHlep")};
        return d;
    }
};
// The default button "cmdFtoC" differs from the button cmdFToC only in the case of one letter, and
// the expected message treats it as no QPushButton of the window.
class DefaultTypo : public ConversionTypo {
public:
    DefaultTypo() : ConversionTypo(withDefault()) {}
    static Design withDefault() {
        Design d = design();
        d.defaultButton = QStringLiteral("cmdFtoC");
        return d;
    }
};
// A chooser whose one target button is cmdGrahams but whose default names "cmdGraham". TargetTypo
// and CancelShowsTypo start from this design.
class ChooserTypo : public ChooserForm {
public:
    ChooserTypo() : ChooserForm(design()) {}
    static Design design() {
        Design d;
        d.targets = {Target{.name = Named{QStringLiteral("cmdGrahams")}, .caption = QStringLiteral("Graham's Law"), .window = QStringLiteral("frmGrahams")}};
        d.defaultButton = QStringLiteral("cmdGraham");
        d.cancelName = Named{QStringLiteral("cmdCancel")};
        return d;
    }
};

// A member holds the control of its name whichever row made it: a BIND row,
// a name the shape makes up, or the window's own row after the shape's.
class EveryRoute : public RowShape {
public:
    // Reaches each member by a different route: Text1 by a BIND row, Text2 by a plain name row the
    // shape turns into a control, and Text3 by a bind the window makes after the shape's rows.
    // memberHoldsItsControl needs all three set.
    EveryRoute() : RowShape({BIND(*this, Text1), Bound<QLineEdit>(QStringLiteral("Text2"))}) {
        bind(BIND(*this, Text3), new QLineEdit(this));
    }
    CONTROL(QLineEdit, Text1);
    CONTROL(QLineEdit, Text2);
    CONTROL(QLineEdit, Text3);
};
// A member no row makes.
class RowlessMember : public RowShape {
public:
    // Rows bind Text1 and Text3 but none binds Text2, so the first open must name Text2 as bound
    // by no row.
    RowlessMember() : RowShape({BIND(*this, Text1), BIND(*this, Text3)}) {}
    CONTROL(QLineEdit, Text1);
    CONTROL(QLineEdit, Text2);
    CONTROL(QLineEdit, Text3);
};
// A calculator whose options' frame has no row (the shape names nothing itself).
class FramelessOptions : public CalculatorForm {
public:
    // A calculator with an option but nothing in its design naming the options' frame. The
    // expected message names that frame as a QGroupBox captioned "Select one of the following".
    FramelessOptions() : CalculatorForm(design()) {}
    static Design design() {
        Design d;
        d.inputs = {Input{.name = Named{QStringLiteral("Text1")}, .prompt = QStringLiteral("Enter a number")}};
        d.options = {Option{.name = Named{QStringLiteral("opt1")}, .caption = QStringLiteral("Find it")}};
        return d;
    }
    std::optional<Result> calculate() override { return std::nullopt; }
};
// An input row with no name.
class NamelessInput : public CalculatorForm {
public:
    // Its second input has a prompt but no name, so a row names no control. The message names only
    // the kind, QLineEdit, since there is no name to quote.
    NamelessInput() : CalculatorForm(design()) {}
    static Design design() {
        Design d;
        d.inputs = {Input{.name = Named{QStringLiteral("Text1")}, .prompt = QStringLiteral("Enter a number")},
                    Input{.prompt = QStringLiteral("Enter another")}};
        return d;
    }
    std::optional<Result> calculate() override { return std::nullopt; }
};
// Window names written as text that name no window: where Cancel returns,
// a load step, a chooser's button and what its Cancel shows, a viewer's parent.
class ParentTypo : public CalculatorForm {
public:
    // Takes NamelessInput's design and drops the nameless input, so the misspelt parent
    // "frmGasLwas" is the one fault left to report.
    ParentTypo() : CalculatorForm(design()) {}
    static Design design() {
        Design d = NamelessInput::design();
        d.inputs.removeLast();
        d.leaving.parent = QStringLiteral("frmGasLwas");
        return d;
    }
    std::optional<Result> calculate() override { return std::nullopt; }
};
// An on-load Hide step names "frmGasLaw", which the expected message says is no window of the
// program.
class LoadStepTypo : public ConversionTypo {
public:
    LoadStepTypo() : ConversionTypo(withStep()) {}
    static Design withStep() {
        Design d = design();
        d.leaving.onLoad = {Step{QStringLiteral("frmGasLaw"), Action::Hide}};
        return d;
    }
};
// Targets with tab indexes 0 and 1, then one added with none.
class UnindexedTarget : public ChooserForm {
public:
    // The first two targets carry tab indexes 0 and 1, the third -1 and Cancel 3.
    // unindexedTargetTabsInPlace expects the third to be reached between cmdBoyles and cmdCancel,
    // in its list order.
    UnindexedTarget() : ChooserForm(design()) {}
    static Design design() {
        Design d;
        const auto target = [](const char* name, const char* window, int tab) {
            return Target{.name = Named{QLatin1String(name)}, .caption = QLatin1String(name), .window = QLatin1String(window), .tabIndex = tab};
        };
        d.targets = {target("cmdGrahams", "frmGrahams", 0), target("cmdBoyles", "frmBoyles", 1), target("cmdIdeal", "frmIdeal", -1)};
        d.cancelName = Named{QStringLiteral("cmdCancel")};
        d.cancelTabIndex = 3;
        return d;
    }
};
// Repairs ChooserTypo's default button so that only the target's window name "frmGrahms" is wrong,
// and the message names the button cmdGrahams along with it.
class TargetTypo : public ChooserForm {
public:
    TargetTypo() : ChooserForm(design()) {}
    static Design design() {
        Design d = ChooserTypo::design();
        d.defaultButton = QStringLiteral("cmdGrahams");
        d.targets.first().window = QStringLiteral("frmGrahms");
        return d;
    }
};
// Builds on TargetTypo and restores the target's window, leaving only cancelShows "frmMian" to be
// reported.
class CancelShowsTypo : public ChooserForm {
public:
    CancelShowsTypo() : ChooserForm(design()) {}
    static Design design() {
        Design d = TargetTypo::design();
        d.targets.first().window = QStringLiteral("frmGrahams");
        d.cancelShows = QStringLiteral("frmMian");
        return d;
    }
};
// A table viewer whose parent "frmAtomicDate" names no window. Its heading is bound by NAMED, so
// the parent name is the one fault the message reports.
class ViewerParentTypo : public TableViewerForm {
public:
    ViewerParentTypo()
        : TableViewerForm({.caption = QStringLiteral("Constants"), .table = QStringLiteral("Constants"),
                           .parent = QStringLiteral("frmAtomicDate"), .headingName = NAMED(*this, Label1)}) {}
};
}  // namespace

// Each test starts with no window loaded and no recorded messages; the broken windows are
// registered only inside openBroken, in the child process.
class TstPlatform : public QObject {
    Q_OBJECT
private slots:
    // Only the two probe windows are registered for every test; EveryRoute and UnindexedTarget are
    // registered inside their own tests.
    void initTestCase() {
        TestSupport::init();
        TESSIVAL_REGISTER(ProbeForm);
        TESSIVAL_REGISTER(HiderForm);
    }
    // Unloading every window keeps one test's ProbeForm contents and counters from reaching the
    // next; clearing the messages keeps counts of shown boxes per test.
    void cleanup() { TestSupport::unloadAll(); TestSupport::messages().clear(); }

    // A member holds its control whichever row made it.
    void memberHoldsItsControl() {
        TESSIVAL_REGISTER(EveryRoute);
        auto* w = static_cast<EveryRoute*>(Forms::load(QStringLiteral("EveryRoute")));
        QVERIFY(w);
        // Read straight after load, before any show, so a member still null would fail the check
        // below rather than crash on it.
        const QList<QLineEdit*> held{w->Text1, w->Text2, w->Text3};
        // findChildren with the member's own name must return exactly that one control, ruling out
        // a stray second control of the same name.
        for (QLineEdit* e : held) QVERIFY(e && w->findChildren<QLineEdit*>(e->objectName()) == QList<QLineEdit*>{e});
        // The names show that each member holds the control for its own row, not another member's.
        QCOMPARE(held[0]->objectName() + held[1]->objectName() + held[2]->objectName(), QStringLiteral("Text1Text2Text3"));
    }
    // A chooser's target given no tab index: Tab reaches it in its place.
    void unindexedTargetTabsInPlace() {
        TESSIVAL_REGISTER(UnindexedTarget);
        Form* f = Forms::show(QStringLiteral("UnindexedTarget"));
        QVERIFY(f);
        TestSupport::settle();
        QStringList walk;
        // At most four steps, one per button, and it stops early if nothing has the focus. Each
        // step records the focused name, then presses Tab to move on.
        for (int i = 0; i < 4 && QApplication::focusWidget(); ++i) {
            walk << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walk.join(u' '), QStringLiteral("cmdGrahams cmdBoyles cmdIdeal cmdCancel"));
    }
    // A member a design row bound that does not hold its control once the
    // window is built, a member no row binds, a row with no name, a control's
    // name written as text that is not one control of the window, or a
    // window's name that is no window of the program, stops the program at
    // the window's first open, naming the window and the member or name (run
    // in a child process).
    void brokenBindingStopsFirstOpen_data() {
        // Each row gives a broken window and the text its first open must print before the process
        // stops.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong kind") << "WrongKind" << "WrongKind: the member Text2 is a QLabel, but its row made a QLineEdit";
        QTest::newRow("twice") << "TwiceBound" << "TwiceBound: two rows name Text1";
        QTest::newRow("name taken") << "NameTaken" << "NameTaken: the member Text1 is not the one control of its name";
        QTest::newRow("tab order") << "TabTypo"
                                   << "TabTypo: the tab order names \"Txet2\", which is not one control of the window";
        QTest::newRow("row of buttons")
            << "ButtonRowTypo" << "ButtonRowTypo: the row of buttons names \"cmdClaer\", which is not one QPushButton of the window";
        QTest::newRow("foot row") << "FootRowTypo"
                                  << "FootRowTypo: the foot row names \"cmdHlep\", which is not one control of the window";
        QTest::newRow("default button")
            << "DefaultTypo" << "DefaultTypo: the default button names \"cmdFtoC\", which is not one QPushButton of the window";
        QTest::newRow("chooser's default")
            << "ChooserTypo" << "ChooserTypo: the default button names \"cmdGraham\", which is not one QPushButton of the window";
        QTest::newRow("no row") << "RowlessMember" << "RowlessMember: the member Text2 is bound by no row";
        QTest::newRow("frame without a row")
            << "FramelessOptions" << "FramelessOptions: a row of the design names no control (a QGroupBox \"Select one of the following\")";
        QTest::newRow("input without a name")
            << "NamelessInput" << "NamelessInput: a row of the design names no control (a QLineEdit)";
        QTest::newRow("parent") << "ParentTypo"
                                << "ParentTypo: the parent names \"frmGasLwas\", which is no window of the program";
        QTest::newRow("load step") << "LoadStepTypo"
                                   << "LoadStepTypo: the load step names \"frmGasLaw\", which is no window of the program";
        QTest::newRow("chooser's button")
            << "TargetTypo" << "TargetTypo: the button cmdGrahams names \"frmGrahms\", which is no window of the program";
        QTest::newRow("chooser's cancel")
            << "CancelShowsTypo" << "CancelShowsTypo: the cancelShows names \"frmMian\", which is no window of the program";
        QTest::newRow("viewer's parent")
            << "ViewerParentTypo" << "ViewerParentTypo: the parent names \"frmAtomicDate\", which is no window of the program";
    }
    // Runs this same test binary again with only the openBroken function selected. The window name
    // goes in through TESSIVAL_OPEN_BROKEN, and QTEST_DISABLE_STACK_DUMP keeps Qt Test's crash
    // dump out of the captured output.
    void brokenBindingStopsFirstOpen() {
        QFETCH(QString, window);
        QFETCH(QString, message);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESSIVAL_OPEN_BROKEN"), window);
        env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("openBroken")});
        // Allows two minutes for the child to start, register the windows and stop.
        QVERIFY(child.waitForFinished(120000));
        // Standard error and standard output are joined, so the message counts wherever the stop
        // writes it.
        const QString err = QString::fromLocal8Bit(child.readAllStandardError() + child.readAllStandardOutput());
        // A crash and a non-zero exit code both count as stopping; a clean exit with code 0 fails
        // and prints the output.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(err));
        QVERIFY2(err.contains(message), qPrintable(err));
        // "opened" means Forms::show returned a window, so the broken window was built after all.
        QVERIFY2(!err.contains(QStringLiteral("opened")), qPrintable(err));
    }
    // The child's part: opens the broken window named in the environment.
    void openBroken() {
        // With the variable unset, as in an ordinary run of the whole suite, this function only
        // skips.
        const QString window = qEnvironmentVariable("TESSIVAL_OPEN_BROKEN");
        if (window.isEmpty()) QSKIP("run by brokenBindingStopsFirstOpen");
        // All sixteen broken windows are registered even though only the named one is opened.
        TESSIVAL_REGISTER(WrongKind);
        TESSIVAL_REGISTER(TwiceBound);
        TESSIVAL_REGISTER(NameTaken);
        TESSIVAL_REGISTER(TabTypo);
        TESSIVAL_REGISTER(ButtonRowTypo);
        TESSIVAL_REGISTER(FootRowTypo);
        TESSIVAL_REGISTER(DefaultTypo);
        TESSIVAL_REGISTER(ChooserTypo);
        TESSIVAL_REGISTER(RowlessMember);
        TESSIVAL_REGISTER(FramelessOptions);
        TESSIVAL_REGISTER(NamelessInput);
        TESSIVAL_REGISTER(ParentTypo);
        TESSIVAL_REGISTER(LoadStepTypo);
        TESSIVAL_REGISTER(TargetTypo);
        TESSIVAL_REGISTER(CancelShowsTypo);
        TESSIVAL_REGISTER(ViewerParentTypo);
        // The parent treats this line as proof that the window opened.
        if (Forms::show(window)) qInfo("opened");
    }

    // Texts the key filters let through: a leading point, a trailing point, an exponent in either
    // case with its own sign, a minus sign and surrounding blanks.
    void parsesWhatTheKeyFiltersAdmit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("point five") << ".5" << 0.5;
        QTest::newRow("trailing point") << "3." << 3.0;
        QTest::newRow("exponent") << "6.02E23" << 6.02e23;
        QTest::newRow("lower exponent signed") << "1e-3" << 0.001;
        QTest::newRow("negative") << "-2.5" << -2.5;
        QTest::newRow("blanks") << " 7 " << 7.0;
    }
    void parsesWhatTheKeyFiltersAdmit() {
        QFETCH(QString, text);
        QFETCH(double, value);
        // Compared as doubles with QCOMPARE's fuzzy equality, so 6.02e23 need not match to the
        // last bit.
        QCOMPARE(Num::toDouble(text), value);
    }

    // Each text must throw RuntimeFault described as "Type mismatch"; reaching QFAIL means it
    // parsed. The empty text, the comma decimal "1,5", the bare exponent "E5" and "--1" are all
    // refused.
    void textThatIsNoNumberIsATypeMismatch() {
        for (const QString& t : {QStringLiteral("1.2.3"), QStringLiteral(""), QStringLiteral("abc"),
                                QStringLiteral("1,5"), QStringLiteral("E5"), QStringLiteral("--1")}) {
            try {
                Num::toDouble(t);
                QFAIL(qPrintable(QStringLiteral("parsed: ") + t));
            } catch (const RuntimeFault& f) {
                QCOMPARE(f.description(), QStringLiteral("Type mismatch"));
            }
        }
    }

    // What the windows' checks refuse: a quantity not above 0 refuses text
    // that is no number too; the kelvin and sign checks leave that text to
    // the conversion's fault.
    void typedNumberChecks_data() {
        // notAboveZero refuses empty text and texts that are no number along with zero and
        // negatives; notPositive and negative are false for those texts and judge only numbers.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("notAboveZero");
        QTest::addColumn<bool>("notPositive");
        QTest::addColumn<bool>("negative");
        QTest::newRow("empty") << "" << true << false << false;
        QTest::newRow("zero") << "0" << true << true << false;
        QTest::newRow("zero with decimals") << "0.0" << true << true << false;
        QTest::newRow("two zeros") << "00" << true << true << false;
        QTest::newRow("minus zero") << "-0" << true << true << false;
        QTest::newRow("negative") << "-1.5" << true << true << true;
        QTest::newRow("tiny positive") << "1e-300" << false << false << false;
        QTest::newRow("positive") << "273.15" << false << false << false;
        QTest::newRow("no number") << "1.2.3" << true << false << false;
        QTest::newRow("lone point") << "." << true << false << false;
    }

    void typedNumberChecks() {
        QFETCH(QString, typed);
        QFETCH(bool, notAboveZero);
        QFETCH(bool, notPositive);
        QFETCH(bool, negative);
        QCOMPARE(Num::notAboveZero(typed), notAboveZero);
        QCOMPARE(Num::notPositive(typed), notPositive);
        // The kelvin check gives the same answer as notPositive on every row here.
        QCOMPARE(Num::notKelvin(typed), notPositive);
        QCOMPARE(Num::negative(typed), negative);
        // Worked from the flags: value has a value unless notAboveZero holds while notPositive
        // does not. On these rows that is empty, "1.2.3" and ".", which are the texts that are no
        // number; "0" and "-1.5" still parse.
        QCOMPARE(Num::value(typed).has_value(), !(notAboveZero && !notPositive));
    }

    void overflowAndDivisionAreFaults() {
        // Returns the fault's description, or "none" when the call returns normally.
        auto fault = [](auto fn) {
            try {
                fn();
            } catch (const RuntimeFault& f) {
                return f.description();
            }
            return QStringLiteral("none");
        };
        // 1E309 lies beyond the largest double, about 1.8E308, so parsing it faults instead of
        // yielding infinity.
        QCOMPARE(fault([] { Num::toDouble(QStringLiteral("1E309")); }), QStringLiteral("Overflow"));
        QCOMPARE(fault([] { Num::div(1, 0); }), QStringLiteral("Division by zero"));
        // 1e308 * 10 is infinite as a double; checked turns that into an Overflow fault.
        QCOMPARE(fault([] { Num::checked(1e308 * 10); }), QStringLiteral("Overflow"));
        QCOMPARE(fault([] { Num::pow(-8, 0.5); }), QStringLiteral("Invalid procedure call or argument"));
        // 0 to the power 0 is 1 rather than a fault.
        QCOMPARE(Num::pow(0, 0), 1.0);
        // No text form ever shows inf or nan.
        QCOMPARE(fault([] { Num::fixed(std::numeric_limits<double>::infinity()); }), QStringLiteral("Overflow"));
        QCOMPARE(fault([] { Num::text(std::nan("")); }), QStringLiteral("Invalid procedure call or argument"));
    }

    // ShortDigits gives seven significant digits, the default fifteen. A whole number with more
    // figures than that, or a value below 0.0001, switches to the E form with a signed exponent of
    // at least two digits: 12345678 becomes 1.234568E+07 and 0.000015 becomes 1.5E-05.
    void defaultTextForms_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short third") << Num::text(1.0 / 3.0, Num::ShortDigits) << "0.3333333";
        QTest::newRow("double third") << Num::text(1.0 / 3.0) << "0.333333333333333";
        QTest::newRow("short whole") << Num::text(25.0, Num::ShortDigits) << "25";
        QTest::newRow("short 7 digits") << Num::text(1234567.0, Num::ShortDigits) << "1234567";
        QTest::newRow("short 8 digits") << Num::text(12345678.0, Num::ShortDigits) << "1.234568E+07";
        QTest::newRow("short 1e8") << Num::text(1e8, Num::ShortDigits) << "1E+08";
        QTest::newRow("double 15 digits") << Num::text(123456789012345.0) << "123456789012345";
        QTest::newRow("double 1e15") << Num::text(1e15) << "1E+15";
        QTest::newRow("small") << Num::text(0.0001) << "0.0001";
        QTest::newRow("smaller") << Num::text(0.000015) << "1.5E-05";
        QTest::newRow("negative") << Num::text(-2.5, Num::ShortDigits) << "-2.5";
        QTest::newRow("short 0.1") << Num::text(0.1, Num::ShortDigits) << "0.1";
        QTest::newRow("avogadro") << Num::text(6.02e23) << "6.02E+23";
    }
    void defaultTextForms() {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // Decimal numbers: typed texts and their sums, products and quotients
    // exact, every form rounded once from them, faults as the double ones.
    void decimalNumbers_data() {
        using Num::Real;
        // Parses through toReal, as a typed box would, so the products below start from exact
        // decimals.
        auto typed = [](const char* t) { return Num::toReal(QString::fromLatin1(t)); };
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // 52.29455 * 196.966569 is 10,300.27809089895 exactly: a tie at the 15th figure.
        const Real gold = typed("52.29455") * typed("196.966569");
        QTest::newRow("product's tie, text") << Num::text(gold) << "10300.278090899";
        QTest::newRow("product's tie, 7 digits") << Num::text(gold, Num::ShortDigits) << "10300.28";
        QTest::newRow("product, answer") << Num::answer(gold) << "10,300.278";
        // Asked for 13 decimals, the answer stops at its fifteenth figure, 163.903080918352, with
        // 12 places. The exact product, 163.9030809183515, ends in a 5 at the sixteenth figure,
        // and that 5 rounds up.
        QTest::newRow("tie at 15 digits, answer") << Num::answer(typed("2.9834167") * typed("54.938045"), 13)
                                                  << "163.903080918352";
        // 7.129225 * 196.966569 is exactly 1,404.218987879025. Fifteen figures leave 11 places,
        // and the final 5 carries into ...903; the units are grouped.
        QTest::newRow("tie below the half") << Num::answer(typed("7.129225") * typed("196.966569"), 12)
                                            << "1,404.21898787903";
        // Dividing by 7 and multiplying back shows 1.5, and 0.1 + 0.2 - 0.3 shows exactly 0.
        QTest::newRow("quotient and back") << Num::text(typed("1.5") / 7 * 7) << "1.5";
        QTest::newRow("tenths add up") << Num::text(typed("0.1") + typed("0.2") - typed("0.3")) << "0";
        // The half at the sixteenth figure rounds away from zero: 123456789012346.5 gives ...347.
        QTest::newRow("sixteen-digit tie, whole") << Num::whole(typed("123456789012346.5")) << "123456789012347";
        // 999999999999999.5 rounds to 10^15, which has sixteen figures, so whole switches to the
        // scientific form 1.00E+15.
        QTest::newRow("rounds up to 10^15") << Num::whole(typed("999999999999999.5")) << "1.00E+15";
        // Scientific keeps three significant figures and rounds the tie 1.125 away from zero, to
        // -1.13E-07.
        QTest::newRow("scientific tie") << Num::scientific(typed("-1.125E-7")) << "-1.13E-07";
        // -0.0004 rounds to zero at three places and is shown without its minus sign.
        QTest::newRow("fixed of a negative zero") << Num::fixed(typed("-0.0004")) << "0.000";
        QTest::newRow("fixed grouping") << Num::fixed(typed("1234567.8915")) << "1,234,567.892";
        // 0.08995 at four decimals is 0.0899 with a 5 cut off, which rounds up to 0.0900.
        QTest::newRow("digits and decimals") << Num::decimalDigits(typed("0.08995"), 4) << "0.0900";
        // A value below the double range shows as 0 rather than faulting.
        QTest::newRow("below the double range") << Num::text(typed("1E-400")) << "0";
        QTest::newRow("constant from text") << Num::text(Real("0.0821") * 1000) << "82.1";
        // √2 = 1.41421356237309504...; at fifteen figures it is 1.41421356237310, and the trailing
        // zero is dropped.
        QTest::newRow("square root") << Num::text(Num::sqrt(typed("2"))) << "1.4142135623731";
        QTest::newRow("log of 2") << Num::text(Num::log(Real(2))) << "0.693147180559945";
        QTest::newRow("half-life power") << Num::text(Num::pow(Real("0.5"), typed("2.5"))) << "0.176776695296637";
        // A whole power is worked exactly: (3.5E-5)² is exactly 1.225E-09.
        QTest::newRow("whole power exact") << Num::text(Num::pow(typed("3.5E-5"), 2)) << "1.225E-09";
        QTest::newRow("exp") << Num::text(Num::exp(Real(1))) << "2.71828182845905";
    }
    void decimalNumbers() {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    void decimalFaults_data() {
        using Num::Real;
        QTest::addColumn<std::function<void()>>("run");
        QTest::addColumn<QString>("fault");
        // Each row holds a callable that must throw a RuntimeFault with the given description.
        auto row = [](const char* name, std::function<void()> f, const char* fault) {
            QTest::newRow(name) << f << QString::fromLatin1(fault);
        };
        row("typed beyond the double range", [] { Num::toReal(QStringLiteral("1E309")); }, "Overflow");
        row("typed no number", [] { Num::toReal(QStringLiteral("1.2.3")); }, "Type mismatch");
        row("typed blank", [] { Num::toReal(QString()); }, "Type mismatch");
        row("quotient by 0", [] { Num::div(Real(1), Real(0)); }, "Division by zero");
        // The / operator faults just as Num::div does.
        row("slash by 0", [] { (void)(Real(1) / Real(0)); }, "Division by zero");
        row("product beyond the range", [] { Num::checked(Num::toReal(QStringLiteral("1E308")) * 10); }, "Overflow");
        row("answer beyond the range", [] { Num::answer(Num::toReal(QStringLiteral("1E308")) * 10); }, "Overflow");
        // 1.7976931348623157E+308 rounded to fifteen figures is 1.79769313486232E+308, which lies
        // above the largest double; this row expects text to report that as Overflow.
        row("shown beyond the largest double", [] { Num::text(Num::toReal(QStringLiteral("1.7976931348623157E+308")) - 273); },
            "Overflow");
        row("root of a negative", [] { Num::sqrt(Real(-1)); }, "Invalid procedure call or argument");
        row("log of 0", [] { Num::log(Real(0)); }, "Invalid procedure call or argument");
        row("fractional power of a negative", [] { Num::pow(Real(-8), Real("0.5")); },
            "Invalid procedure call or argument");
        // 0 to a negative power faults as division by zero, not as an invalid argument.
        row("0 to a negative power", [] { Num::pow(Real(0), Real(-1)); }, "Division by zero");
        row("huge power", [] { Num::pow(Real(10), Num::toReal(QStringLiteral("1E300"))); }, "Overflow");
        row("exp beyond the range", [] { Num::exp(Real(1000)); }, "Overflow");
    }
    void decimalFaults() {
        QFETCH(std::function<void()>, run);
        QFETCH(QString, fault);
        QString seen = QStringLiteral("none");
        try {
            run();
        } catch (const RuntimeFault& f) {
            seen = f.description();
        }
        QCOMPARE(seen, fault);
        // Checked on every row: 0 to the power 0 is exactly 1 in the decimal type, as it is for
        // doubles.
        QCOMPARE(Num::pow(Num::Real(0), Num::Real(0)), Num::Real(1));
    }

    void formattedAnswers_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // fixed always gives three decimals, grouped by thousands; scientific gives two decimals
        // and a two-digit signed exponent.
        QTest::newRow("three decimals") << Num::fixed(4.0) << "4.000";
        QTest::newRow("grouping") << Num::fixed(1234567.8912) << "1,234,567.891";
        QTest::newRow("negative grouping") << Num::fixed(-1234.5) << "-1,234.500";
        QTest::newRow("negative zero") << Num::fixed(-0.0001) << "0.000";
        QTest::newRow("leading zero") << Num::fixed(0.5) << "0.500";
        QTest::newRow("scientific") << Num::scientific(45) << "4.50E+01";
        QTest::newRow("scientific small") << Num::scientific(1.8e-5) << "1.80E-05";
        QTest::newRow("scientific negative") << Num::scientific(-0.000123) << "-1.23E-04";
        // Answers: three significant digits at least, none past the precision held.
        QTest::newRow("answer as written") << Num::answer(1234.5678) << "1,234.568";
        // The answer form lengthens its decimals to reach three significant figures: 0.0254 keeps
        // four places, and 0.068 becomes 0.0680.
        QTest::newRow("answer of an inch in metres") << Num::answer(0.0254) << "0.0254";
        QTest::newRow("answer negative small") << Num::answer(-0.0254) << "-0.0254";
        QTest::newRow("answer keeps a zero digit") << Num::answer(0.068) << "0.0680";
        QTest::newRow("answer 0.00125") << Num::answer(0.00125) << "0.00125";
        // 0.0009996 rounds to 0.00100, three figures; 0.000523599, which stays below 0.001, goes
        // to 5.24E-04.
        QTest::newRow("answer rounds up to 0.001") << Num::answer(0.0009996) << "0.00100";
        QTest::newRow("answer below 0.001") << Num::answer(0.000523599) << "5.24E-04";
        // The scientific form rounds the decimal a value stands for, ties away from zero.
        QTest::newRow("scientific of a tie") << Num::scientific(3.5e-5 * 3.5e-5) << "1.23E-09";
        QTest::newRow("scientific of a tie, 4.5E-3 squared") << Num::scientific(4.5e-3 * 4.5e-3) << "2.03E-05";
        QTest::newRow("scientific of 2.025") << Num::scientific(0.450 * 0.450 / 0.100) << "2.03E+00";
        QTest::newRow("scientific of a negative tie") << Num::scientific(-0.450 * 0.450 / 0.100) << "-2.03E+00";
        QTest::newRow("scientific carries") << Num::scientific(9.995e-7) << "1.00E-06";
        QTest::newRow("scientific of 0") << Num::scientific(0.0) << "0.00E+00";
        // 0.00049 / 4 is 0.0001225, below 0.001, and so goes scientific; ten times that, 0.001225,
        // is shown as 0.00123.
        QTest::newRow("answer of a tie below 0.001") << Num::answer(0.00049 / 4.0) << "1.23E-04";
        QTest::newRow("answer of the same digits above 0.001") << Num::answer(0.0049 / 4.0) << "0.00123";
        QTest::newRow("answer zero as written") << Num::answer(0.0) << "0.000";
        QTest::newRow("answer negative zero") << Num::answer(-0.0, 2) << "0.00";
        // 2.5e38 is far past fifteen whole figures, so the answer takes the scientific form.
        QTest::newRow("answer huge") << Num::answer(2.5e38) << "2.50E+38";
        QTest::newRow("answer rounds up to 10^15") << Num::answer(999999999999999.5) << "1.00E+15";
        QTest::newRow("answer fifteen digits") << Num::answer(999999999999999.4) << "999,999,999,999,999";
        // ShortDigits caps the answer at seven figures: five decimals asked of 74074.02344 leave
        // only two.
        QTest::newRow("single, five decimals") << Num::answer(double(74074.02344f), 5, Num::ShortDigits) << "74,074.02";
        // 48.0 keeps all five asked decimals, since 48.00000 is exactly seven figures.
        QTest::newRow("single, decimals held") << Num::answer(48.0, 5, Num::ShortDigits) << "48.00000";
        // Rounded once, from the value, not first to seven digits.
        QTest::newRow("single, rounded once") << Num::answer(double(-111.29446f), 3, Num::ShortDigits) << "-111.294";
        QTest::newRow("single, rounded once up") << Num::answer(double(135.611457f), 3, Num::ShortDigits) << "135.611";
        // A tie rounds away from zero at the seventh digit as at the third decimal.
        QTest::newRow("single, a tie at the seventh digit") << Num::answer(2092882.5, 3, Num::ShortDigits) << "2,092,883";
        QTest::newRow("a tie at the third decimal") << Num::answer(1.0625) << "1.063";
        QTest::newRow("short text of a tie") << Num::text(2092882.5, Num::ShortDigits) << "2092883";
        // The float's digits past seven figures do not show: 499.400024 gives 499.4.
        QTest::newRow("single, noise dropped") << Num::answer(double(499.400024f), 6, Num::ShortDigits) << "499.4";
        // Fourteen decimals asked of 0.5 still show three significant figures, 0.500.
        QTest::newRow("single, three digits stay") << Num::answer(0.5, 14, Num::ShortDigits) << "0.500";
        // The float product, about 1.631937E+12, shows its seven figures and then zeros out to the
        // units.
        QTest::newRow("single, whole digits")
            << Num::answer(double(4.468e9f * 365.25f), 5, Num::ShortDigits) << "1,631,937,000,000";
        // 12.5 rounds away from zero to 13; 1e20, with too many whole figures, goes scientific.
        QTest::newRow("whole") << Num::whole(12.5) << "13";
        QTest::newRow("whole huge") << Num::whole(1e20) << "1.00E+20";
    }
    void formattedAnswers() {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    void answersFollowTheLocale() {
        // German groups with "." and marks decimals with ","; cleanup does not restore the locale
        // here, so the last line of this test does.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Num::fixed(1234.5), QStringLiteral("1.234,500"));
        QCOMPARE(Num::text(2.5, Num::ShortDigits), QStringLiteral("2,5"));
        // Typed numbers keep "." whatever the locale.
        QCOMPARE(Num::toDouble(QStringLiteral("2.5")), 2.5);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void keyFilterAdmitsDigitsAndTheBoxsSigns() {
        auto* form = static_cast<ProbeForm*>(Forms::show(QStringLiteral("ProbeForm")));
        form->Text1->clear();
        // The allowed signs are "." and backspace, besides digits.
        NumericKeyFilter::attach(form->Text1, QStringLiteral(".\b"));
        TestSupport::type(form->Text1, QStringLiteral("12.5"));
        QCOMPARE(form->Text1->text(), QStringLiteral("12.5"));
        QVERIFY(TestSupport::messages().shown.isEmpty());
        QTest::keyClick(form->Text1, Qt::Key_Backspace);
        // Backspace goes through the filter and deletes the last character.
        QCOMPARE(form->Text1->text(), QStringLiteral("12."));
        // Navigation and editing keys are untouched.
        QTest::keyClick(form->Text1, Qt::Key_Home);
        // Home followed by Delete removes the leading "1", giving "2.".
        QTest::keyClick(form->Text1, Qt::Key_Delete);
        QCOMPARE(form->Text1->text(), QStringLiteral("2."));
        // Each refused key leaves the text as it was and shows exactly one message box with this
        // text and the title "Tessival".
        for (char c : {'a', '-', 'E', '+', ' '}) {
            TestSupport::messages().clear();
            QTest::keyClick(form->Text1, c);
            QCOMPARE(form->Text1->text(), QStringLiteral("2."));
            QCOMPARE(TestSupport::messages().shown.size(), 1);
            QCOMPARE(TestSupport::messages().lastText(), QStringLiteral("You must enter a valid numerical expression"));
            QCOMPARE(TestSupport::messages().shown.last().title, QStringLiteral("Tessival"));
        }
    }

    void messageBoxesJoinLinesAndDefaultTheTitle() {
        // The "\n\r" pair becomes a single "\n"; with no title given, the default title is used.
        Msg::show(QStringLiteral("one\n\rtwo"));
        QCOMPARE(TestSupport::messages().shown.last().text, QStringLiteral("one\ntwo"));
        QCOMPARE(TestSupport::messages().shown.last().title, QStringLiteral("Tessival V1.5"));
        // The queued answer is what the next question box returns, so No comes back without any
        // clicking.
        TestSupport::messages().answers = {Msg::Answer::No};
        QCOMPARE(Msg::show(QStringLiteral("?"), QStringLiteral("T"), Msg::Icon::Question, Msg::Buttons::YesNo),
                 Msg::Answer::No);
    }

    void windowsLoadOnceAndComeBackFresh() {
        g_loads = g_unloads = 0;
        QVERIFY(!Forms::isLoaded(QStringLiteral("ProbeForm")));
        auto* form = static_cast<ProbeForm*>(Forms::show(QStringLiteral("ProbeForm")));
        QVERIFY(form && form->isVisible());
        QCOMPARE(g_loads, 1);
        form->Text1->setText(QStringLiteral("typed"));
        // Showing again brings the same window with its contents.
        QCOMPARE(Forms::show(QStringLiteral("ProbeForm")), form);
        QCOMPARE(g_loads, 1);
        QCOMPARE(form->Text1->text(), QStringLiteral("typed"));
        // Lets the test see the window object itself disappear once events have been processed
        // after the unload.
        QPointer<Form> old(form);
        Forms::unload(QStringLiteral("ProbeForm"));
        QCOMPARE(g_unloads, 1);
        QVERIFY(!Forms::isLoaded(QStringLiteral("ProbeForm")));
        TestSupport::settle();
        QVERIFY(old.isNull());
        form = static_cast<ProbeForm*>(Forms::show(QStringLiteral("ProbeForm")));
        QCOMPARE(g_loads, 2);
        QCOMPARE(form->Text1->text(), QStringLiteral("design"));
        // Unloading what is not loaded does nothing.
        Forms::unload(QStringLiteral("HiderForm"));
        QVERIFY(Forms::show(QStringLiteral("NoSuchWindow")) == nullptr);
    }

    void hidingAWindowThatIsNotLoadedLoadsIt() {
        g_loads = 0;
        // HiderForm's load hides ProbeForm, which loads it once without showing it, so two windows
        // end up loaded.
        Forms::show(QStringLiteral("HiderForm"));
        QVERIFY(Forms::isLoaded(QStringLiteral("ProbeForm")));
        QCOMPARE(g_loads, 1);
        QVERIFY(!Forms::loaded(QStringLiteral("ProbeForm"))->isVisible());
        QCOMPARE(Forms::loadedForms().size(), 2);
        QCOMPARE(Forms::loadedForms().first()->formName(), QStringLiteral("HiderForm"));
    }

    void unloadFromItsOwnHandlerAndByTheTitleBar() {
        auto* form = static_cast<ProbeForm*>(Forms::show(QStringLiteral("ProbeForm")));
        QPointer<Form> guard(form);
        // Cancel's handler unloads its own window while the click is still being handled; the
        // object is gone after the next settle.
        form->cmdCancel->click();
        QVERIFY(!Forms::isLoaded(QStringLiteral("ProbeForm")));
        TestSupport::settle();
        QVERIFY(guard.isNull());
        form = static_cast<ProbeForm*>(Forms::show(QStringLiteral("ProbeForm")));
        g_unloads = 0;
        // The title-bar route: close() must run Form_Unload exactly once and take the window out
        // of the registry.
        form->close();
        QCOMPARE(g_unloads, 1);
        QVERIFY(!Forms::isLoaded(QStringLiteral("ProbeForm")));
    }

    void defaultCancelAndKeyPreview() {
        auto* form = static_cast<ProbeForm*>(Forms::show(QStringLiteral("ProbeForm")));
        form->Text1->setFocus();
        // No default button: Enter does nothing.
        QTest::keyClick(form->Text1, Qt::Key_Return);
        QCOMPARE(form->okClicks, 0);
        form->setDefaultButton(form->cmdOk);
        QTest::keyClick(form->Text1, Qt::Key_Return);
        QCOMPARE(form->okClicks, 1);
        // A disabled default button lets Enter reach the box.
        form->cmdOk->setEnabled(false);
        QTest::keyClick(form->Text1, Qt::Key_Return);
        QCOMPARE(form->okClicks, 1);
        form->cmdOk->setEnabled(true);
        // F1 reaches the window whatever control has the focus.
        QTest::keyClick(form->Text1, Qt::Key_F1);
        QTest::keyClick(form->cmdOk, Qt::Key_F1);
        QCOMPARE(form->f1, 2);
        // Escape with no cancel button does nothing; with one it runs it.
        QTest::keyClick(form->Text1, Qt::Key_Escape);
        QVERIFY(Forms::isLoaded(QStringLiteral("ProbeForm")));
        form->setCancelButton(form->cmdCancel);
        QTest::keyClick(form->Text1, Qt::Key_Escape);
        QVERIFY(!Forms::isLoaded(QStringLiteral("ProbeForm")));
    }
};

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
