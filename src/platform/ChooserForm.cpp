/*
 * Builds a chooser window from its Design: each target becomes a button stacked in its own column
 * of a grid, with Cancel below, spanning every column up to the highest one used. Clicking a
 * target first checks that its window is registered, then hides, unloads or keeps the chooser
 * according to its Leave, and shows that window. Cancel may show another window and then unloads
 * the chooser. The tab order is sorted by tab index, and the default button is set at construction
 * and again by name in Form_Load.
 */
#include "ChooserForm.h"

#include <QGridLayout>
#include <QMap>
#include <algorithm>

ChooserForm::ChooserForm(const Design& design, QWidget* parent) : Form(parent), m_design(design) {
    setWindowTitle(m_design.caption);
    setDesignFont(m_design.fontFamily, m_design.pointSize);
    auto* grid = new QGridLayout(this);
    // Read through operator[], so a column not seen yet starts at row 0; targets in columns 0, 0
    // and 1 leave {0: 2, 1: 1}.
    QMap<int, int> rows;  // next row per column
    int columns = 1;
    for (int i = 0; i < m_design.targets.size(); ++i) {
        const Target& t = m_design.targets.at(i);
        QPushButton* b = bind(t.name, makeButton(QString(), t.caption));
        namesWindow(t.window, QStringLiteral("button ") + t.name.name);
        if (m_design.buttonWidth) b->setMinimumWidth(m_design.buttonWidth);
        grid->addWidget(b, rows[t.column]++, t.column, Qt::AlignTop);
        // The count is the highest column plus one, so Cancel's span also covers any empty columns
        // in between.
        columns = std::max(columns, t.column + 1);
        // The lambda captures the index, and the handler reads the Target from m_design, which the
        // window owns.
        connect(b, &QPushButton::clicked, this, [this, i] { target_Click(i); });
        buttons.append(b);
    }
    int last = 0;
    // The largest next-free row puts Cancel under the tallest column: {0: 2, 1: 1} gives row 2.
    // With no targets it is row 0.
    for (int r : std::as_const(rows)) last = std::max(last, r);
    cmdCancel = bind(m_design.cancelName, makeButton(QString(), m_design.cancelCaption));
    namesWindow(m_design.cancelShows, QStringLiteral("cancelShows"));
    if (m_design.buttonWidth) cmdCancel->setMinimumWidth(m_design.buttonWidth);
    grid->addWidget(cmdCancel, last, 0, 1, columns, Qt::AlignHCenter);
    connect(cmdCancel, &QPushButton::clicked, this, &ChooserForm::cmdCancel_Click);

    // Tab order by tab index.
    QList<QPair<int, QWidget*>> byIndex;
    for (int i = 0; i < buttons.size(); ++i) {
        const int index = m_design.targets.at(i).tabIndex;
        // A negative tab index falls back to the target's position in the list.
        byIndex.append({index < 0 ? i : index, buttons.at(i)});
    }
    byIndex.append({m_design.cancelTabIndex, cmdCancel});
    // The sort is stable, so equal indexes keep their insertion order. A first target with index
    // -1 becomes 0 and stays ahead of Cancel's default 0.
    std::stable_sort(byIndex.begin(), byIndex.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> order;
    for (const auto& [index, w] : std::as_const(byIndex)) order.append(w);
    orderTabs(order);
    // Cancel is always in the list, so it is never empty, and the focus starts on the lowest tab
    // index.
    order.first()->setFocus();

    if (!m_design.defaultButton.isEmpty()) setDefaultButton(named<QPushButton>(m_design.defaultButton, "default button"));
    setCancelButton(cmdCancel);
    if (m_design.fixedBorder) setFixedBorder();
}

QPushButton* ChooserForm::button(const QString& name) const {
    // Cancel is matched by its Design name before the targets. An unknown name gives nullptr.
    if (name == m_design.cancelName.name) return cmdCancel;
    for (QPushButton* b : buttons)
        if (b->objectName() == name) return b;
    return nullptr;
}

void ChooserForm::Form_Load() { setDefaultButton(button(m_design.defaultButton)); }

void ChooserForm::target_Click(int index) {
    const Target& t = m_design.targets.at(index);
    // Checked at the first open once the whole program is registered; a
    // program built of fewer subjects stops here, naming the window.
    if (!Forms::isRegistered(t.window))
        qFatal("%s: the button %s names \"%s\", which is no window of the program", qPrintable(objectName()),
               qPrintable(t.name.name), qPrintable(t.window));
    // The window name is copied out of the Design before the chooser hides or unloads.
    const QString window = t.window;
    switch (t.leave) {
    case Leave::Hide: hide(); break;
    case Leave::Unload: Forms::unload(this); break;
    case Leave::Stay: break;
    }
    Forms::show(window);
}

void ChooserForm::cmdCancel_Click() {
    // The other window is shown before the chooser unloads.
    if (!m_design.cancelShows.isEmpty()) Forms::show(m_design.cancelShows);
    Forms::unload(this);
}
