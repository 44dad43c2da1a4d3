/*
 * Builds the combined gas law calculator on CalculatorForm and adds a "collected over water" check
 * box that the Design has no field for. calculate() works out V2 = V1 × (P1 ÷ P2) × (T2 ÷ T1).
 * With the box checked, P1 is first reduced by the water vapour pressure looked up at the original
 * temperature. A missing table row, or a total no larger than that vapour pressure, ends the
 * calculation with a message and no result. Toggling or clearing the box keeps a shown answer from
 * outliving the setting it was computed under.
 */
#include "frmCombinedLaws.h"

#include <QRegularExpression>
#include "WaterVapourLookup.h"

namespace {
const QString Title = QStringLiteral("Combined Laws");
const QString NoDryGas =
    QStringLiteral("The original pressure must be larger than the water vapor pressure at this temperature.");
// This style is shared by the two kelvin checks and the dry-gas refusal, so all three show the
// window's title with an information icon.
const Form::Style Refused{.icon = Msg::Icon::Information, .title = Title};

CalculatorForm::Design combined(frmCombinedLaws& w) {
    using Input = CalculatorForm::Input;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Combined Gas Laws");
    s.inputs = {
        Input{.name = BIND(w, Text1), .prompt = QStringLiteral("Original volume in liters"),
              .promptName = BIND(w, Label2)},
        Input{.name = BIND(w, Text2), .prompt = QStringLiteral("Original pressure in kPa"),
              .promptName = BIND(w, Label3)},
        Input{.name = BIND(w, Text3), .prompt = QStringLiteral("Original temperature in Kelvin"),
              .promptName = BIND(w, Label5), .keys = QStringLiteral(".-\b\r")},
        Input{.name = BIND(w, Text4), .prompt = QStringLiteral("New pressure in kPa"),
              .promptName = BIND(w, Label4)},
        Input{.name = BIND(w, Text5), .prompt = QStringLiteral("New temperature in Kelvin"),
              .promptName = BIND(w, Label6), .keys = QStringLiteral(".-\b\r")},
    };
    s.answer.box = BIND(w, Text7);
    s.answer.caption = BIND(w, Label8);
    s.answer.captionText = QStringLiteral("The new volume is");
    s.answer.unit = BIND(w, Label7);
    s.answer.unitText = QStringLiteral("Liters");
    s.answer.workLine = BIND(w, Text6);
    s.layout.helpLeftOfResult = true;
    s.answer.decimals = 2;
    s.messages.keyStyle = {.title = Title};
    s.messages.checkStyle = {.title = Title};
    s.leaving.parent = QStringLiteral("frmGasLaws");
    s.leaving.unloadBeforeShow = true;
    s.messages.help = QStringLiteral(
        "The Combined Gas law literally combines Charles law and Boyles law into one. You start with an original "
        "volume and multiply it by two ratios: V2 = V1 x (P1 / P2) x (T2 / T1). One applies Charles law and the other applies Boyles law. The end result is a "
        "new volume with two changes - one caused by Charles law and one caused by Boyles law. ");
    return s;
}
}  // namespace

namespace {
// Figures of a typed number, its zeros at either end left out ("0300.0": 1).
int figures(const QString& typed) {
    // Only the part before any exponent counts. "0300.0" becomes "03000", then "3000", then "3",
    // which is one figure; "298.15" gives five.
    QString d = typed.section(QRegularExpression(QStringLiteral("[eE]")), 0, 0);
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    while (d.startsWith(QLatin1Char('0'))) d.remove(0, 1);
    while (d.endsWith(QLatin1Char('0'))) d.chop(1);
    return int(d.size());
}
}  // namespace

frmCombinedLaws::frmCombinedLaws() : CalculatorForm(combined(*this)) {
    // The box sits above the input rows and comes between Cancel and Print in the tab order.
    bind(BIND(*this, chk1), new QCheckBox(QStringLiteral("Check if collected over water."), this));
    rowsAbove->addWidget(chk1);  // above the boxes
    orderTabs({cmdCancel, chk1, cmdPrint});
    connect(chk1, &QCheckBox::toggled, this, [this] { chk1_Click(); });

    addCheck(
        [this] { return isEmpty(Text1) || isEmpty(Text2) || isEmpty(Text3) || isEmpty(Text4) || isEmpty(Text5); },
        QStringLiteral("You must enter valid data into all required boxes."));
    // Box by box in screen order: no gas has a volume, pressure or kelvin
    // temperature of 0 or less.
    const QString required = QStringLiteral("You must enter valid data into all required boxes.");
    addCheck([this] { return Num::notPositive(Text1->text()); }, required);
    addCheck([this] { return Num::notPositive(Text2->text()); }, required);
    addCheck([this] { return Num::notAboveZero(Text3->text()); }, KelvinMessage, Refused);
    addCheck([this] { return Num::notPositive(Text4->text()); }, required);
    addCheck([this] { return Num::notAboveZero(Text5->text()); }, KelvinMessage, Refused);
}

void frmCombinedLaws::chk1_Click() {
    // Toggling changes which pressure the formula uses, so the earlier answer and work line no
    // longer hold.
    Text7->clear();
    Text6->clear();
}

void frmCombinedLaws::cleared() { chk1->setChecked(false); }

std::optional<CalculatorForm::Result> frmCombinedLaws::calculate() {
    Num::Real p1;
    if (chk1->isChecked()) {
        // The table is read only for a gas collected over water.
        const Num::Real celsius = WaterVapourLookup::celsiusOfKelvin(number(Text3));
        const std::optional<Num::Real> vp = WaterVapourLookup::pressure(celsius);
        if (!vp) {
            // The temperature in the message is written with at least Num::DoubleDigits figures,
            // or more if the student typed more.
            Msg::info(WaterVapourLookup::noEntryMessage(Num::exact(celsius, std::max<int>(Num::DoubleDigits, figures(Text3->text())))));
            return std::nullopt;
        }
        const Num::Real total = number(Text2);
        // A total equal to the vapour pressure leaves no gas.
        if (!(total > *vp)) {
            say(NoDryGas, Refused);
            return std::nullopt;
        }
        // The dry gas pressure is found by subtraction: a total of 100 with a vapour pressure of 3
        // leaves 97.
        p1 = total - *vp;
    } else {
        p1 = number(Text2);
    }
    const Num::Real r1 = Num::div(p1, number(Text4));
    const Num::Real r2 = Num::div(number(Text5), number(Text3));
    const Num::Real v1 = number(Text1);
    // With V1 = 2, P1 = 100, P2 = 50, T1 = 300 and T2 = 450: 2 × 2 × 1.5 = 6 Liters.
    const Num::Real v2 = Num::checked(v1 * r1 * r2);
    // The work line shows p1 as it was used, so over water it holds the dry pressure rather than
    // the typed one, while the other values appear as typed.
    const QString work = Num::text(v1) + QStringLiteral(" * ") + Num::text(p1) + QStringLiteral(" / ") +
                         Text4->text() + QStringLiteral(" * ") + Text5->text() + QStringLiteral(" / ") + Text3->text();
    setResultCaption(QStringLiteral("The new volume is "));
    return Result{v2, work};
}
