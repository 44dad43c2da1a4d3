/*
 * Sets up the gas-density window, which computes density from molecular weight, pressure and
 * temperature, with the gas constant R taken from GasFormulas and shown in a constant box. The
 * constructor adds three checks in order: empty boxes, then weight or pressure not above zero,
 * then a temperature that fails the kelvin test. Every one of them returns focus to Text1 on
 * failure. calculate reads the three inputs and passes them with R to GasFormulas::density.
 */
#include "frmGasDensity.h"

#include "GasFormulas.h"

namespace {
using GasFormulas::rAtmosphere;

CalculatorForm::Design gasDensity(frmGasDensity& w) {
    using Input = CalculatorForm::Input;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Gas Density");
    s.heading = QStringLiteral("Enter the following data for gas density");
    s.headingName = BIND(w, Label1);
    s.inputs = {
        Input{.name = BIND(w, Text1), .prompt = QStringLiteral("Enter the molecular weight"),
              .promptName = BIND(w, Label2)},
        Input{.name = BIND(w, Text2), .prompt = QStringLiteral("Enter the pressure in atmospheres"),
              .promptName = BIND(w, Label3), .toolTip = QStringLiteral("Divide mm of Hg by 760.")},
        // Enter reaches Ok only as the default button.
        Input{.name = BIND(w, Text4), .prompt = QStringLiteral("Enter the temperature in degrees K"),
              .promptName = BIND(w, Label5), .toolTip = QStringLiteral("Kelvin is Celcius + 273"),
              .enterSubmits = false},
    };
    // Text3 only shows R's text and is not one of the inputs. The tab order places it between
    // Text2 and Text4, and Enter in it is allowed to submit, unlike in Text4.
    s.constants = {{.name = BIND(w, Text3),
                    .prompt = QStringLiteral("Ideal Gas constant (R)"),
                    .promptName = BIND(w, Label4),
                    .text = QLatin1String(GasFormulas::RAtmosphereText),
                    .before = 2,
                    .enterSubmits = true}};
    s.answer.box = BIND(w, Text5);
    s.answer.caption = BIND(w, Label6);
    s.answer.captionText = QStringLiteral("The density of the gas is ");
    s.answer.unit = BIND(w, Label7);
    s.answer.unitText = QStringLiteral("g / L");
    s.answer.workLine = BIND(w, Text6);
    s.layout.helpLeftOfResult = true;
    s.leaving.parent = QStringLiteral("frmGasLaws");
    // Loading this window hides the frmGasLaws chooser, which stays the parent named above.
    s.leaving.onLoad = {{.window = QStringLiteral("frmGasLaws"), .action = Form::Action::Hide}};
    s.layout.tabOrder = {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text4"),
                         QStringLiteral("cmdOk"), QStringLiteral("cmdClear"), QStringLiteral("cmdCancel"),
                         QStringLiteral("cmdPrint"), QStringLiteral("cmdHelp")};
    s.messages.help = QStringLiteral("The density of a gas can be determined by using a variation of the ideal gas "
                                "equation in combination with the regular ") +
                 QStringLiteral("density formula. With the moles written as mass divided by Molecular Weight, PV = nRT "
                                "gives the density, mass divided by volume, as Pressure times Molecular Weight ") +
                 QStringLiteral("divided by R times Temperature.");
    return s;
}
}  // namespace

frmGasDensity::frmGasDensity() : CalculatorForm(gasDensity(*this)) {
    // Every check below puts focus back in the molecular-weight box, whichever box was at fault.
    const auto focusFirst = [this] { Text1->setFocus(); };
    // Empty boxes are caught first, before any text is tested as a number.
    addCheck([this] { return isEmpty(Text1) || isEmpty(Text2) || isEmpty(Text4); },
             QStringLiteral("You must enter data into all the boxes."), std::nullopt, focusFirst);
    // Only weight and pressure are tested here; the temperature has its own kelvin check next.
    addCheck([this] { return Num::notAboveZero(Text1->text()) || Num::notAboveZero(Text2->text()); },
             QStringLiteral("You must enter valid data into all the boxes."), std::nullopt, focusFirst);
    // The temperature check alone uses the kelvin message, shown in information style.
    addCheck([this] { return Num::notKelvin(Text4->text()); }, KelvinMessage, InformationStyle, focusFirst);
}

std::optional<CalculatorForm::Result> frmGasDensity::calculate() {
    const Num::Real mw = number(Text1);
    const Num::Real p = number(Text2);
    const Num::Real t = number(Text4);
    // MW 32, P 1 atm, T 273 K and R 0.0821 give (32 × 1) ÷ (0.0821 × 273) ≈ 1.43 g/L. The work
    // line spells out (MW × P) ÷ (R × T) using Num::text of each value, not the typed text.
    return Result{GasFormulas::density(mw, p, t, rAtmosphere()), QStringLiteral("(") + Num::text(mw) + QStringLiteral(" * ") +
                                                         Num::text(p) + QStringLiteral(") / (") + Num::text(rAtmosphere()) +
                                                         QStringLiteral(" * ") + Num::text(t) + QStringLiteral(")")};
}
