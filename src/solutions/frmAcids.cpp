/*
 * Sets up the acids window. It builds a CalculatorForm::Design describing the single input, four
 * options, answer boxes and help text, and hands it to the base constructor. The constructor then
 * adds input checks. calculate() turns the entry into pH or pOH with a base-10 logarithm, or into
 * a concentration with a power of ten.
 */
#include "frmAcids.h"

namespace {
// Called from the constructor's initializer list, before CalculatorForm is built, and returns the
// design by value.
CalculatorForm::Design acids(frmAcids& w) {
    using F = CalculatorForm::Format;
    using Option = CalculatorForm::Option;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Acids / Bases");
    s.layout.fontFamily = QStringLiteral("Times New Roman");
    s.layout.pointSize = 9.75;
    s.inputs = {CalculatorForm::Input{.name = BIND(w, Text1), .promptName = BIND(w, Label1),
                                      .keys = QStringLiteral(".E+-\b\r")}};
    s.frameCaption = QStringLiteral("Select one of the following options");
    s.frameToolTip = QStringLiteral("Select which option you want and press Ok.");
    s.frameName = BIND(w, Frame1);
    // Option order matters because the checks and calculate() split on it. The first two options
    // take a concentration; the last two take a pH or pOH, and their results are shown in
    // scientific format.
    s.options = {
        Option{.name = BIND(w, opt1), .caption = QStringLiteral("Calculate pH from H3O+  ion concentration"),
               .prompts = {QStringLiteral("Enter the H3O+ ion concentration in mol/L")},
               .result = QStringLiteral(" The pH is ")},
        Option{.name = BIND(w, opt2), .caption = QStringLiteral("Calculate pOH from OH-  ion concentration"),
               .toolTip = QStringLiteral("Make sure the concentration is that of OH- ions."),
               .prompts = {QStringLiteral("Enter the OH-  ion concentration in mol/L")},
               .result = QStringLiteral(" The pOH is "), .focusInput = true},
        Option{.name = BIND(w, opt3), .caption = QStringLiteral("Determine H3O+  ion concentration from pH"),
               .prompts = {QStringLiteral("Enter the pH")}, .result = QStringLiteral(" The H3O+  concentration is "),
               .focusInput = true, .format = F::Scientific},
        Option{.name = BIND(w, opt4), .caption = QStringLiteral("Determine OH-  ion concentration from pOH"),
               .toolTip = QStringLiteral("Make sure you enter pOH and not pH."),
               .prompts = {QStringLiteral("Enter the pOH")}, .result = QStringLiteral(" The OH-  concentration is "),
               .focusInput = true, .format = F::Scientific},
    };
    s.answer.box = BIND(w, Text2);
    s.answer.caption = BIND(w, Label2);
    s.answer.toolTip = QStringLiteral("This is your answer.");
    s.answer.workLine = BIND(w, Text3);
    s.leaving.parent = QStringLiteral("frmMain");
    s.messages.help = QStringLiteral(
        "A pH value is an indication of whether a substance is acidic or basic. If the value is below 7, it is "
        "considered to be an acid; a strong, concentrated acid can go below 0. 7 is neutral. Values greater than 7 "
        "are referred to as basic; a strong, concentrated base can go above 14. To determine the pH "
        "of a substance, you must have the concentration of hydronium ions (H3O+) or hydroxide ions (OH-). If you "
        "have the pH, you can determine the concentration of the hydronium ions and hydroxide ions.  The equations "
        "for pH is the -Log(Hydronium Ion Concentration).");
    return s;
}
}  // namespace

frmAcids::frmAcids() : CalculatorForm(acids(*this)) {
    // An empty box shows its message titled Acids, then clears the form through cmdClear_Click.
    addCheck([this] { return isEmpty(Text1); }, QStringLiteral("You must enter valid data."),
             Style{.title = QStringLiteral("Acids")}, [this] { cmdClear_Click(); });
    // A concentration from 0 to 14 M. A pH or pOH from that of 14 M, -log10(14),
    // to 14 + log10(14), so that pH + pOH = 14 holds at both ends.
    addCheck(
        [this] {
            const Num::Real v = number(Text1);
            return option() < 2 && (v < 0 || v > 14);
        },
        QStringLiteral("You must enter a number between 0 and 14."), InformationStyle);
    addCheck(
        [this] {
            const Num::Real v = number(Text1);
            // log(14) / log(10) is log10(14), about 1.146, which gives the -1.146 to 15.146 range
            // in the message.
            const Num::Real bound = Num::log(Num::Real(14)) / Num::log(Num::Real(10));
            return option() >= 2 && (v < -bound || v > 14 + bound);
        },
        QStringLiteral("You must enter a number between -1.146 and 15.146."), InformationStyle);
}

// Blanks the prompt and answer captions before the base load runs.
void frmAcids::Form_Load() {
    Label1->clear();
    Label2->clear();
    CalculatorForm::Form_Load();
}

std::optional<CalculatorForm::Result> frmAcids::calculate() {
    // The raw text is kept for the work line, so it shows the entry as typed rather than the
    // parsed number.
    const QString t = Text1->text();
    const Num::Real v = number(Text1);
    // opt1 and opt2 share one formula, -log10 taken as a ratio of logarithms: a concentration of
    // 0.001 gives 3, with the work line "-Log(0.001) / Log(10)". Otherwise the result is 10 ^ -v,
    // so a pH of 3 gives 0.001.
    if (opt1->isChecked() || opt2->isChecked())
        return Result{Num::checked(-Num::log(v) / Num::log(Num::Real(10))), QStringLiteral("-Log(") + t + QStringLiteral(") / Log(10)")};
    // Options 3 and 4: the concentration from pH or pOH.
    return Result{Num::pow(Num::Real(10), -v), QStringLiteral("10 ^ -(") + t + QStringLiteral(")")};
}
