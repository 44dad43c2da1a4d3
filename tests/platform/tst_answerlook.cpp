// Every result a window shows, as the student sees it: legible (its text at
// a contrast of at least 4.5:1 against the box's background, in the box's own
// drawing) and whole (the widest answer a window's rule gives, and the work
// line of long typed numbers, inside the room the box draws its text in).
// Run at scale 1 and, as tst_answerlook_scale2, at QT_SCALE_FACTOR=2.
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "TestSupport.h"
#include "platform/CalculatorForm.h"
#include "platform/ConversionForm.h"

using namespace TestSupport;

namespace {

double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// WCAG 2.1 contrast ratio.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text as the widget draws it: the pixels the text changes,
// each against the same pixel drawn without it. The text's colour is the
// tenth most contrasting of them, so a stray pixel does not count.
double drawnContrast(QWidget* w, const std::function<void(const QString&)>& setText, const QString& text,
                     qreal scale) {
    setText(text);
    const QPixmap withText = w->grab();
    setText(QString());
    const QPixmap without = w->grab();
    setText(text);
    if (!qFuzzyCompare(withText.devicePixelRatio(), scale)) return -1;
    const QImage a = withText.toImage(), b = without.toImage();
    QList<double> ratios;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ratios << contrast(a.pixel(x, y), b.pixel(x, y));
    if (ratios.size() < 20) return 0;
    std::sort(ratios.begin(), ratios.end(), std::greater<>());
    return ratios.at(ratios.size() / 10);
}

// The boxes of a window that show what it worked out: every line edit on
// screen the student cannot type in.
QList<QLineEdit*> resultBoxes(Form* f) {
    QList<QLineEdit*> out;
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
        if (e->window() == f && e->isVisibleTo(f) && (!e->isEnabled() || e->isReadOnly())) out << e;
    return out;
}

// The width a line edit draws its text in: the style's contents rectangle
// less the text margins and the edit's own 2 pixels at either side.
int textRoom(const QLineEdit* box) {
    QStyleOptionFrame o;
    o.initFrom(box);
    o.rect = box->contentsRect();
    o.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, box) : 0;
    const QMargins m = box->textMargins();
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &o, box).width() - m.left() - m.right() - 4;
}

// What of a box's text is cut off, or nothing.
QString cutOff(QLineEdit* box) {
    settle();
    const QString t = box->text();
    const int advance = box->fontMetrics().horizontalAdvance(t);
    const int room = textRoom(box);
    QString fault;
    if (advance > room) fault = QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(box->objectName(), t).arg(advance).arg(room);
    if (box->font().pointSizeF() < box->window()->font().pointSizeF()) fault += QStringLiteral(" in a smaller font");
    return fault;
}

// The widest answers: fifteen nines or eights at every place of the point, negative, and the far scientific ones.
QList<Num::Real> widestValues() {
    QList<Num::Real> out;
    for (const char* d : {"999999999999999", "888888888888888"})
        for (int e = -4; e <= 16; ++e) out << -Num::toReal(QStringLiteral("0.%1E%2").arg(QLatin1String(d)).arg(e));
    out << -Num::Real("9.99E-300") << -Num::Real("8.88E+300");
    return out;
}

// Types a long number into a box: with a point where its keys take one.
void typeLong(QLineEdit* box) {
    box->clear();
    type(box, QStringLiteral("98765432.1"));
    if (box->text() != QLatin1String("98765432.1")) {
        box->clear();
        type(box, QStringLiteral("987654321"));
    }
    messages().clear();
}

qreal scale() { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1; }

}  // namespace

class TstAnswerLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initWindows(); }
    void cleanup() {
        reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Every box that shows a result, in every window: its text legible; an
    // Ok that is not yet usable stays grey.
    void resultsAreLegible_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : Forms::registeredKinds()) QTest::newRow(qPrintable(name)) << name;
    }
    void resultsAreLegible() {
        QFETCH(QString, name);
        Form* f = open(name);
        if (!f || !f->isVisible()) QSKIP("the window does not stay open by itself");
        QStringList faint;
        for (QLineEdit* box : resultBoxes(f)) {
            const Form::OwnWrite quiet(f);
            const QString was = box->text();
            const double c = drawnContrast(box, [box](const QString& t) { box->setText(t); },
                                           QStringLiteral("-1,234,567.890"), scale());
            box->setText(was);
            if (c < 4.5) faint << QStringLiteral("%1 %2:1").arg(box->objectName()).arg(c, 0, 'f', 2);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
        if (auto* ok = f->findChild<QPushButton*>(QStringLiteral("cmdOk")); ok && !ok->isEnabled() && ok->isVisible()) {
            const double c = drawnContrast(ok, [ok](const QString& t) { ok->setText(t); }, QStringLiteral("Ok"), scale());
            QVERIFY2(c > 0 && c < 3, qPrintable(QString::number(c)));
        }
    }

    // Every calculator and conversion, in each pinned region: the widest
    // answer its rule gives under each option shows whole, and so do the
    // answer and the work line it works out from long typed numbers.
    void answersShowWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QLocale>("region");
        const QStringList shaped = shapedWindows();
        QVERIFY(shaped.size() >= 40);
        for (const QLocale& region : {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt)})
            for (const QString& name : shaped)
                QTest::newRow(qPrintable(name + u' ' + region.name())) << name << region;
    }
    void answersShowWhole() {
        QFETCH(QString, name);
        QFETCH(QLocale, region);
        QLocale::setDefault(region);
        Form* f = open(name);
        QVERIFY(f);
        QStringList cut;
        auto check = [&cut](QLineEdit* box) {
            if (box) cut << cutOff(box);
        };
        if (auto* c = qobject_cast<CalculatorForm*>(f)) {
            const int options = std::max<int>(1, c->options.size());
            for (int i = 0; i < options; ++i) {
                c->selectOption(i);
                if (c->answerBox) {
                    for (const Num::Real& v : widestValues()) {
                        c->answerBox->setText(c->format(v));
                        check(c->answerBox);
                    }
                }
                for (QLineEdit* in : c->inputs)
                    if (in->isVisibleTo(c) && in->isEnabled()) typeLong(in);
                if (!c->cmdOk->isEnabled()) continue;
                c->cmdOk->click();
                messages().clear();
                check(c->answerBox);
                check(c->workLine);
            }
        } else if (auto* v = qobject_cast<ConversionForm*>(f)) {
            for (const Num::Real& x : widestValues()) {
                v->answerBox->setText(Num::answer(x, v->design().answer.decimals, v->heldDigits()));
                check(v->answerBox);
            }
            typeLong(v->input);
            for (QPushButton* b : v->buttons) {
                b->click();
                messages().clear();
                check(v->answerBox);
                check(v->workLine);
            }
        }
        cut.removeAll(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // Long answers worked out as a student clicks and types them show every
    // figure: options or units clicked, boxes typed ("name=text"), a list row chosen.
    void typedAnswersShowWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("listRow");
        QTest::addColumn<QString>("answer");
        QTest::newRow("combined gas law") << "frmCombinedLaws" << QStringList()
                                          << QStringList{"Text1=987654321", "Text2=101.3", "Text3=1", "Text4=1", "Text5=1000"}
                                          << -1 << "100,049,382,717,300";
        QTest::newRow("ideal gas temperature") << "frmIdeal" << QStringList{"opt4"}
                                               << QStringList{"Text2=10000", "Text3=1", "Text4=1234567.8"} << -1
                                               << "150,373,666,260.658";
        // Grams in the fifteen-figure text form: 1.23456789012345E300 mol of hydrogen (1.008).
        QTest::newRow("moles to grams") << "fmrMoles" << QStringList{"optMoles1", "optMoles5"}
                                        << QStringList{"txtMoles1=1.23456789012345E300"} << 0 << "1.24444443324444E+300";
    }
    void typedAnswersShowWhole() {
        QFETCH(QString, name);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, typed);
        QFETCH(int, listRow);
        QFETCH(QString, answer);
        auto* f = open<CalculatorForm>(name);
        QVERIFY(f);
        // What the window solves for is chosen before typing, as a student does
        // (it empties a box whose prompt it changes); a unit after typing.
        for (const QString& c : clicks) {
            auto* b = child<QRadioButton>(f, qPrintable(c));
            if (b && f->options.contains(b)) b->click();
        }
        for (const QString& pair : typed) {
            auto* box = child<QLineEdit>(f, qPrintable(pair.section(u'=', 0, 0)));
            QVERIFY(box);
            type(box, pair.section(u'=', 1));
            QCOMPARE(box->text(), pair.section(u'=', 1));
        }
        for (const QString& c : clicks) {
            auto* b = child<QAbstractButton>(f, qPrintable(c));
            QVERIFY(b && b->isEnabled());
            if (!f->options.contains(qobject_cast<QRadioButton*>(b))) b->click();
        }
        if (listRow >= 0) {
            auto* list = f->findChild<QListWidget*>();
            QVERIFY(list);
            list->setCurrentRow(listRow);
        }
        f->cmdOk->click();
        QCOMPARE(messages().lastText(), QString());
        QCOMPARE(f->answerBox->text(), answer);
        QCOMPARE(cutOff(f->answerBox), QString());
        QCOMPARE(cutOff(f->workLine), QString());
    }
};

QTEST_MAIN(TstAnswerLook)
#include "tst_answerlook.moc"
