#pragma once
#include "platform/CalculatorForm.h"

// Mole fraction and mole percent of the solute from the masses and molecular
// weights of solute and solvent.
class frmMoleFraction : public CalculatorForm {
    Q_OBJECT
public:
    frmMoleFraction();

    CONTROL(QLabel, Label5);  // the instruction
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // mass of solute
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // molecular weight of solute
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);  // mass of solvent
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text4);  // molecular weight of solvent
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text6);  // the mole fraction
    CONTROL(QLabel, Label7);
    CONTROL(QLineEdit, Text7);  // the mole percent
    CONTROL(QLineEdit, Text5);  // the work line

protected:
    std::optional<Result> calculate() override;
    void showResult(const Result& r) override;
    void cleared() override;
};
