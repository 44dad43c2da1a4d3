/*
 * Builds the Raoult's Law window and computes the vapour pressure of water holding a solute. The
 * user types a Celsius temperature and the mass and molecular weight of both solute and solvent.
 * calculate turns the masses into moles, looks up water's vapour pressure at that temperature with
 * WaterVapourLookup, and scales it by the solvent's mole fraction. If the table has no entry, no
 * result is given. trap reports database faults in their own words instead of as a typing error.
 */
#include "frmRaoults.h"

#include "WaterVapourLookup.h"
#include "refdata/ReferenceDatabase.h"

namespace {
CalculatorForm::Design raoults(frmRaoults& w) {
    using Input = CalculatorForm::Input;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Raoult's Law");
    // Celsius, not kelvin: the value goes straight to the water table lookup.
    s.inputs = {
        Input{.name = BIND(w, Text1), .prompt = QStringLiteral("Enter the temperature in Celsius."),
              .promptName = BIND(w, Label2), .keys = QStringLiteral(".-\b\r")},
        Input{.name = BIND(w, Text2), .prompt = QStringLiteral("Enter the mass of solute in grams."),
              .promptName = BIND(w, Label3)},
        Input{.name = BIND(w, Text3), .prompt = QStringLiteral("Enter the molecular weight of the solute."),
              .promptName = BIND(w, Label4),
              .toolTip = QStringLiteral("For an ionic solute, divide it by the number of ions it gives.")},
        // The vapour pressure is water's, so the solvent is water.
        Input{.name = BIND(w, Text4),
              .prompt = QStringLiteral("Enter the mass in grams of the solvent (water)."),
              .promptName = BIND(w, Label5)},
        Input{.name = BIND(w, Text5),
              .prompt = QStringLiteral("Enter the molecular weight of the solvent (water)."),
              .promptName = BIND(w, Label6)},
    };
    s.answer.box = BIND(w, Text6);
    s.answer.caption = BIND(w, Label7);
    s.answer.captionText = QStringLiteral("The vapor pressure is ");
    s.answer.workLine = BIND(w, Text7);
    s.answer.unit = BIND(w, Label8);
    s.answer.unitText = QStringLiteral("kPa");  // the water table's unit
    s.messages.checkStyle = Form::InformationStyle;
    s.messages.trap = QStringLiteral("Error in data entry.");
    s.leaving.parent = QStringLiteral("frmGasLaws");
    s.leaving.unloadBeforeShow = true;
    s.messages.help = QStringLiteral(
        "When you add a solute to a solvent like water, you affect the rate at which the water molecules can "
        "evaporate. The solute molecules block part of the surface area through which the solvent molecules can "
        "leave. Knowing the  mole fraction of the solvent and the vapor pressure of the solvent at a particular  "
        "temperature, you can calculate the new vapor pressure of the solvent. This calculator takes the solvent to be "
        "water: it uses the vapor pressure of water at the temperature you enter. The solute must not evaporate "
        "itself, and a solute that splits into ions counts each ion: divide its molecular weight by the number of "
        "ions (NaCl gives 2: type 29.22). ");
    return s;
}
}  // namespace

frmRaoults::frmRaoults() : CalculatorForm(raoults(*this)) {
    const QString positive = QStringLiteral("You must enter a positive number.");
    // Each mass and weight box is checked for empty and then for a positive number. The
    // temperature is checked only for empty, since the lookup reports a temperature it has no
    // entry for.
    addCheck([this] { return isEmpty(Text1); }, QStringLiteral("You must enter a temperature."));
    addCheck([this] { return isEmpty(Text2); }, QStringLiteral("You must enter a mass for solutes."));
    addCheck([this] { return Num::notAboveZero(Text2->text()); }, positive);
    addCheck([this] { return isEmpty(Text3); }, QStringLiteral("You must enter the molecular weight of the solute."));
    addCheck([this] { return Num::notAboveZero(Text3->text()); }, positive);
    addCheck([this] { return isEmpty(Text4); }, QStringLiteral("You must enter the mass of the solvent."));
    addCheck([this] { return Num::notAboveZero(Text4->text()); }, positive);
    addCheck([this] { return isEmpty(Text5); }, QStringLiteral("You must enter the molecular weight of the solvent."));
    addCheck([this] { return Num::notAboveZero(Text5->text()); }, positive);
}

std::optional<CalculatorForm::Result> frmRaoults::calculate() {
    // Moles are mass over molecular weight, for the solute and then the solvent.
    const Num::Real ns = Num::div(number(Text2), number(Text3));
    const Num::Real nv = Num::div(number(Text4), number(Text5));
    // An empty optional means the table has no entry for that temperature. The user is told, and
    // returning nullopt gives no result.
    const std::optional<Num::Real> vp = WaterVapourLookup::pressure(number(Text1));
    if (!vp) {
        Msg::info(WaterVapourLookup::noEntryMessage(Text1->text()));
        return std::nullopt;
    }
    // Solvent mole fraction x = nv / (nv + ns). With 100 g water at 18, nv ≈ 5.556; with 5.844 g
    // NaCl at 29.22, ns = 0.2. So x ≈ 5.556 / 5.756 ≈ 0.965, and a vapour pressure of 3.17 kPa
    // gives about 3.06 kPa.
    const Num::Real sum = Num::checked(nv + ns);
    const Num::Real x = Num::div(nv, sum);
    const Num::Real p = Num::checked(*vp * x);
    // The solvent moles are formatted once because they appear twice in the work line.
    const QString solvent = Num::text(nv, Num::ShortDigits);
    return Result{p, Num::text(*vp) + QStringLiteral(" * ") + solvent + QStringLiteral(" / (") +
                         Num::text(ns, Num::ShortDigits) + QStringLiteral(" + ") + solvent + QStringLiteral(")")};
}

// A DbError is shown with its own description in the default style; every other fault goes to the
// base trap and its data-entry message.
void frmRaoults::trap(const RuntimeFault& fault) {
    // A table that cannot be read is no typing error: say what went wrong.
    if (dynamic_cast<const DbError*>(&fault)) say(fault.description(), {});
    else CalculatorForm::trap(fault);
}
