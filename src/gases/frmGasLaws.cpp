/*
 * Builds the Gas Laws chooser: one button per gas-law calculator plus a cancel button. Each target
 * pairs a button name and caption with the window it opens. The thirteen targets are laid out in
 * two columns, and their keyboard order is set separately from their listing order.
 */
#include "frmGasLaws.h"

namespace {
ChooserForm::Design gasLaws(frmGasLaws& w) {
    using Target = ChooserForm::Target;
    ChooserForm::Design s;
    s.caption = QStringLiteral("Gas Laws");
    s.cancelName = NAMED(w, cmdCancel);
    // Tab order comes from tabIndex, not list position, so Molecular Weight, listed fourth, is
    // reached eighth. The targets marked column 1 form the second column.
    s.targets = {
        Target{.name = NAMED(w, cmdCharles), .caption = QStringLiteral("Charles's Law"),
               .window = QStringLiteral("frmCharlesLaw"), .tabIndex = 1},
        Target{.name = NAMED(w, cmdBoyles), .caption = QStringLiteral("Boyle's Law"),
               .window = QStringLiteral("frmBoyles"), .tabIndex = 2},
        Target{.name = NAMED(w, cmdIdeal), .caption = QStringLiteral("Ideal Gas Law"),
               .window = QStringLiteral("frmIdeal"), .tabIndex = 3},
        Target{.name = NAMED(w, cmdMolecular), .caption = QStringLiteral("Molecular Weight"),
               .window = QStringLiteral("frmMolecularWeight"), .tabIndex = 8},
        Target{.name = NAMED(w, cmdGasDensity), .caption = QStringLiteral("Gas Density"),
               .window = QStringLiteral("frmGasDensity"), .tabIndex = 4},
        Target{.name = NAMED(w, cmdDaltons), .caption = QStringLiteral("Dalton's Law"),
               .window = QStringLiteral("frmDalton"), .tabIndex = 5},
        Target{.name = NAMED(w, cmdCombined), .caption = QStringLiteral("Combined Gas Law"),
               .window = QStringLiteral("frmCombinedLaws"), .tabIndex = 6},
        Target{.name = NAMED(w, cmdMolarVolume), .caption = QStringLiteral("Molar Volume"),
               .window = QStringLiteral("frmMolarVolume"), .column = 1, .tabIndex = 7},
        Target{.name = NAMED(w, cmdMassGas), .caption = QStringLiteral("Mass-Gas Volume"),
               .window = QStringLiteral("frmMassVolume"), .column = 1, .tabIndex = 9},
        Target{.name = NAMED(w, cmdVolumeVolume), .caption = QStringLiteral("Volume - Volume"),
               .window = QStringLiteral("frmVolumeVolume"), .column = 1, .tabIndex = 10},
        Target{.name = NAMED(w, cmdGayLussac), .caption = QStringLiteral("Gay-Lussac's Law"),
               .window = QStringLiteral("frmGayLussac"), .column = 1, .tabIndex = 11},
        Target{.name = NAMED(w, cmdRaoults), .caption = QStringLiteral("Raoult's Law"),
               .window = QStringLiteral("frmRaoults"), .column = 1, .tabIndex = 12},
        Target{.name = NAMED(w, cmdGrahams), .caption = QStringLiteral("Graham's Law"),
               .window = QStringLiteral("frmGrahams"), .column = 1, .tabIndex = 13},
    };
    // Cancel takes tab index 0, ahead of every target. The targets' indexes run from 1 to 13, with
    // none repeated.
    s.cancelTabIndex = 0;
    // Names the Charles's Law button as the default button, the one Enter activates.
    s.defaultButton = QStringLiteral("cmdCharles");
    return s;
}
}  // namespace

frmGasLaws::frmGasLaws() : ChooserForm(gasLaws(*this)) {}
