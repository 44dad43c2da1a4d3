/*
 * Builds the Molecular Mass window: four inputs for pressure, mass, volume and temperature, and a
 * read-only box that shows the gas constant in atmosphere units. calculate reads all four, passes
 * them with GasFormulas::rAtmosphere() to molarMass, and builds the work line from the parsed
 * numbers instead of the typed text.
 */
#include "frmMolecularWeight.h"

#include "GasFormulas.h"

namespace {
CalculatorForm::Design molecularWeight(frmMolecularWeight& w) {
    using Input = CalculatorForm::Input;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Molecular Mass");
    s.heading = QStringLiteral("Enter the following data to calculate molecular mass.");
    s.headingName = BIND(w, Label1);
    // The inputs run P, m, V, T on screen, which is not the order of the box numbers.
    s.inputs = {
        Input{.name = BIND(w, Text6), .prompt = QStringLiteral("Enter the pressure in atmospheres."),
              .promptName = BIND(w, Label8), .keys = QStringLiteral(".E\b\r")},
        Input{.name = BIND(w, Text3), .prompt = QStringLiteral("Enter the mass in grams"),
              .promptName = BIND(w, Label4)},
        Input{.name = BIND(w, Text2), .prompt = QStringLiteral("Enter the volume in liters"),
              .promptName = BIND(w, Label3)},
        Input{.name = BIND(w, Text4), .prompt = QStringLiteral("Enter the temperature in degrees K"),
              .promptName = BIND(w, Label5), .toolTip = QStringLiteral("Kelvin is Celcius + 273."),
              .keys = QStringLiteral(".-\b\r")},
    };
    // The shown text comes from GasFormulas::RAtmosphereText; calculate uses
    // GasFormulas::rAtmosphere(), from the same header.
    s.constants = {{.name = BIND(w, Text1),
                    .prompt = QStringLiteral("Ideal Gas Constant (R)"),
                    .promptName = BIND(w, Label2),
                    .text = QLatin1String(GasFormulas::RAtmosphereText),
                    .before = 4}};
    s.answer.box = BIND(w, Text5);
    s.answer.caption = BIND(w, Label6);
    s.answer.captionText = QStringLiteral("The molecular mass is ");
    s.answer.unit = BIND(w, Label7);
    s.answer.unitText = QStringLiteral(" g/mol");
    s.answer.workLine = BIND(w, Text7);
    s.layout.helpLeftOfResult = true;
    s.messages.trap = QStringLiteral("Data Entry Error");
    // Clear leaves the focus where it was instead of moving it to an input.
    s.clearFocusesInput = false;
    s.leaving.parent = QStringLiteral("frmGasLaws");
    // Opening this window hides frmGasLaws, which leaving.parent names as the window to return to.
    s.leaving.onLoad = {{.window = QStringLiteral("frmGasLaws"), .action = Form::Action::Hide}};
    s.messages.help = QStringLiteral("The molecular mass of a gas can be determined by using the ideal gas equation.  ");
    return s;
}
}  // namespace

frmMolecularWeight::frmMolecularWeight() : CalculatorForm(molecularWeight(*this)) {
    const QString valid = QStringLiteral("You must enter valid data into all the boxes.");
    // The empty check comes first, so an empty box gets its own message before the validity
    // checks.
    addCheck([this] { return isEmpty(Text6) || isEmpty(Text3) || isEmpty(Text2) || isEmpty(Text4); },
             QStringLiteral("You must enter data into all the boxes."));
    addCheck([this] { return Num::notAboveZero(Text6->text()) || Num::notAboveZero(Text3->text()) || Num::notAboveZero(Text2->text()); }, valid);
    // The Kelvin check on T uses the information style and comes before T's positive check.
    addCheck([this] { return Num::notKelvin(Text4->text()); }, KelvinMessage, InformationStyle);
    addCheck([this] { return Num::notAboveZero(Text4->text()); }, valid);
}

std::optional<CalculatorForm::Result> frmMolecularWeight::calculate() {
    const Num::Real p = number(Text6);
    const Num::Real m = number(Text3);
    const Num::Real v = number(Text2);
    const Num::Real t = number(Text4);
    const Num::Real& r = GasFormulas::rAtmosphere();
    // For m 16, p 1, V 11.2 and T 273 the work line reads "16/ ((1 * 11.2) / (R * 273))", where R
    // is rAtmosphere() as Num::text prints it.
    return Result{GasFormulas::molarMass(m, p, v, t, r),
                  Num::text(m) + QStringLiteral("/ ((") + Num::text(p) + QStringLiteral(" * ") + Num::text(v) +
                      QStringLiteral(") / (") + Num::text(r) + QStringLiteral(" * ") + Num::text(t) +
                      QStringLiteral("))")};
}
