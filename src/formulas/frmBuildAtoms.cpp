/*
 * The atom builder window keeps one Atom value in m_atom, and every button that changes it calls
 * an Atom method and redraws only when that call reports a change. showAtom is the single path
 * from m_atom to the screen: it fills the count boxes, the mass number and the charge, and redraws
 * the picture whole. The element name is not part of that path and is looked up in the reference
 * database only when the proton count changes. On load and after Clear, Add Proton is the only
 * enabled building button; the first proton enables the others, and removing the last proton
 * disables them again.
 */
#include "frmBuildAtoms.h"
#include "platform/AnswerLook.h"

#include "PictureBox.h"
#include "platform/MessageBox.h"
#include "platform/PrintService.h"
#include "refdata/ReferenceDatabase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Red, blue and yellow fill protons, neutrons and electrons, and the same colours tint their count
// labels. Black is the background and the particle outline, and white is used only in the ring
// drawing.
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);
const QColor White(255, 255, 255);

// These are passed as the second argument of setDrawing: Solid for the particles and Transparent
// for the rings.
constexpr int Solid = 0;
constexpr int Transparent = 1;

const QString NoLevel = QStringLiteral("You must have an energy level before you can add electrons.");
const QString TooMany = QStringLiteral("You cannot have more than 109  protons or electrons.");
const QString LevelHoldsElectrons = QStringLiteral("You must remove all electrons before removing an energy level.");
const QString HelpText = QStringLiteral(
    "Building an atom is a simple exercise in putting together the various parts of an atom. You assemble "
    "protons, neutrons, energy levels and electrons to make the atom you want. As you build your "
    "atom, the various numbers of each subatomic particle are shown along with the name of the "
    "element, its weight and the charge. ");

// Design units: twips, 15 to a pixel.
int px(int twips) { return (twips * 2 + 15) / 30; }

// Turns a qsizetype count into text for the display boxes.
QString number(qsizetype n) { return QString::number(n); }
}  // namespace

// Builds the controls and layouts only; the empty atom, its picture and the enabled buttons are
// set in Form_Load.
frmBuildAtoms::frmBuildAtoms() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Build an atom"));

    // Makes a named button with a minimum width of 1800 twips, which is (3600 + 15) / 30 = 120 px,
    // and connects its click to the handler. tabOrder finds the buttons by these names.
    auto button = [this](const char* name, const QString& caption, void (frmBuildAtoms::*handler)()) {
        QPushButton* b = makeButton(QLatin1String(name), caption);
        b->setMinimumWidth(px(1800));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    cmdProton = button("cmdProton", QStringLiteral("Add Proton"), &frmBuildAtoms::cmdProton_Click);
    cmdNeutrons = button("cmdNeutrons", QStringLiteral("Add Neutron"), &frmBuildAtoms::cmdNeutrons_Click);
    cmdElectrons = button("cmdElectrons", QStringLiteral("Add Electron"), &frmBuildAtoms::cmdElectrons_Click);
    cmdEnergyLevel = button("cmdEnergyLevel", QStringLiteral("Add Energy Level"), &frmBuildAtoms::cmdEnergyLevel_Click);
    cmdRemoveProton = button("cmdRemoveProton", QStringLiteral("Remove Proton"), &frmBuildAtoms::cmdRemoveProton_Click);
    cmdRemoveNeutron =
        button("cmdRemoveNeutron", QStringLiteral("Remove Neutron"), &frmBuildAtoms::cmdRemoveNeutron_Click);
    cmdRemoveElectron =
        button("cmdRemoveElectron", QStringLiteral("Remove Electron"), &frmBuildAtoms::cmdRemoveElectron_Click);
    cmdRemoveEnergyLevel = button("cmdRemoveEnergyLevel", QStringLiteral("Remove Energy Level"),
                                  &frmBuildAtoms::cmdRemoveEnergyLevel_Click);
    cmdClose = button("cmdClose", QStringLiteral("Close"), &frmBuildAtoms::cmdClose_Click);
    cmdPrint = button("cmdPrint", QStringLiteral("Print"), &frmBuildAtoms::cmdPrint_Click);
    cmdClear = button("cmdClear", QStringLiteral("Clear"), &frmBuildAtoms::cmdClear_Click);
    cmdTutorial = button("cmdTutorial", QStringLiteral("Help"), &frmBuildAtoms::cmdTutorial_Click);
    // The four bottom buttons get a smaller minimum of 1200 twips, (2400 + 15) / 30 = 80 px,
    // replacing the width the lambda set.
    for (QPushButton* b : {cmdClose, cmdPrint, cmdClear, cmdTutorial}) b->setMinimumWidth(px(1200));

    // The picture is 3660 by 3390 twips, which comes to 244 by 226 px.
    Picture1 = new PictureBox(QSize(px(3660), px(3390)), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(Black);
    Picture1->setAccessibleName(QStringLiteral("Drawing of the atom"));

    // The counts: display-only boxes, each named by the label to its left.
    auto* counts = new QGridLayout;
    counts->setVerticalSpacing(px(75));
    // n is both the grid row (n - 1) and the number in the Label and Text object names. An invalid
    // QColor, as passed for the rows without a particle colour, leaves the label palette
    // unchanged. Row 1 gets 1365 twips (91 px) and the other rows 1005 twips (67 px).
    auto row = [this, counts](int n, const QString& caption, const QColor& colour, QLabel*& label, QLineEdit*& box) {
        label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (colour.isValid()) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, colour);
            label->setPalette(p);
        }
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(n));
        box->setEnabled(false);
        AnswerLook::legible(box);  // display-only, yet legible
        box->setAccessibleName(caption);
        box->setFixedWidth(px(n == 1 ? 1365 : 1005));
        label->setBuddy(box);
        counts->addWidget(label, n - 1, 0);
        counts->addWidget(box, n - 1, 1, Qt::AlignLeft);
    };
    row(1, QStringLiteral("The atom is"), QColor(), Label1, Text1);
    row(2, QStringLiteral("Protons"), Red, Label2, Text2);
    row(3, QStringLiteral("Neutrons"), Blue, Label3, Text3);
    row(4, QStringLiteral("Electrons"), Yellow, Label4, Text4);
    row(5, QStringLiteral("Weight"), QColor(), Label5, Text5);
    row(6, QStringLiteral("Energy Levels"), QColor(), Label6, Text6);
    row(7, QStringLiteral("Charge"), QColor(), Label7, Text7);
    // Room for the longest element name.
    Text1->setFixedWidth(std::max(px(1365), Text1->fontMetrics().horizontalAdvance(QStringLiteral("Rutherfordium")) + 12));

    // Each particle has its own column, so its add button (row 0) sits directly above its remove
    // button (row 1).
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(px(90));
    QPushButton* const adds[] = {cmdProton, cmdNeutrons, cmdElectrons, cmdEnergyLevel};
    QPushButton* const removes[] = {cmdRemoveProton, cmdRemoveNeutron, cmdRemoveElectron, cmdRemoveEnergyLevel};
    for (int c = 0; c < 4; ++c) {
        top->addWidget(adds[c], 0, c);
        top->addWidget(removes[c], 1, c);
    }

    auto* middle = new QHBoxLayout;
    // px(675) is 45, so the picture starts 36 px in from the left.
    middle->addSpacing(px(675) - 9);
    middle->addWidget(Picture1, 0, Qt::AlignTop);
    middle->addStretch(1);
    middle->addLayout(counts);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    for (QPushButton* b : {cmdClose, cmdPrint, cmdClear, cmdTutorial}) bottom->addWidget(b);
    bottom->addStretch(1);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addSpacing(px(120));
    v->addLayout(middle);
    v->addSpacing(px(120));
    v->addLayout(bottom);

    setCancelButton(cmdClose);
    // Tab order is given by object name, so renaming a button in the lambda calls above also means
    // changing this list.
    orderTabs({QStringLiteral("cmdProton"), QStringLiteral("cmdNeutrons"), QStringLiteral("cmdElectrons"),
               QStringLiteral("cmdEnergyLevel"), QStringLiteral("cmdRemoveProton"), QStringLiteral("cmdRemoveNeutron"),
               QStringLiteral("cmdRemoveElectron"), QStringLiteral("cmdRemoveEnergyLevel"), QStringLiteral("cmdClose"),
               QStringLiteral("cmdPrint"), QStringLiteral("cmdClear"), QStringLiteral("cmdTutorial")});

}

void frmBuildAtoms::Form_Load() {
    // The scale must be set before emptyAtom, because emptyAtom draws the first picture through
    // showAtom.
    Picture1->Scale(-1, 1, 1, -1);
    emptyAtom();
    cmdProton->setEnabled(true);
    // Print and Clear stay off until there is a proton to show.
    enableBuilding(false);
    cmdPrint->setEnabled(false);
    cmdClear->setEnabled(false);
    setFixedBorder();
    cmdProton->setFocus();
}

void frmBuildAtoms::emptyAtom() {
    // Text1 is cleared here because showAtom never writes the element name.
    m_atom = Atom();
    Text1->clear();
    showAtom();
}

// Covers the seven add and remove buttons other than Add Proton. Add Proton is never disabled, and
// the four bottom buttons are handled separately.
void frmBuildAtoms::enableBuilding(bool on) {
    for (QPushButton* b : {cmdNeutrons, cmdElectrons, cmdEnergyLevel, cmdRemoveProton, cmdRemoveNeutron,
                           cmdRemoveElectron, cmdRemoveEnergyLevel})
        b->setEnabled(on);
}

// Leaves Text1 alone: the name depends only on the proton count, so UpDateElement is called only
// from the proton handlers.
void frmBuildAtoms::showAtom() {
    Text2->setText(number(m_atom.protons.size()));
    Text3->setText(number(m_atom.neutrons.size()));
    Text4->setText(number(m_atom.electrons.size()));
    Text6->setText(number(m_atom.rings.size()));
    UpdateWeight();
    UpdateCharge();
    drawAtom();
}

// Rings first, then the nucleus (the neutrons over the protons), then the
// electrons over the rings they sit on; particles outlined in black. A
// particle covered by a later one on the same place leaves no pixel, so of
// each kind only the last round of places is drawn.
void frmBuildAtoms::drawAtom() {
    // Cls wipes the picture, so everything is redrawn from m_atom each time rather than added to.
    Picture1->Cls();
    Picture1->setDrawing(Black, Transparent, White);
    for (const Atom::Disc& d : m_atom.rings) Picture1->Circle(d.x, d.y, d.radius);
    // Kind holds a reference to each list, and the initializer list below keeps those lists alive
    // for the whole loop.
    struct Kind {
        const QList<Atom::Disc>& discs;
        qsizetype places;
        QColor colour;
    };
    // Electrons use their own size as the place count, so every electron is drawn.
    for (const Kind& kind : {Kind{.discs = m_atom.protons, .places = Atom::ProtonPlaces, .colour = Red},
                             Kind{.discs = m_atom.neutrons, .places = Atom::NeutronPlaces, .colour = Blue},
                             Kind{.discs = m_atom.electrons, .places = m_atom.electrons.size(), .colour = Yellow}}) {
        Picture1->setDrawing(kind.colour, Solid, Black);
        // The loop starts at size minus places and never below 0. For example, 5 discs with 3
        // places draw discs 2 to 4, while 2 discs draw discs 0 and 1.
        for (qsizetype n = std::max<qsizetype>(0, kind.discs.size() - kind.places); n < kind.discs.size(); ++n)
            Picture1->Circle(kind.discs[n].x, kind.discs[n].y, kind.discs[n].radius);
    }
}

// Only Add Proton stays enabled among the building buttons, as it does on load.
void frmBuildAtoms::cmdClear_Click() {
    emptyAtom();
    cmdProton->setEnabled(true);
    enableBuilding(false);
}

void frmBuildAtoms::cmdProton_Click() {
    // The remove button is enabled even if the add fails.
    cmdRemoveProton->setEnabled(true);
    // A failed add leaves everything shown as it was.
    if (!m_atom.addProton()) return;
    showAtom();
    enableBuilding(true);
    cmdPrint->setEnabled(true);
    cmdClear->setEnabled(true);
    // Runs after showAtom, so the count boxes are current even if the lookup fails.
    UpDateElement();
}

void frmBuildAtoms::cmdNeutrons_Click() {
    cmdRemoveNeutron->setEnabled(true);
    // The nucleus keeps at most 200 neutrons; a further click does nothing.
    if (m_atom.addNeutron()) showAtom();
}

void frmBuildAtoms::cmdEnergyLevel_Click() {
    cmdRemoveEnergyLevel->setEnabled(true);
    if (m_atom.addLevel()) showAtom();
}

void frmBuildAtoms::cmdElectrons_Click() {
    // NoLevel returns before Remove Electron is enabled. Full still enables it, since some
    // electrons can be removed. Only Placed redraws the atom.
    const Atom::ElectronAdded added = m_atom.addElectron();
    if (added == Atom::ElectronAdded::NoLevel) {
        Msg::show(NoLevel, QString(), Msg::Icon::Information);
        return;
    }
    cmdRemoveElectron->setEnabled(true);
    if (added == Atom::ElectronAdded::Full) {
        Msg::show(TooMany, QString(), Msg::Icon::Information);
        return;
    }
    if (added == Atom::ElectronAdded::Placed) showAtom();
}

void frmBuildAtoms::cmdRemoveElectron_Click() {
    // A failed remove changes nothing. Each remove button disables itself when its list becomes
    // empty, and its add handler enables it again.
    if (!m_atom.removeElectron()) return;
    showAtom();
    if (m_atom.electrons.isEmpty()) cmdRemoveElectron->setEnabled(false);
}

void frmBuildAtoms::cmdRemoveEnergyLevel_Click() {
    // A level that still holds electrons is kept, and the error message is shown with a critical
    // icon.
    switch (m_atom.removeLevel()) {
    case Atom::LevelRemoved::None:
        return;
    case Atom::LevelRemoved::HoldsElectrons:
        Msg::show(LevelHoldsElectrons, QStringLiteral("Tessival 1.5"), Msg::Icon::Critical);
        return;
    case Atom::LevelRemoved::Removed:
        showAtom();
        // Remove Energy Level disables itself once no rings remain.
        if (m_atom.rings.isEmpty()) cmdRemoveEnergyLevel->setEnabled(false);
        return;
    }
}

void frmBuildAtoms::cmdRemoveNeutron_Click() {
    if (!m_atom.removeNeutron()) return;
    showAtom();
    if (m_atom.neutrons.isEmpty()) cmdRemoveNeutron->setEnabled(false);
}

void frmBuildAtoms::cmdRemoveProton_Click() {
    // A failed remove changes nothing shown.
    if (!m_atom.removeProton()) return;
    showAtom();
    if (m_atom.protons.isEmpty()) {
        // The last proton took the whole atom with it.
        Text1->clear();
        enableBuilding(false);
        cmdPrint->setEnabled(false);
        cmdClear->setEnabled(false);
        return;
    }
    // With protons left, the name follows the new, lower atomic number.
    UpDateElement();
}

void frmBuildAtoms::UpDateElement() {
    try {
        // name starts empty and only the callback sets it, so if no row matches, Text1 ends up
        // empty.
        QString name;
        // The proton count is bound as the parameter, so it gives the AtomicNumber to match.
        ReferenceDatabase::singleRecord(QStringLiteral("SELECT ElementName FROM GeneralInfo WHERE AtomicNumber = ?"),
                                        {int(m_atom.protons.size())},
                                        [&name](const Recordset& rs) { name = rs.fieldText(QStringLiteral("ElementName")); });
        Text1->setText(name);
    } catch (const RuntimeFault& e) {
        // The name shown must belong to the proton count, or be none.
        Text1->clear();
        // The message shows the fault's own description.
        Msg::show(e.description(), QString(), Msg::Icon::Information);
    }
}

void frmBuildAtoms::UpdateWeight() { Text5->setText(number(m_atom.massNumber())); }

void frmBuildAtoms::UpdateCharge() { Text7->setText(number(m_atom.charge())); }

void frmBuildAtoms::cmdPrint_Click() { Print::printWindow(this); }

void frmBuildAtoms::cmdTutorial_Click() { Msg::show(HelpText, QStringLiteral("Buidling Atoms"), Msg::Icon::Information); }

void frmBuildAtoms::cmdClose_Click() {
    // The window is unloaded before the mole chooser is shown again.
    Forms::unload(this);
    Forms::show(QStringLiteral("frmMoleChoice"));
}
