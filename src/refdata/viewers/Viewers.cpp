/*
 * Defines each reference-table viewer as a TableViewerForm design: a caption, a table name, one
 * heading title per cell, the cells themselves, an optional parent window and an order.
 * TableViewerForm reads the whole table on load, formats each row into fixed-width columns under
 * Label1 and widens any number column its values need. Text cells use a zeros(n) picture matching
 * their width; number cells use Standard, Scientific, GeneralNumber or an explicit picture. A
 * viewer with a parent shows that window on Cancel; one without simply closes. A few constructors
 * add tooltips once the base has built the controls.
 */
#include "Viewers.h"

namespace {
using Order = TableViewerForm::Order;
using Picture::zeros;

// Local copies of Picture's shared pictures keep the designs below short.
const QString Standard = Picture::Standard;
const QString Scientific = Picture::Scientific;
const QString GeneralNumber = Picture::GeneralNumber;
}  // namespace

// Order::Text keeps the lines sorted by their whole text, ignoring case, with a case-sensitive
// compare breaking ties; Cancel shows frmMain.
frmConstants::frmConstants()
    : TableViewerForm(
          {.caption = QStringLiteral("Common Physical Constants"),
           .table = QStringLiteral("Constants"),
           .heading = {{.blanksBefore = 1, .text = QStringLiteral("Constant")},
                       {.blanksBefore = 69, .text = QStringLiteral("Value")}},
           .cells = {{.field = QStringLiteral("Constant"), .width = 25, .picture = zeros(25)},
                     {.field = QStringLiteral("value"), .width = 17, .picture = Scientific, .blanksBefore = 6}},
           .parent = QStringLiteral("frmMain"),
           .order = Order::Text, .headingName = NAMED(*this, Label1)}) {}

// No order is given, so rows stay in the order the table returns them; with no parent, Cancel only
// closes this window.
frmSpecificHeats::frmSpecificHeats()
    : TableViewerForm(
          {.caption = QStringLiteral("Specific Heat Values"),
           .table = QStringLiteral("SpecificHeats"),
           .heading = {{.blanksBefore = 1, .text = QStringLiteral("Substance")},
                       {.blanksBefore = 31, .text = QStringLiteral("J/g*C")}},
           .cells = {{.field = QStringLiteral("Substance"), .width = 15, .picture = zeros(15)},
                     {.field = QStringLiteral("SpecificHeat"), .width = 7, .picture = Standard, .blanksBefore = 4}}, .headingName = NAMED(*this, Label1)}) {}

// Ksp uses the Scientific picture in a 12-wide cell, 3 blanks after the 10-wide substance; stored
// order and no parent, so Cancel only closes.
frmSolConstants::frmSolConstants()
    : TableViewerForm(
          {.caption = QStringLiteral("Solubility Constants"),
           .table = QStringLiteral("SolubilityConstants"),
           .heading = {{.blanksBefore = 1, .text = QStringLiteral("Substance")},
                       {.blanksBefore = 19, .text = QStringLiteral("Ksp")}},
           .cells = {{.field = QStringLiteral("Substance"), .width = 10, .picture = zeros(10)},
                     {.field = QStringLiteral("Ksp"), .width = 12, .picture = Scientific, .blanksBefore = 3}}, .headingName = NAMED(*this, Label1)}) {}

// Stored order and no parent; the energy cell starts 8 blanks after the 10-wide substance column.
frmIonization::frmIonization()
    : TableViewerForm(
          {.caption = QStringLiteral("First Ionization Energy"),
           .table = QStringLiteral("IonizationEnergy"),
           .heading = {{.blanksBefore = 1, .text = QStringLiteral("Substance")},
                       {.blanksBefore = 33, .text = QStringLiteral("Energy (kJ/mol)")}},
           .cells = {{.field = QStringLiteral("Substance"), .width = 10, .picture = zeros(10)},
                     {.field = QStringLiteral("FIE"), .width = 12, .picture = Standard, .blanksBefore = 8}}, .headingName = NAMED(*this, Label1)}) {}

// Four cells, each with its own heading title; the first title has no leading blanks, so the
// heading starts flush with the list's text.
frmThermodynamics::frmThermodynamics()
    : TableViewerForm(
          {.caption = QStringLiteral("Thermodynamic Data"),
           .table = QStringLiteral("ThermodynamicData"),
           .heading = {{.blanksBefore = 0, .text = QStringLiteral("Substance")},
                       {.blanksBefore = 31, .text = QStringLiteral("Hf")},
                       {.blanksBefore = 30, .text = QStringLiteral("Gf")},
                       {.blanksBefore = 33, .text = QStringLiteral("S")}},
           .cells = {{.field = QStringLiteral("Substance"), .width = 12, .picture = zeros(12)},
                     {.field = QStringLiteral("Hf"), .width = 12, .picture = Standard, .blanksBefore = 3},
                     {.field = QStringLiteral("Gf"), .width = 12, .picture = Standard, .blanksBefore = 2},
                     {.field = QStringLiteral("S"), .width = 12, .picture = Standard, .blanksBefore = 2}}, .headingName = NAMED(*this, Label1)}) {}

// Listed in the numeric order of the temperature (100 after 99).
frmVaporPressure::frmVaporPressure()
    : TableViewerForm(
          {.caption = QStringLiteral("Vapor Pressure of Water"),
           .table = QStringLiteral("VaporPressure"),
           .heading = {{.blanksBefore = 0, .text = QStringLiteral("Temperature (C)")},
                       {.blanksBefore = 9, .text = QStringLiteral("Pressure kPa")}},
           .cells = {{.field = QStringLiteral("Temperature"), .width = 3, .picture = GeneralNumber},
                     {.field = QStringLiteral("Pressure"), .width = 6, .picture = Standard, .blanksBefore = 11}},
           .order = Order::Number,
           .orderField = QStringLiteral("Temperature"), .headingName = NAMED(*this, Label1)}) {}

// zeroPotential makes fill treat a row whose Volts reads as exactly 0 specially: it writes the
// half-reaction fitted to 45 characters followed by "   0.000", and stops that value from widening
// the Volts column. Every other value goes through "##.####". The heading row is bound under the
// name Label2 but is still held in Label1. With no parent, Cancel only closes this window.
frmStandard::frmStandard()
    : TableViewerForm({.caption = QStringLiteral("Standard Reduction Potentials"),
                       .table = QStringLiteral("StandardReductions"),
                       .heading = {{.blanksBefore = 2, .text = QStringLiteral("Half-Reactions")},
                                   {.blanksBefore = 109, .text = QStringLiteral("Volts")}},
                       .cells = {{.field = QStringLiteral("HalfReaction"), .width = 45, .picture = zeros(45)},
                                 {.field = QStringLiteral("Volts"),
                                  .width = 7,
                                  .picture = QStringLiteral("##.####"),
                                  .blanksBefore = 4}},
                       .zeroPotential = true,
                       .headingName = BIND(*this, Label2)}) {}

// Three cells in stored order; Cancel shows frmMain.
frmEnthalpies::frmEnthalpies()
    : TableViewerForm(
          {.caption = QStringLiteral("Enthalpies"),
           .table = QStringLiteral("Enthalpies"),
           .heading = {{.blanksBefore = 2, .text = QStringLiteral("Element")},
                       {.blanksBefore = 10, .text = QStringLiteral("Heat of Fusion (kJ/mol)")},
                       {.blanksBefore = 5, .text = QStringLiteral("Heat of Vaporization (kJ/mol)")}},
           .cells = {{.field = QStringLiteral("Element"), .width = 12, .picture = zeros(12)},
                     {.field = QStringLiteral("EofFusion"), .width = 12, .picture = Standard, .blanksBefore = 4},
                     {.field = QStringLiteral("EofVaporization"), .width = 12, .picture = Standard, .blanksBefore = 7}},
           .parent = QStringLiteral("frmMain"), .headingName = NAMED(*this, Label1)}) {}

// Two cells in stored order; Cancel shows frmMain.
frmelectronegativities::frmelectronegativities()
    : TableViewerForm(
          {.caption = QStringLiteral("Electronegativities"),
           .table = QStringLiteral("Electronegativities"),
           .heading = {{.blanksBefore = 1, .text = QStringLiteral("Element")},
                       {.blanksBefore = 15, .text = QStringLiteral("Electronegativity")}},
           .cells =
               {{.field = QStringLiteral("Element"), .width = 12, .picture = zeros(12)},
                {.field = QStringLiteral("Electronegativity"), .width = 12, .picture = Standard, .blanksBefore = 6}},
           .parent = QStringLiteral("frmMain"), .headingName = NAMED(*this, Label1)}) {}

// The first column reads the Substance field under the title "Element"; Cancel shows
// frmAtomicData.
frmRadii::frmRadii()
    : TableViewerForm(
          {.caption = QStringLiteral("Atomic Radii"),
           .table = QStringLiteral("AtomicRadii"),
           .heading = {{.blanksBefore = 1, .text = QStringLiteral("Element")},
                       {.blanksBefore = 27, .text = QStringLiteral("Radius (pm)")}},
           .cells = {{.field = QStringLiteral("Substance"), .width = 13, .picture = zeros(13)},
                     {.field = QStringLiteral("AtomicRadii"), .width = 5, .picture = Standard, .blanksBefore = 2}},
           .parent = QStringLiteral("frmAtomicData"), .headingName = NAMED(*this, Label1)}) {}

// Energy and Length are given a width of only 3; fill widens a number column to its widest
// formatted value, so a four-digit energy still shows whole. Cancel shows frmAtomicData.
frmBonds::frmBonds()
    : TableViewerForm(
          {.caption = QStringLiteral("Bond Length and Energy"),
           .table = QStringLiteral("Bonds"),
           .heading = {{.blanksBefore = 2, .text = QStringLiteral("Bond")},
                       {.blanksBefore = 17, .text = QStringLiteral("KJ/Mole")},
                       {.blanksBefore = 13, .text = QStringLiteral("Length(pm)")}},
           .cells = {{.field = QStringLiteral("Bond"), .width = 7, .picture = zeros(7)},
                     {.field = QStringLiteral("Energy"), .width = 3, .picture = Standard, .blanksBefore = 4},
                     {.field = QStringLiteral("Length"), .width = 3, .picture = Standard, .blanksBefore = 8}},
           .parent = QStringLiteral("frmAtomicData"), .headingName = NAMED(*this, Label1)}) {
    // The tooltips are set here because cmdCancel and List1 exist only once the TableViewerForm
    // constructor has run.
    cmdCancel->setToolTip(QStringLiteral("Close the screen and return to the Atomic Data screen."));
    List1->setToolTip(QStringLiteral("Find the energy and bond length for the type of bond you chose."));
}

// Reads the GasDensity table behind the caption "Extra Data"; Cancel shows frmMiscellaneous.
frmExtraData::frmExtraData()
    : TableViewerForm(
          {.caption = QStringLiteral("Extra Data"),
           .table = QStringLiteral("GasDensity"),
           .heading = {{.blanksBefore = 0, .text = QStringLiteral("Gas")},
                       {.blanksBefore = 52, .text = QStringLiteral("Density")}},
           .cells = {{.field = QStringLiteral("Gas"), .width = 20, .picture = zeros(20)},
                     {.field = QStringLiteral("Density"), .width = 7, .picture = Standard, .blanksBefore = 2}},
           .parent = QStringLiteral("frmMiscellaneous"), .headingName = NAMED(*this, Label1)}) {}

// Unlike the vapour-pressure viewer, no numeric order is set, so temperatures appear in stored
// order; density uses the five-decimal "#.#####" picture. Cancel shows frmMiscellaneous.
frmExtra2::frmExtra2()
    : TableViewerForm({.caption = QStringLiteral("Water Density"),
                       .table = QStringLiteral("WaterDensity"),
                       .heading = {{.blanksBefore = 0, .text = QStringLiteral("Temperature")},
                                   {.blanksBefore = 20, .text = QStringLiteral("Density")}},
                       .cells = {{.field = QStringLiteral("Temperature"), .width = 5, .picture = GeneralNumber},
                                 {.field = QStringLiteral("Density"),
                                  .width = 8,
                                  .picture = QStringLiteral("#.#####"),
                                  .blanksBefore = 9}},
                       .parent = QStringLiteral("frmMiscellaneous"), .headingName = NAMED(*this, Label1)}) {}

// Cancel shows frmAtomicData; the tooltips below are added once the base has built the controls.
frmAffinities::frmAffinities()
    : TableViewerForm(
          {.caption = QStringLiteral("Electron Affinities"),
           .table = QStringLiteral("Affinities"),
           .heading = {{.blanksBefore = 1, .text = QStringLiteral("Element")},
                       {.blanksBefore = 25, .text = QStringLiteral("KiloJoules/Mole")}},
           .cells = {{.field = QStringLiteral("Element"), .width = 12, .picture = zeros(5)},
                     {.field = QStringLiteral("Affinity"), .width = 6, .picture = Standard, .blanksBefore = 5}},
           .parent = QStringLiteral("frmAtomicData"), .headingName = NAMED(*this, Label1)}) {
    // Set after construction, like frmBonds, because the base creates these controls.
    cmdCancel->setToolTip(QStringLiteral("Close screen and return to the Atomic Data screen."));
    List1->setToolTip(QStringLiteral("Look up the affinity for the element you chose."));
}

// All three cells are numbers formatted with Standard, so there is no text column; stored order,
// and Cancel shows frmAtomicData.
frmCharacter::frmCharacter()
    : TableViewerForm(
          {.caption = QStringLiteral("Bond Character"),
           .table = QStringLiteral("Character"),
           .heading = {{.blanksBefore = 0, .text = QStringLiteral("Difference")},
                       {.blanksBefore = 15, .text = QStringLiteral("%Ionic")},
                       {.blanksBefore = 14, .text = QStringLiteral("% Covalent")}},
           .cells = {{.field = QStringLiteral("Difference"), .width = 4, .picture = Standard},
                     {.field = QStringLiteral("Ionic"), .width = 4, .picture = Standard, .blanksBefore = 7},
                     {.field = QStringLiteral("Covalent"), .width = 4, .picture = Standard, .blanksBefore = 7}},
           .parent = QStringLiteral("frmAtomicData"), .headingName = NAMED(*this, Label1)}) {
    cmdCancel->setToolTip(QStringLiteral("Close screen and return to the Atomic Data screen."));
    List1->setToolTip(
        QStringLiteral("Shows the difference in electronegativities and the precent of each type of bond."));
}

// Order::Text sorts the lines by their full formatted text, so elements are listed alphabetically
// ignoring case; Cancel shows frmAtomicData.
frmHalfLives::frmHalfLives()
    : TableViewerForm(
          {.caption = QStringLiteral("Half Lives"),
           .table = QStringLiteral("HalfLives"),
           .heading = {{.blanksBefore = 2, .text = QStringLiteral("Element")},
                       {.blanksBefore = 26, .text = QStringLiteral("Half Life")},
                       {.blanksBefore = 28, .text = QStringLiteral("Decay Mode")}},
           .cells = {{.field = QStringLiteral("Substance"), .width = 10, .picture = zeros(10)},
                     {.field = QStringLiteral("HalfLife"), .width = 12, .picture = Standard, .blanksBefore = 2},
                     {.field = QStringLiteral("DecayMode"), .width = 12, .picture = Standard, .blanksBefore = 4}},
           .parent = QStringLiteral("frmAtomicData"),
           .order = Order::Text, .headingName = NAMED(*this, Label1)}) {}
