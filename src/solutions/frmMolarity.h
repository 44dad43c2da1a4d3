#pragma once
#include "platform/CalculatorForm.h"

// Molarity (moles per liter of solution) and molality (moles per kilogram of solvent).
class frmMolarity : public CalculatorForm {
    Q_OBJECT
public:
    frmMolarity();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Molarity
    CONTROL(QRadioButton, opt2);  // Molality
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // moles of solute
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // liters of solution, or kilograms of solvent
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // the answer
    CONTROL(QLabel, Label5);    // its unit
    CONTROL(QLineEdit, Text4);  // the work line

protected:
    std::optional<Result> calculate() override;
};
