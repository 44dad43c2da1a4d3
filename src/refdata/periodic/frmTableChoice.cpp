/*
 * Describes the chooser of periodic table versions as a ChooserForm::Design and hands it to the
 * base constructor. Each of the seven targets binds one of this form's buttons to a caption and
 * the name of the window it opens. Every target uses Leave::Stay, and Cancel shows frmMain.
 */
#include "frmTableChoice.h"

namespace {
// Called from the member initializer, so w is the form still being built; the design only names
// its controls through BIND and NAMED.
ChooserForm::Design tableChoice(frmTableChoice& w) {
    using L = ChooserForm::Leave;
    using Target = ChooserForm::Target;
    ChooserForm::Design d;
    d.caption = QStringLiteral("Versions of Periodic Table");
    d.cancelName = NAMED(w, cmdCancel);
    // Tab indexes 0 to 6 follow the listed order, top button first.
    d.targets = {
        Target{.name = BIND(w, cmdRegular), .caption = QStringLiteral("Regular Periodic Table"),
               .window = QStringLiteral("frmPeriodic"), .tabIndex = 0, .leave = L::Stay},
        Target{.name = BIND(w, cmdAtomicRadii), .caption = QStringLiteral("Atomic Radii Table"),
               .window = QStringLiteral("frmPTable2"), .tabIndex = 1, .leave = L::Stay},
        Target{.name = BIND(w, cmdElectronegativity), .caption = QStringLiteral("Electronegativity Table"),
               .window = QStringLiteral("frmPTable3"), .tabIndex = 2, .leave = L::Stay},
        Target{.name = BIND(w, cmdAffinity), .caption = QStringLiteral("Affinity Table"),
               .window = QStringLiteral("frmPTable4"), .tabIndex = 3, .leave = L::Stay},
        Target{.name = BIND(w, cmdIonization), .caption = QStringLiteral("Ionization Table"),
               .window = QStringLiteral("frmPTable5"), .tabIndex = 4, .leave = L::Stay},
        Target{.name = BIND(w, cmdDensity), .caption = QStringLiteral("Density Table"),
               .window = QStringLiteral("frmPTable6"), .tabIndex = 5, .leave = L::Stay},
        Target{.name = BIND(w, cmdBoing), .caption = QStringLiteral("Boiling Point Table"),
               .window = QStringLiteral("frmPTable7"), .tabIndex = 6, .leave = L::Stay},
    };
    // Cancel comes after the seven targets in tab order, which use 0 to 6.
    d.cancelTabIndex = 7;
    // Names cmdRegular, the first target, as the button Enter presses.
    d.defaultButton = QStringLiteral("cmdRegular");
    d.cancelShows = QStringLiteral("frmMain");
    d.buttonWidth = 200;
    return d;
}
}  // namespace

// The window flags are set once the base has been built from the design, giving a title bar and a
// close button only.
frmTableChoice::frmTableChoice() : ChooserForm(tableChoice(*this)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}
