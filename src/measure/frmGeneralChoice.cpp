/*
 * Describes the General Problems chooser as a ChooserForm design: eight buttons, each naming the
 * window it opens, plus the cancel button, the font and the default button.
 */
#include "frmGeneralChoice.h"

namespace {
ChooserForm::Design generalChoice(frmGeneralChoice& w) {
    using Target = ChooserForm::Target;
    ChooserForm::Design s;
    s.caption = QStringLiteral("General Problems");
    s.cancelName = NAMED(w, cmdCancel);
    s.fontFamily = QStringLiteral("Times New Roman");
    s.pointSize = 9.75;
    // Unlike the other choosers, this one keeps a sizable border.
    s.fixedBorder = false;
    // Two columns (0 at the left, 1 at the right), the tab order across them row
    // by row; each target hides the chooser.
    s.targets = {
        Target{.name = NAMED(w, cmdSigfigs), .caption = QStringLiteral("Significant Figures"),
               .window = QStringLiteral("frmSigfig")},
        Target{.name = NAMED(w, cmdTemperatures), .caption = QStringLiteral("Temperature Conversions"),
               .window = QStringLiteral("frmTemperatures"), .tabIndex = 2},
        Target{.name = NAMED(w, cmdMetrics), .caption = QStringLiteral("Metric Conversions"),
               .window = QStringLiteral("frmMetrics"), .tabIndex = 4},
        Target{.name = NAMED(w, cmdEnglish), .caption = QStringLiteral("English - Metrics"),
               .window = QStringLiteral("frmEnglish"), .tabIndex = 6},
        Target{.name = NAMED(w, cmdTime), .caption = QStringLiteral("Time Conversions"),
               .window = QStringLiteral("frmTime"), .column = 1, .tabIndex = 1},
        Target{.name = NAMED(w, cmdDensity), .caption = QStringLiteral("Density"),
               .window = QStringLiteral("frmDensity"), .column = 1, .tabIndex = 3},
        Target{.name = NAMED(w, cmdVolume), .caption = QStringLiteral("Volumes"),
               .window = QStringLiteral("frmVolume"), .column = 1, .tabIndex = 5},
        Target{.name = NAMED(w, cmdMass), .caption = QStringLiteral("Mass And Weight"),
               .window = QStringLiteral("frmMassToWeight"), .column = 1, .tabIndex = 7},
    };
    // The left column takes the even tab indexes and the right column 1, 3, 5 and 7. Tabbing
    // therefore runs Significant Figures, Time Conversions, Temperature Conversions, Density and
    // so on, alternating columns. Cancel comes last, at 8, after Mass And Weight at 7.
    s.cancelTabIndex = 8;
    s.defaultButton = QStringLiteral("cmdSigfigs");
    return s;
}
}  // namespace

frmGeneralChoice::frmGeneralChoice() : ChooserForm(generalChoice(*this)) {}
