/*
 * Builds the Solutions chooser, with one button per calculator that opens the window named in its
 * Target. The first four targets sit in the default column and the rest in column 1. Tab indexes
 * run through the buttons, with Cancel placed between Ionization Constant and Mole Fraction.
 * Molarity is the default button.
 */
#include "frmSolutions.h"

namespace {
ChooserForm::Design solutions(frmSolutions& w) {
    using Target = ChooserForm::Target;
    ChooserForm::Design s;
    s.caption = QStringLiteral("Solutions");
    s.cancelName = NAMED(w, cmdCancel);
    s.fontFamily = QStringLiteral("Times New Roman");
    s.pointSize = 9.75;
    // Only the freezing-point target sets leave. frmMolarity's own design hides and then unloads
    // frmSolutions in its onLoad steps.
    s.targets = {
        Target{.name = NAMED(w, cmdMolarity), .caption = QStringLiteral("Molarity / Molality"),
               .window = QStringLiteral("frmMolarity"), .tabIndex = 1},
        Target{.name = NAMED(w, cmdHenrys), .caption = QStringLiteral("Henry's Law"),
               .window = QStringLiteral("frmHenrys"), .tabIndex = 2},
        // The freezing-point calculator hides the chooser from its own load.
        Target{.name = NAMED(w, cmdFp), .caption = QStringLiteral("FP / BP Changes"),
               .window = QStringLiteral("frmFreezing"), .tabIndex = 3, .leave = ChooserForm::Leave::Stay},
        Target{.name = NAMED(w, cmdSolubility), .caption = QStringLiteral("Solubility Constant"),
               .window = QStringLiteral("frmSolubilityConstants"), .tabIndex = 4},
        Target{.name = NAMED(w, cmdEquilibrium), .caption = QStringLiteral("Equilibrium Constant"),
               .window = QStringLiteral("frmEquilibriumConstant"), .column = 1, .tabIndex = 5},
        Target{.name = NAMED(w, cmdTitration), .caption = QStringLiteral("Titration"),
               .window = QStringLiteral("frmTitration"), .column = 1, .tabIndex = 6},
        Target{.name = NAMED(w, cmdIonization), .caption = QStringLiteral("Ionization Constant"),
               .window = QStringLiteral("frmionizationConstant"), .column = 1, .tabIndex = 7},
        Target{.name = NAMED(w, cmdMoleFraction), .caption = QStringLiteral("Mole Fraction / Percent"),
               .window = QStringLiteral("frmMoleFraction"), .column = 1, .tabIndex = 9},
    };
    // Cancel takes tab index 8, so focus passes from Ionization Constant (7) to Cancel and then to
    // Mole Fraction (9).
    s.cancelTabIndex = 8;
    s.defaultButton = QStringLiteral("cmdMolarity");
    return s;
}
}  // namespace

frmSolutions::frmSolutions() : ChooserForm(solutions(*this)) {}
