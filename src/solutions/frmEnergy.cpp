/*
 * Builds the energy chooser window from a design handed to the ChooserForm base. The window has
 * five buttons, each opening one calculator window by its name, and a cancel button that shows the
 * main window. ChooserForm does the work; this file only supplies captions, target windows, tab
 * stops and the default button.
 */
#include "frmEnergy.h"

namespace {
ChooserForm::Design energy(frmEnergy& w) {
    using Target = ChooserForm::Target;
    ChooserForm::Design s;
    s.caption = QStringLiteral("Energy Calculations");
    s.cancelName = NAMED(w, cmdCancel);
    // Only the change-of-state target sets Leave::Unload; the other four keep ChooserForm's
    // default way of leaving.
    s.targets = {
        Target{.name = NAMED(w, cmdExchange), .caption = QStringLiteral("Energy Exchange / Transfer"),
               .window = QStringLiteral("frmEnergyChange"), .tabIndex = 0},
        Target{.name = NAMED(w, cmdThermodynamics), .caption = QStringLiteral("Thermodynamics"),
               .window = QStringLiteral("frmThermoData"), .tabIndex = 1},
        Target{.name = NAMED(w, cmdFaradays), .caption = QStringLiteral("Faraday's Law"),
               .window = QStringLiteral("frmFaradays"), .tabIndex = 2},
        Target{.name = NAMED(w, cmdChangeOfState), .caption = QStringLiteral("Energy And Change Of State"),
               .window = QStringLiteral("frmChangeOfState"), .tabIndex = 3, .leave = ChooserForm::Leave::Unload},
        Target{.name = NAMED(w, cmdHalfLife), .caption = QStringLiteral("Half Life Calculations"),
               .window = QStringLiteral("frmHalfLife"), .tabIndex = 4},
    };
    // The targets take tab stops 0 to 4, so cancel comes last at 5.
    s.cancelTabIndex = 5;
    s.defaultButton = QStringLiteral("cmdExchange");
    s.cancelShows = QStringLiteral("frmMain");
    return s;
}
}  // namespace

frmEnergy::frmEnergy() : ChooserForm(energy(*this)) {}
