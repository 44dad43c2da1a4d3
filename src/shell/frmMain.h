/*
 * Declares the main window: twenty-two section buttons listed in tab order, nine watermark labels,
 * the menu bar, click handlers for the controls that open no window, and private builders that
 * create and connect the rest.
 */
#pragma once
#include "platform/Forms.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

class frmMain : public Form {
    Q_OBJECT
public:
    frmMain();
    void Form_Unload() override;  // Form_QueryUnload: every path of closing

    // Buttons, in tab order.
    CONTROL(QPushButton, cmdGeneral);
    CONTROL(QPushButton, cmdPeriodic);
    CONTROL(QPushButton, cmdMoles);
    CONTROL(QPushButton, cmdWeights);
    CONTROL(QPushButton, cmdEquations);
    CONTROL(QPushButton, cmdGases);
    CONTROL(QPushButton, cmdSolutions);
    CONTROL(QPushButton, cmdAcids);
    CONTROL(QPushButton, cmdCalculator);
    CONTROL(QPushButton, cmdHelp);
    CONTROL(QPushButton, cmdConstants);
    CONTROL(QPushButton, cmdSpecificHeats);
    CONTROL(QPushButton, cmdSolubility);
    CONTROL(QPushButton, cmdIonization);
    CONTROL(QPushButton, cmdUserManual);
    CONTROL(QPushButton, cmdGlossary);
    CONTROL(QPushButton, cmdEnergies);
    CONTROL(QPushButton, cmdVaporPressure);
    CONTROL(QPushButton, cmdReduction);
    CONTROL(QPushButton, cmdEnthalpies);
    CONTROL(QPushButton, cmdElectronegativity);
    CONTROL(QPushButton, cmdAtomicData);
    // Tiles filled row by row by the constructor, with Image1[i] at row i / 3, column i % 3.
    QLabel* Image1[9];

    CONTROL(QMenuBar, menuBar);
    // Menu item by control name ("mnuExit").
    QAction* menuItem(const QString& name) const;

    // Handlers for the controls created with no target window, connected by the constructor.
    void cmdCalculator_Click();
    void cmdUserManual_Click();
    void mnuExit_Click();

private:
    // Create a control, pass its target to namesWindow and, for a non-empty target, connect it to
    // Forms::show.
    QPushButton* button(const QString& name, const QString& caption, const QString& target);
    QAction* item(QMenu* menu, const QString& name, const QString& caption, const QString& target);
};
