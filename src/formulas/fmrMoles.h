#pragma once
// The element mole calculator: converts an amount of one element between
// moles, grams and atoms with its atomic weight from the element list.
#include "formulas/MoleMath.h"
#include "platform/CalculatorForm.h"
#include "platform/NumberPicture.h"

#include <QListWidget>

class fmrMoles : public CalculatorForm {
    Q_OBJECT
public:
    fmrMoles();

    CONTROL(QLabel, lblMoles1);
    CONTROL(QLineEdit, txtMoles1);  // the amount
    CONTROL(QGroupBox, Frame1);     // From
    CONTROL(QRadioButton, optMoles1);
    CONTROL(QRadioButton, optMoles2);
    CONTROL(QRadioButton, optMoles3);
    CONTROL(QGroupBox, Frame2);     // To
    CONTROL(QRadioButton, optMoles4);
    CONTROL(QRadioButton, optMoles5);
    CONTROL(QRadioButton, optMoles6);
    CONTROL(QLabel, lblMoles2);
    CONTROL(QListWidget, lstList1);
    CONTROL(QLabel, lblMoles3);
    CONTROL(QLineEdit, txtMoles2);  // the atomic weight (the student may type over it)
    CONTROL(QLabel, lblMoles4);
    CONTROL(QLineEdit, txtMoles3);  // the result
    CONTROL(QLabel, lblMoles5);     // its unit
    CONTROL(QLineEdit, Text1);      // the work line

    // The element list line: symbol (2), two blanks, name (12).
    static const FixedColumnLine ElementLine;
    // Position of the list entry last clicked.
    qint16 ListPosition = -1;

    void Form_Load() override;
    void lstList1_Click();
    void optMoles1_Click();
    void optMoles2_Click();
    void optMoles3_Click();
    void optTo_Click();
    void input_Change(int index) override;  // txtMoles1_Change

protected:
    std::optional<Result> calculate() override;
    void showResult(const Result& r) override;
    void cleared() override;

private:
    void fromClicked(QRadioButton* twin);
    // The highlighted line of the element list, -1 with none.
    int chosenRow() const;
    QList<QRadioButton*> fromOptions() const { return {optMoles1, optMoles2, optMoles3}; }
    QList<QRadioButton*> toOptions() const { return {optMoles4, optMoles5, optMoles6}; }

    QString m_unit;
};
