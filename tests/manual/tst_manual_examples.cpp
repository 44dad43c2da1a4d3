// Every worked example in the user manual, typed into its window, gives the
// answer and work line the manual quotes; every message a topic quotes in its
// checks is one its window shows, and the topic quotes every one it shows.
//
// The examples are read from the viewer's pane, as the student sees them.
// An example is an "Example: <title>" paragraph followed by numbered steps:
//   Choose "<option>"[ in "<frame>"]    Tick "<check box>"
//   Type <value> in "<prompt>"[ of row <n> | of "<frame>"]    Select <entry> in "<prompt>"
//   Press "<button>"    Press Ok
//   The window shows: <answer>[ and <answer> ...]
//   The work line reads: <text>
// An "Example:" paragraph without numbered steps under it is a fault.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "MessageTexts.h"
#include "TestSupport.h"
#include "formulas/FormulaBox.h"
#include "formulas/frmWeights.h"
#include "gases/WaterVapourLookup.h"
#include "help/frmHelp.h"

#include <QTextBlock>

namespace {
// Topic file -> the window it describes, as the help tree names them.
QList<std::pair<QString, QString>> topics() {
    // Only help topics that name a window are kept, in the order frmHelp::topics() gives them. A
    // topic with a file but an empty window never becomes a row in the Checks or example tests.
    QList<std::pair<QString, QString>> out;
    for (const frmHelp::Topic& t : frmHelp::topics())
        if (!t.window.isEmpty()) out.append({t.file, t.window});
    return out;
}
// Built once at namespace scope, so every data function reads the same list for the whole run. The
// list does not wait for initTestCase or TestSupport::init.
const QList<std::pair<QString, QString>> Topics = topics();

// Topics that borrow an example from another window's topic, and that window.
const QList<std::pair<QString, QString>> Borrowed = {{"Using.txt", "frmGrahams"}};

// The topic files in the program's folder (the robot leaves its reports there too).
QStringList topicFiles() {
    // Only names are returned, not paths. Callers pass them back through Program::path or
    // shownBlocks.
    QStringList files = QDir(Program::folder()).entryList({QStringLiteral("*.txt")});
    // Report files share the .txt suffix. Dropping them keeps them out of the topic counts and the
    // Checks scan.
    files.removeIf([](const QString& f) { return f.startsWith(QLatin1String("robot-")); });
    return files;
}

// Removes every '&' (the mnemonic marker in Qt captions) and then trims, so "&Clear " compares
// equal to "Clear". A doubled "&&" loses both characters.
QString plain(QString s) { return s.remove(QLatin1Char('&')).trimmed(); }

// The raw file as written, markup included, unlike shownBlocks which gives what the viewer
// renders.
QString topicText(const QString& file) {
    QFile f(Program::path(file));
    // An unreadable file gives an empty text. section() then gives an empty section, which the
    // Checks data function reports against the file name.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// Whether a message is among the texts. A window lists a message that
// carries a value with a stand-in ("<t>" for a temperature); a topic quotes
// it with a value a student could meet.
bool quotesMessage(const QStringList& texts, const QString& message, bool messageHasStandIns = false) {
    // Only a single lowercase letter in angle brackets counts as a marker, such as "<t>" or "<c>".
    // "<tt>" or "<T>" is compared literally.
    static const QRegularExpression standIn(QStringLiteral("<[a-z]>"));
    for (const QString& text : texts) {
        // An exact match wins before any pattern is built.
        if (text == message) return true;
        // The direction flips with the flag. When false, the window's texts are the templates and
        // the message is a concrete quote. When true, the message is the template and the texts
        // are the topic's quotes.
        const QString& pattern = messageHasStandIns ? message : text;
        const QString& value = messageHasStandIns ? text : message;
        // A text with no marker cannot match by pattern once the exact compare has failed, so it
        // is skipped.
        if (!pattern.contains(standIn)) continue;
        // A temperature is a number; a symbol, group or count one word.
        QString re = QRegularExpression::escape(pattern);
        // "<t>" is replaced first, so it becomes a signed decimal number rather than a word. For a
        // template ending "for <t> C", the text "for 25.5 C" matches, but "for 1E3 C" or "for .5
        // C" does not.
        re.replace(QRegularExpression(QStringLiteral("\\\\?<t\\\\?>")), QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
        // Any other marker stands for one word of non-blank characters, so "<c>" matches "CL2" but
        // not "H2 O".
        re.replace(QRegularExpression(QStringLiteral("\\\\?<[a-z]\\\\?>")), QStringLiteral("\\S+"));
        // Anchored at both ends, so the concrete text must match the whole template and not just a
        // part of it.
        if (QRegularExpression(QLatin1Char('^') + re + QLatin1Char('$')).match(value).hasMatch()) return true;
    }
    return false;
}

// The lines of a topic's section, from its "## <title>" line to the next.
QString section(const QString& text, const QString& title) {
    // The heading must follow a newline and end right after the title. A heading on the file's
    // very first line, or "## Checks more", is not found.
    const QString head = QStringLiteral("\n## ") + title + QLatin1Char('\n');
    // A topic with no such heading gives an empty section, which callers treat as "no Checks".
    const int from = text.indexOf(head);
    if (from < 0) return QString();
    // The search starts at the heading's own trailing newline, so a heading on the very next line
    // is still found. Example: in "a\n## Checks\nx\ny\n## Next", the head is 11 characters long,
    // from is 1, and the search starts at 11 and finds the next heading at 15.
    const int to = text.indexOf(QStringLiteral("\n## "), from + head.size() - 1);
    // This takes from just after the head up to the next "\n## ", or to the end of the text. In
    // the example, mid(12, 15 - 1 - 11) gives "x\ny".
    return text.mid(from + head.size(), to < 0 ? -1 : to - from - head.size());
}

// The quoted texts: in typographic quotes (a message that holds straight
// quotes itself) or in straight ones.
QStringList quoted(QString text) {
    QStringList out;
    // Non-greedy, and '.' does not cross a newline, so each typographic pair is matched within one
    // line.
    static const QRegularExpression curly(QStringLiteral("\u201C(.*?)\u201D"));
    // All typographic quotes come first in the result, then all straight ones, not in document
    // order.
    for (const QRegularExpressionMatch& m : curly.globalMatch(text)) out << m.captured(1);
    // Typographic quotes are removed before the straight scan. Straight quotes inside them, as in
    // “Type "x" here”, are then not taken as quotes of their own.
    text.remove(curly);
    // A straight quote cannot hold a straight quote or span a line break.
    static const QRegularExpression straight(QStringLiteral("\"([^\"\n]*)\""));
    for (const QRegularExpressionMatch& m : straight.globalMatch(text)) out << m.captured(1);
    return out;
}

// The topic's paragraphs as the viewer shows them, fixed blanks as blanks.
QStringList shownBlocks(const QString& file) {
    // Opens the real help window so the text is what the viewer renders, with its markup already
    // processed.
    auto* help = Forms::showAs<frmHelp>(QStringLiteral("frmHelp"));
    // A help window that cannot be shown gives no blocks. Callers check for an empty list and
    // report the file.
    if (!help) return {};
    help->LoadHelpTopic(file);
    QStringList out;
    for (QTextBlock b = help->RTB1->document()->begin(); b.isValid(); b = b.next())
        out << b.text().replace(QChar::Nbsp, QLatin1Char(' '));
    // Unloads every form, not only the help window. A caller must read topic text before showing
    // the window it drives, or that window is closed.
    TestSupport::unloadAll();
    return out;
}

// Blocks are joined with newlines, so a claimed sentence split across two paragraphs is not found.
QString shownTopic(const QString& file) { return shownBlocks(file).join(QLatin1Char('\n')); }

// "3. Type 2 in ..." -> "Type 2 in ..."; else empty.
QString stepText(const QString& block) {
    // Needs digits, a dot and one space: "3. Type 2 in ..." gives "Type 2 in ...". "3.Type" or a
    // block with no number gives an empty text.
    static const QRegularExpression item(QStringLiteral("^\\s*\\d+\\. (.*)$"));
    const auto m = item.match(block);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Only line edits, text edits and labels give text. Any other widget gives empty, so it drops out
// of the shown list and fails a non-empty "==" check.
QString shownText(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    // A label's text is returned as set, with any '&' kept, unlike plain().
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return QString();
}

// Whether a control sits in a frame with this title, at any depth.
bool inFrame(QWidget* w, const QString& title) {
    // Walks every ancestor, so a control in a frame nested inside the named frame still counts.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p); g && plain(g->title()) == title) return true;
    return false;
}

// Each returns what went wrong, or an empty text.
QString choose(Form* form, const QString& caption, const QString& frame, int which = 0) {
    // Options are collected in findChildren order, and `which` picks among them. runSteps always
    // passes 0, so the first match is used.
    QList<QRadioButton*> matches;
    for (QRadioButton* b : form->findChildren<QRadioButton*>())
        if (plain(b->text()) == caption && (frame.isEmpty() || inFrame(b, frame))) matches << b;
    // With no frame, the message ends in a blank after the caption.
    if (matches.size() <= which) return QStringLiteral("no option \"%1\" %2").arg(caption, frame);
    // click() rather than setChecked, so the option's click handlers run as they would for a
    // student.
    matches.at(which)->click();
    return {};
}

QString tick(Form* form, const QString& caption) {
    // Only the first check box with the caption is used.
    for (QCheckBox* c : form->findChildren<QCheckBox*>())
        if (plain(c->text()) == caption) {
            // setChecked(true) never unticks. A box that is already ticked stays as it is, and
            // nothing changes for it.
            c->setChecked(true);
            return {};
        }
    return QStringLiteral("no check box \"%1\"").arg(caption);
}

// Finds the button but does not click it. The caller stores it and clicks it later, after clearing
// messages, so only messages from the press are counted.
QString press(Form* form, const QString& caption, int which, QAbstractButton** button) {
    QList<QAbstractButton*> matches;
    // Radio buttons are excluded, so a "Press" step never picks an option that shares its caption.
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (plain(b->text()) == caption && !qobject_cast<QRadioButton*>(b)) matches << b;
    // When no button reads "Ok", the object named cmdOk is used. findChild gives nullptr when
    // there is none.
    if (matches.isEmpty() && caption == QLatin1String("Ok")) matches << form->findChild<QAbstractButton*>(QStringLiteral("cmdOk"));
    // This drops that nullptr, so a missing cmdOk ends as "no button" instead of being stored.
    matches.removeAll(nullptr);
    if (matches.size() <= which) return QStringLiteral("no button \"%1\"").arg(caption);
    *button = matches.at(which);
    return {};
}

// Types into the nth visible box labelled by the prompt; a list takes the
// entry holding the value as one of its words ("Carbon" in "C   Carbon").
QString type(Form* form, const QString& prompt, int nth, const QString& value, const QString& frame = QString()) {
    // Boxes are found through their labels' buddies. A box with no buddy label, or a label hidden
    // on the form, cannot be typed into.
    QList<QWidget*> boxes;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->isVisibleTo(form) && plain(l->text()) == prompt && l->buddy() && (frame.isEmpty() || inFrame(l, frame)))
            boxes << l->buddy();
    // nth is zero-based here. "of row 2" arrives as 1, so at least two matching labels must exist.
    if (boxes.size() <= nth) return QStringLiteral("no box \"%1\"").arg(prompt);
    QWidget* box = boxes.at(nth);
    // setText replaces whatever the box held.
    if (auto* e = qobject_cast<QLineEdit*>(box)) e->setText(value);
    else if (auto* t = qobject_cast<QTextEdit*>(box)) t->setPlainText(value);
    else if (auto* list = qobject_cast<QListWidget*>(box)) {
        int row = -1;
        // Takes the first row where the value is a whole word. In "C   Carbon", splitting on
        // blanks gives "C" and "Carbon". A value with a blank in it, such as "Carbon dioxide",
        // never matches.
        for (int r = 0; r < list->count() && row < 0; ++r)
            if (list->item(r)->text().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(value)) row = r;
        if (row < 0) return QStringLiteral("no entry \"%1\" in \"%2\"").arg(value, prompt);
        // Selecting a row sets the list's current row; no text is typed.
        list->setCurrentRow(row);
    } else return QStringLiteral("box \"%1\" is of a kind not driven").arg(prompt);
    return {};
}

// What an example says the window shows after its button.
struct Expected {
    // The button the example presses. It is set once by the Press step and clicked later by the
    // test.
    QAbstractButton* button = nullptr;
    // One entry for each part of "The window shows" joined by " and ".
    QStringList answers;
    QString workLine;
    // Tells a stated work line apart from none, since a stated work line may be empty.
    bool hasWorkLine = false;
};

// Runs the numbered steps of an example; returns what went wrong.
QString runSteps(Form* form, const QStringList& steps, Expected* out) {
    // Order matters: chooseIn is tried before chooseOne, because chooseOne's greedy group would
    // also swallow `X" in "Y` as one caption.
    static const QRegularExpression chooseIn(QStringLiteral("^Choose \"(.+)\" in \"(.+)\"$"));
    static const QRegularExpression chooseOne(QStringLiteral("^Choose \"(.+)\"$"));
    static const QRegularExpression tickOne(QStringLiteral("^Tick \"(.+)\"$"));
    // The row number is one digit. "of row 12" matches none of the patterns and is reported as a
    // step not understood.
    static const QRegularExpression typeRow(QStringLiteral("^Type (.+?) in \"(.+)\" of row (\\d)$"));
    // Must be tried before typeIn, whose last group would otherwise take `prompt" of "frame` as
    // the prompt.
    static const QRegularExpression typeFrame(QStringLiteral("^Type (.+?) in \"(.+?)\" of \"(.+)\"$"));
    static const QRegularExpression typeIn(QStringLiteral("^Type (.+?) in \"(.+)\"$"));
    // Select goes through type() too, so it works on any box kind type() drives, and a Type step
    // also works on a list.
    static const QRegularExpression selectIn(QStringLiteral("^Select (.+) in \"(.+)\"$"));
    // Group 1 is empty for "Press Ok". The call below tests its length to pick the caption "Ok".
    static const QRegularExpression pressOne(QStringLiteral("^Press (?:\"(.+)\"|Ok)$"));
    static const QString shows = QStringLiteral("The window shows: "), reads = QStringLiteral("The work line reads: ");
    // An "Example:" paragraph with no numbered blocks under it arrives here with no steps.
    if (steps.isEmpty()) return QStringLiteral("an example without steps");
    for (const QString& block : steps) {
        // Every block reaching here is numbered, since the data function collects only those.
        const QString step = stepText(block);
        QString error;
        QRegularExpressionMatch m;
        if (step.startsWith(shows)) {
            // Answers and work lines are accepted only after a Press, so each example ends with
            // its result lines.
            if (!out->button) return QStringLiteral("an answer before a button is pressed: ") + step;
            // Splits on " and ". An answer that itself contains " and " would split into parts
            // that must each be shown. A second "shows" line replaces the first.
            out->answers = step.mid(shows.size()).split(QStringLiteral(" and "));
        } else if (step.startsWith(reads)) {
            if (!out->button) return QStringLiteral("a work line before a button is pressed: ") + step;
            out->workLine = step.mid(reads.size());
            out->hasWorkLine = true;
        } else if (out->button) {
            return QStringLiteral("a step after the button: ") + step;
        } else if ((m = chooseIn.match(step)).hasMatch()) {
            error = choose(form, m.captured(1), m.captured(2));
        } else if ((m = chooseOne.match(step)).hasMatch()) {
            error = choose(form, m.captured(1), QString());
        } else if ((m = tickOne.match(step)).hasMatch()) {
            error = tick(form, m.captured(1));
        } else if ((m = typeFrame.match(step)).hasMatch()) {
            // Frame steps always use the first matching box in that frame.
            error = type(form, m.captured(2), 0, m.captured(1), m.captured(3));
        } else if ((m = typeRow.match(step)).hasMatch()) {
            // Rows are written from 1: "of row 1" is index 0.
            error = type(form, m.captured(2), m.captured(3).toInt() - 1, m.captured(1));
        } else if ((m = typeIn.match(step)).hasMatch()) {
            error = type(form, m.captured(2), 0, m.captured(1));
        } else if ((m = selectIn.match(step)).hasMatch()) {
            error = type(form, m.captured(2), 0, m.captured(1));
        } else if ((m = pressOne.match(step)).hasMatch()) {
            // The found button goes straight into out->button, which switches the loop into the
            // answer phase.
            error = press(form, m.capturedLength(1) ? m.captured(1) : QStringLiteral("Ok"), 0, &out->button);
        } else {
            return QStringLiteral("a step not understood: ") + step;
        }
        // The first failing step ends the run, and later steps are not tried.
        if (!error.isEmpty()) return error;
    }
    // An example must press something and say what the window shows. A work line alone is not
    // enough.
    if (!out->button) return QStringLiteral("no button is pressed");
    if (out->answers.isEmpty()) return QStringLiteral("the example does not say what the window shows");
    return {};
}

// A sentence a topic says about its window, and what the window shows for it.
// Steps: "Box=text" fills a box, "click:Name" presses a button or option,
// "keys:Box=text" types into a box key by key, "paste:Box=text" pastes into it.
// Checks: "Name==text" (a box or label; "frmX.Name" in another window),
// "Name~=number" (the number shown, rounded to the decimals written),
// "checked:Name", "prompt:text" (a label on screen reads it), "row:words" (a
// list line reads them, blanks aside), "message==text".
struct Claim {
    // Plain literals, turned into QString where used. They are also used as data row names through
    // addRow's format.
    const char* file;
    // Must appear word for word in the rendered topic, within one paragraph.
    const char* sentence;
    const char* window;
    // Steps run in order with events settled after each. Checks run only after all steps.
    QStringList steps, checks;
};

const QList<Claim>& claims() {
    // A function-local static, built on the first call. claimsHold_data and claimsHold both index
    // the same list.
    static const QList<Claim> c = {
        {"Acids.txt", "1.0E-9 M HCl holds about 1.005E-7 M H₃O⁺, not 1.0E-9 M, and has pH 6.998, not 9.000", "frmAcids",
         {"click:opt1", "Text1=1.005E-7", "click:cmdOk"}, {"Text2==6.998"}},
        {"Acids.txt", "has pH 6.998, not 9.000", "frmAcids", {"click:opt1", "Text1=1.0E-9", "click:cmdOk"}, {"Text2==9.000"}},
        {"Acids.txt", "Invalid procedure call or argument for 0", "frmAcids", {"click:opt1", "Text1=0", "click:cmdOk"},
         {"message==Invalid procedure call or argument"}},
        {"RegularPeriodicTable.txt", "For copper (atomic weight 63.546, atomic number 29) it shows 64 − 29 = 35 neutrons",
         "frmPeriodic", {"click:cmdCu"}, {"frmPeriodicData.Text3==29", "frmPeriodicData.Text11==35"}},
        {"RegularPeriodicTable.txt", "(-1,+1 for hydrogen", "frmPeriodic", {"click:cmdH"}, {"frmPeriodicData.Text6==-1,+1"}},
        {"Charles'sLaw.txt", "chooses Find final temperature again", "frmCharlesLaw",
         {"click:opt2", "txtFinalEntry=300", "click:cmdClear"},
         {"checked:opt1", "txtFinalEntry==", "prompt:Enter a final volume in liters."}},
        {"Boyle'sLaw.txt", "chooses Find final pressure again", "frmBoyles", {"click:opt2", "txtFinalEntry=2", "click:cmdClear"},
         {"checked:opt1", "txtFinalEntry==", "prompt:Enter a final volume in liters"}},
        {"Boyle'sLaw.txt", "Clear shortens its prompts to \"Enter an initial volume.\", \"Enter an initial pressure\" and \"Enter a final volume\"",
         "frmBoyles", {"click:opt1", "click:cmdClear"},
         {"checked:opt1", "prompt:Enter an initial volume.", "prompt:Enter an initial pressure", "prompt:Enter a final volume"}},
        {"GayLussac'sLaw.txt", "chooses Find pressure again", "frmGayLussac", {"click:opt2", "Text1=2", "click:cmdClear"},
         {"checked:opt1", "Text1==", "prompt:Enter the final temperature in Kelvin."}},
        {"TimeConversions.txt", "you can select and copy it, but not type into it", "frmTime",
         {"Text1=2", "click:cmdDToH", "keys:Text2=12", "paste:Text2=7"}, {"Text2==48.00000", "Label3==hours"}},
        {"Boyle'sLaw.txt", "Overflow for a number or answer too large", "frmBoyles",
         {"click:opt1", "txtInitialVolume=1E+309", "txtInitialPressure=2", "txtFinalEntry=3", "click:cmdOk"}, {"message==Overflow"}},
        {"Charles'sLaw.txt", "Type mismatch for text that is not a number", "frmCharlesLaw",
         {"click:opt1", "txtInitialTemperature=.", "txtInitialVolume=2", "txtFinalEntry=3", "click:cmdOk"}, {"message==Type mismatch"}},
        {"MoleFractionPercent.txt", "Division by zero for the zeros", "frmMoleFraction",
         {"Text1=10", "Text2=0", "Text3=90", "Text4=18", "click:cmdOk"}, {"message==Division by zero"}},
        {"AverageAtomicMass.txt", "such as fluorine (18.998) or sodium (22.990)", "frmPeriodic", {"click:cmdF"},
         {"frmPeriodicData.Text4~=18.998"}},
        {"AverageAtomicMass.txt", "such as fluorine (18.998) or sodium (22.990)", "frmPeriodic", {"click:cmdNa"},
         {"frmPeriodicData.Text4~=22.990"}},
        {"DataTables.txt", "for nitrogen the table gives an estimate of that energy as a negative value, -6.80", "frmAffinities",
         {}, {"row:Nitrogen -6.80", "row:Helium 0.00", "row:Beryllium 0.00", "row:Neon 0.00", "row:Magnesium 0.00", "row:Argon 0.00"}},
        {"TimeConversions.txt", "(Type mismatch or Overflow)", "frmTime", {"Text1=1E307", "click:cmdDToH"},
         {"message==Overflow"}},
        {"Temperature Conversions.txt", "The unit beside the answer reads \"°F\"", "frmTemperatures",
         {"Text1=37", "click:cmdCToF"}, {"Text2==98.600", "Label4==°F"}},
        {"Thermodynamics.txt", "Choosing an option empties every box", "frmThermoData",
         {"click:opt1", "Text1=100", "Text2=50", "Text3=2", "Text5=3", "click:opt3"},
         {"Text1==", "Text2==", "Text3==", "Text5==", "prompt:Enter the enthalpy change for the reaction in kJ."}},
        {"MolarVolume.txt", "typed here it gives 5.045 g", "frmMolarVolume",
         {"click:opt1", "Text1=20.18", "Text2=5.60", "click:cmdOk"}, {"Text3==5.045"}},
    };
    return c;
}

// A name with no dot is looked up in the window under test.
QWidget* named(const QString& path, Form* form) {
    if (!path.contains(QLatin1Char('.'))) return form->findChild<QWidget*>(path);
    // "frmPeriodicData.Text3" names another window before the first dot. That window is used only
    // if it is already loaded, for example after an element button opened it. Otherwise the result
    // is nullptr and the check fails.
    Form* other = Forms::isLoaded(path.section(QLatin1Char('.'), 0, 0)) ? Forms::show(path.section(QLatin1Char('.'), 0, 0)) : nullptr;
    // Everything after the first dot is the child's name.
    return other ? other->findChild<QWidget*>(path.section(QLatin1Char('.'), 1)) : nullptr;
}

}  // namespace

class TstManualExamples : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any data function or test.
    void initTestCase() { TestSupport::init(); }
    // Runs after each test function and after each data row, so every row starts with no forms
    // loaded.
    void cleanup() { TestSupport::unloadAll(); }

    // Each mapped topic's checks quote only messages its window shows, and
    // every message the window shows, but the key filter's, which the topic
    // "Using" quotes for every window.
    // The table's texts built from a template are those the windows build.
    void extraMessageTextsFollowTheirTemplates() {
        // The table of message texts the windows list beyond their own.
        const auto& extra = TestSupport::extraMessageTexts();
        for (const char* window : {"frmCombinedLaws", "frmDalton", "frmRaoults"})
            QVERIFY2(extra.value(QLatin1String(window)).contains(WaterVapourLookup::noEntryTemplate()), window);
        // The paste refusal is built with "<c>", which quotesMessage treats as one word.
        QVERIFY(extra.value(QStringLiteral("frmReactions")).contains(FormulaBox::pasteRefusal(QStringLiteral("<c>"))));
    }

    void checksQuoteTheWindowsMessages_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("quotes");
        for (const auto& [file, window] : Topics) {
            // A topic with an unreadable file or no Checks section fails here, in the data
            // function, and aborts the test.
            const QString checks = section(topicText(file), QStringLiteral("Checks"));
            QVERIFY2(!checks.isEmpty(), qPrintable(file));
            // Every quoted text in Checks must be a message, so a quoted prompt or label there
            // fails the first direction below.
            QTest::newRow(qPrintable(file)) << window << quoted(checks);
        }
    }

    void checksQuoteTheWindowsMessages() {
        QFETCH(QString, window);
        QFETCH(QStringList, quotes);
        const QStringList keyMessages =
            quoted(section(topicText(QStringLiteral("Using.txt")), QStringLiteral("The number key filter")));
        // Guards the section parse. An empty list would make every key filter message fail as
        // unquoted.
        QVERIFY(keyMessages.contains(QStringLiteral("You must enter a valid numerical expression")));
        Form* form = Forms::show(window);
        QVERIFY(form);
        // The messages this window can show, some of them templates with markers.
        const QStringList shown = TestSupport::messageTexts(form);
        for (const QString& q : quotes)
            QVERIFY2(quotesMessage(shown, q), qPrintable(QStringLiteral("%1 never shows \"%2\"").arg(window, q)));
        for (const QString& m : shown)
            QVERIFY2(quotesMessage(quotes, m, true) || keyMessages.contains(m),
                     qPrintable(QStringLiteral("the topic of %1 does not quote \"%2\"").arg(window, m)));
    }

    // A topic that quotes the water table's refusal with a temperature quotes
    // what its window says for that temperature.
    void waterTableRefusalAsQuoted_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("window");
        // Each entry is an object name and the text set into it.
        QTest::addColumn<QStringList>("boxes");  // name=value
        // When true, the first check box on the window is ticked before the press.
        QTest::addColumn<bool>("overWater");
        // Row names give the value that reaches the water table's refusal, in the unit the window
        // uses.
        QTest::newRow("combined 298.5 K") << "CombinedGasLaw.txt" << "frmCombinedLaws"
                                          << QStringList{"Text1=2", "Text2=100", "Text3=298.5", "Text4=50", "Text5=600"} << true;
        QTest::newRow("Dalton 25.5 C") << "Dalton'sLaw.txt" << "frmDalton"
                                       << QStringList{"Text1=25.5", "Text2=2", "Text3=101.3", "Text5=101.3"} << false;
        QTest::newRow("Raoult 101 C") << "Raoult'sLaw.txt" << "frmRaoults"
                                      << QStringList{"Text1=101", "Text2=10", "Text3=10", "Text4=90", "Text5=18"} << false;
    }

    void waterTableRefusalAsQuoted() {
        QFETCH(QString, file);
        QFETCH(QString, window);
        QFETCH(QStringList, boxes);
        QFETCH(bool, overWater);
        QString quote;
        // The last quote containing the phrase wins if a topic holds several.
        for (const QString& q : quoted(section(topicText(file), QStringLiteral("Checks"))))
            if (q.contains(QStringLiteral("has no entry for"))) quote = q;
        // The quote must carry a real value, not a marker, so it can be compared as it stands.
        QVERIFY2(!quote.isEmpty() && !quote.contains(QLatin1Char('<')), qPrintable(file));
        Form* form = Forms::show(window);
        QVERIFY(form);
        // Takes the first check box in findChildren order.
        if (overWater) form->findChildren<QCheckBox*>().value(0)->setChecked(true);
        for (const QString& b : boxes) {
            // The boxes are found by object name, not by prompt.
            auto* box = form->findChild<QLineEdit*>(b.section(QLatin1Char('='), 0, 0));
            QVERIFY2(box, qPrintable(b));
            box->setText(b.section(QLatin1Char('='), 1));
        }
        // Clearing here means lastText below comes from this press only.
        TestSupport::messages().clear();
        form->findChild<QAbstractButton*>(QStringLiteral("cmdOk"))->click();
        // An exact compare: the window's text for that value must equal the quote character for
        // character.
        QCOMPARE(TestSupport::messages().lastText(), quote);
    }

    // A message a topic quotes with a real symbol, group, number or character
    // in it is what the window says for the formula the topic names beside it.
    void refusalsAsQuoted_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("window");
        // For typed rows this is a label's text. For pasted rows it is the box's accessible name.
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("pasted");
        // The prompt frmWeights labels its formula box with. Every weights row types into that
        // box.
        const QString weigh = QStringLiteral("Enter a formula using correct form with capital/small letters.");
        const struct {
            const char* name;
            const char* formula;
            bool pasted;
        } weights[] = {{"unknown symbol", "CL2", false},      {"small first letter", "Nacl", false},
                       {"unknown group", "Ca(NQ3)2", false},  {"unclosed group", "Ca(NO3", false},
                       {"unopened group", "CaNO3)2", false},  {"empty group", "Ca()2", false},
                       {"stray number", "Na(2Cl)", false},    {"zero count", "H0", false},
                       {"zero hydrate", "CuSO4.0H2O", false}, {"too large", "H2000000000", false},
                       {"two dots", "CuSO4..5H2O", false},    {"pasted raised dot", "CuSO4\u00b75H2O", true}};
        for (const auto& w : weights)
            QTest::newRow(w.name) << "Weights.txt" << "frmWeights" << weigh << QString::fromUtf8(w.formula) << w.pasted;
        // The reaction row is pasted, so its prompt must be an accessible name.
        QTest::newRow("pasted arrow") << "BalancingReactions.txt" << "frmReactions"
                                      << "Enter a chemical reaction to balance" << "H2 + O2 -> H2O" << true;
    }

    void refusalsAsQuoted() {
        QFETCH(QString, file);
        QFETCH(QString, window);
        QFETCH(QString, prompt);
        QFETCH(QString, formula);
        QFETCH(bool, pasted);
        const QString checks = section(topicText(file), QStringLiteral("Checks"));
        Form* form = Forms::show(window);
        QVERIFY(form);
        TestSupport::messages().clear();
        if (pasted) {
            QWidget* box = nullptr;
            // The last widget whose accessible name equals the prompt is used.
            for (QWidget* w : form->findChildren<QWidget*>())
                if (w->accessibleName() == prompt) box = w;
            QVERIFY(box);
            QApplication::clipboard()->setText(formula);
            box->setFocus();
            // Calls the box's "paste" slot by name. invokeMethod returns false when the widget has
            // no such slot, and the check fails.
            QVERIFY(QMetaObject::invokeMethod(box, "paste"));
        } else {
            QCOMPARE(type(form, prompt, 0, formula), QString());
            // Typed formulas are only refused when Ok is pressed.
            form->findChild<QAbstractButton*>(QStringLiteral("cmdOk"))->click();
        }
        // Lets pending events run before the messages are counted.
        TestSupport::settle();
        // Exactly one message: a second refusal, or none at all, fails.
        QCOMPARE(TestSupport::messages().shown.size(), 1);
        const QString message = TestSupport::messages().lastText();
        // An exact match among the quotes, with no markers, so the topic must quote the concrete
        // text.
        QVERIFY2(quoted(checks).contains(message), qPrintable(file + " does not quote: " + message));
        // The topic names the formula beside the message (an arrow by its "->").
        const QString named = pasted && window == QLatin1String("frmReactions") ? QStringLiteral("->") : formula;
        QVERIFY2(checks.contains(named), qPrintable(named));
    }

    // Every topic with checks is mapped to its window.
    void everyTopicWithChecksIsMapped() {
        const QStringList files = topicFiles();
        // Guards against an empty or wrong folder, where the loop below would pass with nothing
        // checked.
        QVERIFY(files.size() >= 48);
        for (const QString& file : files) {
            // Only topics with a Checks section must be mapped.
            if (section(topicText(file), QStringLiteral("Checks")).isEmpty()) continue;
            bool mapped = false;
            // Compared by file name against every mapped topic.
            for (const auto& topic : Topics) mapped = mapped || file == topic.first;
            QVERIFY2(mapped, qPrintable(file + QStringLiteral(" has a Checks section but no window: give its node in "
                                                               "Nodes in src/help/frmHelp.cpp a .window, the name "
                                                               "the window is registered under")));
        }
    }

    // The examples as the viewer shows them: an "Example:" paragraph and the
    // numbered steps under it.
    void examplesMatchTheWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("example");
        int rows = 0;
        // Borrowed topics are run against the window named beside them, so Using.txt's examples
        // drive frmGrahams.
        for (const auto& [file, window] : Topics + Borrowed) {
            // The window must be registered before any of its rows are made.
            QVERIFY2(Forms::isRegistered(window), qPrintable(window));
            const QStringList blocks = shownBlocks(file);
            QVERIFY2(!blocks.isEmpty(), qPrintable(file));
            for (qsizetype i = 0; i < blocks.size(); ++i) {
                // Only a paragraph starting with "Example:" opens an example. topicsShowAsWritten
                // checks that no example hides mid-paragraph.
                if (!blocks[i].startsWith(QStringLiteral("Example:"))) continue;
                QStringList example{blocks[i]};
                while (i + 1 < blocks.size() && !stepText(blocks[i + 1]).isEmpty()) example << blocks[++i];
                // The counter runs across all topics, so row names stay unique even when two
                // topics share a window.
                QTest::newRow(qPrintable(QStringLiteral("%1 #%2").arg(window).arg(++rows))) << window << example;
            }
        }
        // At least one example must be found across all topics.
        QVERIFY(rows > 0);
    }

    void examplesMatchTheWindows() {
        QFETCH(QString, window);
        QFETCH(QStringList, example);
        Form* form = Forms::show(window);
        QVERIFY(form);
        Expected expected;
        // The title paragraph is dropped, and only the steps are run.
        const QString error = runSteps(form, example.mid(1), &expected);
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(window, error)));
        TestSupport::messages().clear();
        // The button runs only after messages are cleared, and it may raise none.
        expected.button->click();
        QVERIFY2(TestSupport::messages().shown.isEmpty(), qPrintable(TestSupport::messages().lastText()));

        QStringList shown;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (!shownText(w).isEmpty()) shown << shownText(w);
        // A frame of labelled boxes reads "<title>: <label> <box>, ...".
        for (QGroupBox* g : form->findChildren<QGroupBox*>()) {
            QStringList rows;
            for (QLabel* l : g->findChildren<QLabel*>())
                if (!l->text().isEmpty() && l->buddy()) rows << l->text() + QLatin1Char(' ') + shownText(l->buddy());
            if (!rows.isEmpty()) shown << plain(g->title()) + QStringLiteral(": ") + rows.join(QStringLiteral(", "));
        }
        for (const QString& part : expected.answers)
            QVERIFY2(shown.contains(part), qPrintable(QStringLiteral("answer %1 not among: %2").arg(part, shown.join(QStringLiteral(" | ")))));
        if (expected.hasWorkLine) {
            QWidget* line = nullptr;
            for (QWidget* w : form->findChildren<QWidget*>())
                if (w->accessibleName() == QStringLiteral("Work line")) line = w;
            QVERIFY2(line, "no work line");
            // A paragraph cannot show blanks at its ends.
            QCOMPARE(shownText(line).trimmed(), expected.workLine);
        }
    }

    // What a topic says its window does, the window does.
    void claimsHold_data() {
        QTest::addColumn<int>("claim");
        // The index is the data, and the file and sentence form the row name.
        for (int i = 0; i < claims().size(); ++i)
            QTest::addRow("%s: %s", claims()[i].file, claims()[i].sentence) << i;
    }
    void claimsHold() {
        QFETCH(int, claim);
        const Claim& c = claims().at(claim);
        // The sentence as the viewer shows it.
        QVERIFY2(shownTopic(QString::fromUtf8(c.file)).contains(QString::fromUtf8(c.sentence)), c.file);
        Form* form = Forms::show(QString::fromLatin1(c.window));
        QVERIFY(form);
        TestSupport::messages().clear();
        for (const QString& step : c.steps) {
            // A step with no ':' keeps its whole text in `what`, so "Text1=1.005E-7" falls to the
            // last branch.
            const QString what = step.section(QLatin1Char(':'), 0, 0), rest = step.section(QLatin1Char(':'), 1);
            // Splits at the first '=', so a value may itself hold '=' but not, for click steps, a
            // ':'.
            const QString name = rest.section(QLatin1Char('='), 0, 0), value = rest.section(QLatin1Char('='), 1);
            if (what == QLatin1String("click")) {
                auto* b = form->findChild<QAbstractButton*>(rest);
                QVERIFY2(b, qPrintable(step));
                b->click();
            } else if (what == QLatin1String("keys") || what == QLatin1String("paste")) {
                auto* box = form->findChild<QLineEdit*>(name);
                // The box must be enabled so it can take focus. The claim is about a box that can
                // be selected but not typed into.
                QVERIFY2(box && box->isEnabled(), qPrintable(step));
                box->setFocus();
                if (what == QLatin1String("keys")) {
                    // Types the text, then tries Backspace, Home and Delete. A box that takes keys
                    // would change, and the following "==" check would catch it.
                    QTest::keyClicks(box, value);
                    QTest::keyClick(box, Qt::Key_Backspace);
                    QTest::keyClick(box, Qt::Key_Home);
                    QTest::keyClick(box, Qt::Key_Delete);
                } else {
                    QApplication::clipboard()->setText(value);
                    // Select all and Ctrl+V would replace the text in a box that takes edits.
                    box->selectAll();
                    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                }
            } else {
                auto* box = form->findChild<QLineEdit*>(step.section(QLatin1Char('='), 0, 0));
                QVERIFY2(box, qPrintable(step));
                box->setText(step.section(QLatin1Char('='), 1));
            }
            // Events settle after every step, so each handler has run before the next one.
            TestSupport::settle();
        }
        for (const QString& check : c.checks) {
            if (check.startsWith(QLatin1String("checked:"))) {
                // "checked:" is 8 characters long, so mid(8) is the button's name.
                auto* b = form->findChild<QAbstractButton*>(check.mid(8));
                QVERIFY2(b && b->isChecked(), qPrintable(check));
            } else if (check.startsWith(QLatin1String("prompt:"))) {
                QStringList prompts;
                for (QLabel* l : form->findChildren<QLabel*>())
                    if (l->isVisibleTo(form)) prompts << l->text();
                QVERIFY2(prompts.contains(check.mid(7)), qPrintable(check + " among " + prompts.join(" | ")));
            } else if (check.startsWith(QLatin1String("row:"))) {
                QStringList rows;
                for (QListWidget* l : form->findChildren<QListWidget*>())
                    for (int r = 0; r < l->count(); ++r) rows << l->item(r)->text().simplified();
                QVERIFY2(rows.contains(check.mid(4)), qPrintable(check + " among " + rows.mid(0, 12).join(" | ")));
            } else if (check.startsWith(QLatin1String("message=="))) {
                // Message checks need the last text and exactly one message shown.
                QCOMPARE(TestSupport::messages().lastText(), check.mid(9));
                QCOMPARE(TestSupport::messages().shown.size(), 1);
            } else if (check.contains(QLatin1String("~="))) {
                // The name part may point into another window, as with "frmPeriodicData.Text4".
                QWidget* w = named(check.section(QStringLiteral("~="), 0, 0), form);
                const QString rounded = check.section(QStringLiteral("~="), 1);
                bool ok = false;
                // A missing widget leaves ok false, so the check fails with its own text.
                const double shown = w ? QLocale().toDouble(shownText(w), &ok) : 0;
                QVERIFY2(ok, qPrintable(check));
                // The decimals are counted after the written dot: "18.998" has size 6 with '.' at
                // 2, giving 3. The shown number is then formatted to 3 places and compared.
                QCOMPARE(QLocale().toString(shown, 'f', int(rounded.size() - rounded.indexOf(QLatin1Char('.')) - 1)), rounded);
            } else {
                // Any other check is "name==text". An empty text, as in "Text1==", requires an
                // empty box.
                QWidget* w = named(check.section(QStringLiteral("=="), 0, 0), form);
                QVERIFY2(w, qPrintable(check));
                QCOMPARE(shownText(w), check.section(QStringLiteral("=="), 1));
            }
        }
        // A claim that names no message must leave no message shown.
        if (!c.checks.join(QString()).contains(QLatin1String("message==")))
            QVERIFY2(TestSupport::messages().shown.isEmpty(), qPrintable(TestSupport::messages().lastText()));
    }

    // Every topic shows each "*" it holds (work lines multiply with it), no
    // emphasis marker, and each example as a paragraph of its own.
    void topicsShowAsWritten() {
        const QStringList files = topicFiles();
        QVERIFY(files.size() >= 48);
        for (const QString& file : files) {
            const QString written = topicText(file);
            const QStringList blocks = shownBlocks(file);
            const QString shown = blocks.join(QLatin1Char('\n'));
            QVERIFY2(!shown.isEmpty(), qPrintable(file));
            // The star counts of the raw and rendered text must be equal, so no "*" is taken as
            // markup.
            QVERIFY2(shown.count(QLatin1Char('*')) == written.count(QLatin1Char('*')), qPrintable(file));
            // No underscore may remain on screen, so every one in a topic must be markup.
            QVERIFY2(!shown.contains(QLatin1Char('_')), qPrintable(file));
            for (const QString& line : written.split(QLatin1Char('\n'))) {
                if (!line.contains(QLatin1Char('*'))) continue;
                // The line's words, "*" included, in the order written.
                QString words = line.simplified();
                // Underscores are dropped from the raw line to match the rule above.
                words.remove(QLatin1Char('_'));
                // Removes a leading heading mark, "- " bullet or "N. " number, which the viewer
                // does not show as text. Example: "3. Mass * 2" becomes "Mass * 2".
                words.remove(QRegularExpression(QStringLiteral("^(#+|-|\\d+\\.) ")));
                // The line's words must appear in order within the rendered text, blanks
                // simplified.
                QVERIFY2(shown.simplified().contains(words), qPrintable(file + ": " + line));
            }
            int examples = 0;
            for (qsizetype i = 0; i < blocks.size(); ++i) {
                const QString& b = blocks[i];
                const int at = b.indexOf(QStringLiteral("Example:"));
                if (at < 0) continue;
                ++examples;
                // "Example:" must open its paragraph and occur only once in it.
                QVERIFY2(at == 0 && b.indexOf(QStringLiteral("Example:"), 1) < 0, qPrintable(file + ": " + b));
                // Steps a student follows, never a line of "prompt = value → answer".
                QVERIFY2(!b.contains(QStringLiteral(" → ")), qPrintable(file + ": " + b));
                // The paragraph after an example must be a numbered step, and it must start at "1.
                // ".
                QVERIFY2(i + 1 < blocks.size() && stepText(blocks[i + 1]).size() && blocks[i + 1].trimmed().startsWith(QStringLiteral("1. ")),
                         qPrintable(file + ": no numbered steps under " + b));
            }
            // Each "Example:" at the start of a raw line must give exactly one rendered example
            // paragraph.
            QCOMPARE(examples, written.count(QRegularExpression(QStringLiteral("(^|\n)Example:"))));
        }
    }
};

// Runs the private slots in declaration order, with initTestCase first and cleanup after each
// test.
QTEST_MAIN(TstManualExamples)
#include "tst_manual_examples.moc"
