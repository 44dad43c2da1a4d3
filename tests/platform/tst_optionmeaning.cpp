// An option that changes what a box means empties that box: a number typed
// under one prompt is never computed under another, and a box whose prompt
// stays, or that the option hides, keeps what was typed. Over every
// calculator with options.
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "TestSupport.h"
#include "platform/CalculatorForm.h"

using namespace TestSupport;

namespace {
// Boxes whose meaning every change of option changes while their prompts stay:
// the FP/BP constant and the solvent's own temperature are those of freezing or
// of boiling.
const QHash<QString, QList<int>> NewMeaningSamePrompt = {{QStringLiteral("frmFreezing"), {0, 1}}};
// Options that start afresh, emptying every box: the density window's Mass.
const QHash<QString, int> StartsAfresh = {{QStringLiteral("frmDensity"), 1}};

struct Seen {
    int emptied = 0, kept = 0;
};
Seen& seen() {
    static Seen s;
    return s;
}
}  // namespace

class TstOptionMeaning : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initWindows(); }
    void cleanup() { reset(); }

    void everyOptionChange_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : shapedWindows()) {
            Form* f = Forms::load(name);
            auto* calc = qobject_cast<CalculatorForm*>(f);
            const bool options = calc && calc->options.size() > 1;
            Forms::unload(f);
            if (options) QTest::newRow(qPrintable(name)) << name;
        }
        settle();
    }
    // From each option to each other: a number typed into every box it shows,
    // Ok pressed, then the student clicks the other option.
    void everyOptionChange() {
        QFETCH(QString, window);
        auto* calc = open<CalculatorForm>(window);
        QVERIFY(calc);
        const int n = int(calc->options.size());
        for (int from = 0; from < n; ++from) {
            for (int to = 0; to < n; ++to) {
                if (to == from) continue;
                const QString pair = window + QStringLiteral(" %1 -> %2").arg(from + 1).arg(to + 1);
                calc->options.at(from)->click();
                QVERIFY2(calc->options.at(from)->isChecked(), qPrintable(pair));
                QStringList typed, promptBefore;
                for (QLineEdit* b : calc->inputs) {
                    b->clear();
                    if (b->isVisibleTo(calc) && b->isEnabled()) type(b, QStringLiteral("2"));
                    typed << b->text();
                }
                for (QLabel* p : calc->prompts) promptBefore << p->text();
                if (calc->cmdOk->isEnabled()) calc->cmdOk->click();
                messages().clear();

                calc->options.at(to)->click();
                const CalculatorForm::Option& chosen = calc->design().options.at(to);
                for (int i = 0; i < calc->inputs.size(); ++i) {
                    if (typed.at(i).isEmpty()) continue;
                    const QString box = pair + QStringLiteral(" box %1 \"%2\" -> \"%3\"")
                                                   .arg(i + 1)
                                                   .arg(promptBefore.at(i), calc->prompts.at(i)->text());
                    // A box the option hides keeps its number, unseen and unread.
                    const bool hidden = !calc->inputs.at(i)->isVisibleTo(calc);
                    const bool newMeaning = (!hidden && promptBefore.at(i) != calc->prompts.at(i)->text()) ||
                                            NewMeaningSamePrompt.value(window).contains(i) ||
                                            chosen.emptied.contains(i) || StartsAfresh.value(window, -1) == to;
                    const QString shows = calc->inputs.at(i)->text();
                    QVERIFY2(shows == (newMeaning ? QString() : typed.at(i)),
                             qPrintable(box + QStringLiteral(" shows \"") + shows + u'"'));
                    ++(newMeaning ? seen().emptied : seen().kept);
                }
                if (calc->answerBox) QVERIFY2(calc->answerBox->text().isEmpty(), qPrintable(pair));
                if (calc->workLine) QVERIFY2(calc->workLine->text().isEmpty(), qPrintable(pair));
            }
        }
    }

    // The table saw both sides of the rule.
    void bothSidesSeen() {
        QVERIFY(seen().emptied > 20);
        QVERIFY(seen().kept > 5);
    }
};

QTEST_MAIN(TstOptionMeaning)
#include "tst_optionmeaning.moc"
