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
    int emptied = 0, kept = 0, reshownEmptied = 0, reshownKept = 0;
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
    // Ok pressed, then the student clicks the other option; then, from there,
    // a third option (or the first again) that shows a box the second hid.
    void everyOptionChange() {
        QFETCH(QString, window);
        auto* calc = open<CalculatorForm>(window);
        QVERIFY(calc);
        const int n = int(calc->options.size());
        // Whether choosing `option` must empty box `i`, shown before under `before`.
        auto emptiedBy = [&](int option, int i, const QString& before) {
            return before != calc->prompts.at(i)->text() || NewMeaningSamePrompt.value(window).contains(i) ||
                   calc->design().options.at(option).emptied.contains(i) || StartsAfresh.value(window, -1) == option;
        };
        auto hidden = [calc](int i) { return !calc->inputs.at(i)->isVisibleTo(calc); };
        for (int from = 0; from < n; ++from) {
            for (int to = 0; to < n; ++to) {
                for (int third = -1; third < n; ++third) {
                    if (to == from || third == to) continue;
                    const QString pair = window + QStringLiteral(" %1 -> %2").arg(from + 1).arg(to + 1);
                    calc->options.at(from)->click();
                    QVERIFY2(calc->options.at(from)->isChecked(), qPrintable(pair));
                    QStringList holds, promptBefore;
                    for (QLineEdit* b : calc->inputs) {
                        b->clear();
                        if (b->isVisibleTo(calc) && b->isEnabled()) type(b, QStringLiteral("2"));
                        holds << b->text();
                    }
                    for (QLabel* p : calc->prompts) promptBefore << p->text();
                    if (calc->cmdOk->isEnabled()) calc->cmdOk->click();
                    messages().clear();
                    const bool okOn = calc->cmdOk->isEnabled(), printOn = calc->cmdPrint->isEnabled();

                    calc->options.at(to)->click();
                    // An emptied box is a change like Clear's: it greys nothing out again.
                    QVERIFY2(calc->cmdOk->isEnabled() == okOn && calc->cmdPrint->isEnabled() == printOn,
                             qPrintable(pair));
                    QList<int> hiddenByTo;
                    for (int i = 0; i < calc->inputs.size(); ++i) {
                        if (holds.at(i).isEmpty()) continue;
                        // A box the option hides keeps its number, unseen and unread.
                        const bool newMeaning = hidden(i) ? emptiedBy(to, i, calc->prompts.at(i)->text())
                                                          : emptiedBy(to, i, promptBefore.at(i));
                        const QString box = pair + QStringLiteral(" box %1 \"%2\" -> \"%3\"")
                                                       .arg(i + 1)
                                                       .arg(promptBefore.at(i), calc->prompts.at(i)->text());
                        const QString shows = calc->inputs.at(i)->text();
                        QVERIFY2(shows == (newMeaning ? QString() : holds.at(i)),
                                 qPrintable(box + QStringLiteral(" shows \"") + shows + u'"'));
                        ++(newMeaning ? seen().emptied : seen().kept);
                        if (newMeaning) holds[i].clear();
                        if (hidden(i) && !newMeaning) hiddenByTo << i;
                    }
                    if (calc->answerBox) QVERIFY2(calc->answerBox->text().isEmpty(), qPrintable(pair));
                    if (calc->workLine) QVERIFY2(calc->workLine->text().isEmpty(), qPrintable(pair));
                    if (third < 0 || hiddenByTo.isEmpty()) continue;

                    // Shown again, a hidden box's number stands only under the prompt it was typed under.
                    calc->options.at(third)->click();
                    for (const int i : hiddenByTo) {
                        if (hidden(i)) continue;
                        const bool newMeaning = emptiedBy(third, i, promptBefore.at(i));
                        const QString shows = calc->inputs.at(i)->text();
                        QVERIFY2(shows == (newMeaning ? QString() : holds.at(i)),
                                 qPrintable(pair + QStringLiteral(" -> %1 box %2 \"%3\" -> \"%4\" shows \"%5\"")
                                                       .arg(third + 1)
                                                       .arg(i + 1)
                                                       .arg(promptBefore.at(i), calc->prompts.at(i)->text(), shows)));
                        ++(newMeaning ? seen().reshownEmptied : seen().reshownKept);
                    }
                }
            }
        }
    }

    // The table saw both sides of the rule.
    void bothSidesSeen() {
        QVERIFY(seen().emptied > 20);
        QVERIFY(seen().kept > 5);
        QVERIFY(seen().reshownEmptied > 0);
        QVERIFY(seen().reshownKept > 0);
    }
};

QTEST_MAIN(TstOptionMeaning)
#include "tst_optionmeaning.moc"
