/*
 * Builds and fills the read-only data sheet of one element. The constructor lays out fourteen
 * labelled boxes in two columns, with Print and Cancel centred below them. Form_Load calls
 * FillSheet, which checks SelectedSymbol against the table's symbols and reads that element's
 * GeneralInfo row through ReferenceDatabase::singleRecord. Only once the whole row has been read
 * and every value turned into text does it write the boxes. A read fault is shown in a message box
 * and leaves every box empty.
 */
#include "frmPeriodicData.h"
#include "PeriodicElements.h"

#include "platform/MessageBox.h"
#include "platform/PrintService.h"
#include "platform/NumberPicture.h"
#include "refdata/ReferenceDatabase.h"
#include "refdata/ReferenceSchema.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Indexed to match Text[i] and Label[i] for 1 to 14; slot 0 is null and is never read, because
// every loop starts at 1.
const char* const Prompts[15] = {nullptr,         "Name",    "Symbol",     "Atomic Number", "Atomic Weight",
                                 "State",         "Charge",  "Configuration", "Group Name", "Protons",
                                 "Electrons",     "Neutrons", "Density",   "Freezing Point", "Boiling Point"};
}

frmPeriodicData::frmPeriodicData() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Periodic Table Data"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Each box is read-only and gets its prompt as its accessible name; its label names it as
    // buddy, so the label's text and the box go together.
    for (int i = 1; i <= 14; ++i) {
        Text[i] = new QLineEdit(this);
        Text[i]->setObjectName(QStringLiteral("Text%1").arg(i));
        Text[i]->setReadOnly(true);
        Text[i]->setMinimumWidth(150);
        Text[i]->setAccessibleName(QLatin1String(Prompts[i]));
        Label[i] = new QLabel(QLatin1String(Prompts[i]), this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        Label[i]->setBuddy(Text[i]);
        Label[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Text1 to Text7 down the left column, Text8 to Text14 down the right.
        const int row = (i - 1) % 7;
        // For example, i = 9 ("Protons") gives row (9 - 1) % 7 = 1 and col 2, so its label sits in
        // grid column 2 and its box in column 3.
        const int col = i <= 7 ? 0 : 2;
        grid->addWidget(Label[i], row, col);
        grid->addWidget(Text[i], row, col + 1);
    }
    // Column 2 holds the right-hand labels; this minimum width keeps them clear of the left-hand
    // boxes in column 1.
    grid->setColumnMinimumWidth(2, 90);

    cmdPrint = makeButton(QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    cmdCancel = makeButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    connect(cmdPrint, &QPushButton::clicked, this, &frmPeriodicData::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPeriodicData::cmdCancel_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);

    auto* v = new QVBoxLayout(this);
    v->addLayout(grid);
    v->addSpacing(8);
    v->addLayout(buttons);
    setCancelButton(cmdCancel);

    // Tab order runs down the left column (Text1 to Text7), then down the right (Text8 to Text14),
    // then Print and Cancel.
    QList<QWidget*> order;
    for (int i = 1; i <= 14; ++i) order.append(Text[i]);
    orderTabs(order << cmdPrint << cmdCancel);
}

void frmPeriodicData::Form_Load() {
    // The sheet is filled before the border is fixed, so the window's size is settled with the
    // boxes already holding their text.
    FillSheet();
    setFixedBorder();
}

void frmPeriodicData::FillSheet() {
    // Clearing first means an early return below leaves the sheet empty, not holding a previous
    // element's values.
    for (int i = 1; i <= 14; ++i) Text[i]->clear();

    // The row is read whole before any box is written, so a failed read
    // leaves the sheet empty rather than half filled.
    QVariant name, symbol, number, weight, state, charge, configuration, group, density, freezing, boiling;
    try {
        // Only a symbol of the table's buttons is looked up, and only as a bound value.
        if (!PeriodicElements::isElementSymbol(SelectedSymbol))
            throw DbError(RuntimeFault::NoCurrentRecord);
        ReferenceDatabase::singleRecord(
            QStringLiteral("SELECT * FROM GeneralInfo WHERE Symbol = ?"), {SelectedSymbol}, [&](const Recordset& rs) {
                // A field the recordset lacks yields an invalid QVariant instead of being read, so
                // an absent column becomes an empty box rather than a fault.
                auto get = [&rs](const char* field) {
                    const QString f = QLatin1String(field);
                    return rs.hasField(f) ? rs.field(f) : QVariant();
                };
                // An empty result raises NoCurrentRecord before any variable is assigned.
                if (rs.eof()) throw DbError(RuntimeFault::NoCurrentRecord);
                name = get("ElementName");
                symbol = get("Symbol");
                number = get("AtomicNumber");
                weight = get("AtomicWeight");
                state = get("State");
                charge = get("Charge");
                configuration = get("Configuration");
                group = get("GroupName");
                density = get("Density");
                freezing = get("FreezingPoint");
                boiling = get("BoilingPoint");
            });
    } catch (const RuntimeFault& e) {
        // Only the fault's description is shown, as information; the boxes stay as cleared above.
        Msg::show(e.description(), QStringLiteral("Periodic Data"), Msg::Icon::Information);
        return;
    }

    // Every value is formatted before any box is written; one that cannot be
    // shown leaves its box empty.
    auto text = [](const QVariant& v) {
        try {
            // A value that plainText cannot render becomes an empty string, so one bad value
            // blanks only its own box.
            return Recordset::plainText(v);
        } catch (const RuntimeFault&) {
            return QString();
        }
    };
    // A number field shows a number or nothing, never a text stored in its place.
    auto cell = [&text](const char* field, const QVariant& v) {
        // For example, a Density field that the schema marks as a number but that holds a word
        // shows nothing.
        if (ReferenceSchema::isNumber(QStringLiteral("GeneralInfo"), QLatin1String(field)) && !Picture::readsAsNumber(v))
            return QString();
        return text(v);
    };
    // Neutrons: the weight rounded to a whole number, less the atomic number.
    QString neutrons;
    double w = 0, z = 0;
    // For example, weight 12.011 and number 6 give round(12.011) - 6 = 6; if either value does not
    // read as a number, Neutrons stays empty.
    if (Picture::readsAsNumber(weight, &w) && Picture::readsAsNumber(number, &z)) neutrons = text(std::round(w) - z);
    // Formatted once: the Atomic Number, Protons and Electrons boxes (3, 9 and 10) all show this
    // same text.
    const QString atomicNumber = cell("AtomicNumber", number);
    // The entries follow the order of Prompts, so texts.at(i - 1) belongs to Text[i].
    const QStringList texts{text(name),
                            text(symbol),
                            atomicNumber,
                            cell("AtomicWeight", weight),
                            text(state),
                            text(charge),
                            text(configuration),
                            text(group),
                            atomicNumber,
                            atomicNumber,
                            neutrons,
                            cell("Density", density),
                            cell("FreezingPoint", freezing),
                            cell("BoilingPoint", boiling)};
    for (int i = 1; i <= 14; ++i) Text[i]->setText(texts.at(i - 1));
}

// Prints the whole window, boxes and buttons included, as it appears.
void frmPeriodicData::cmdPrint_Click() { Print::printWindow(this); }

void frmPeriodicData::cmdCancel_Click() { Forms::unload(this); }
