#pragma once
#include "platform/CalculatorForm.h"

// Energy to melt or to boil a mass: mass / molecular weight * heat of fusion
// or of vaporization, in kJ.
class frmChangeOfState : public CalculatorForm {
    Q_OBJECT
public:
    enum { Melting, Boiling };
    frmChangeOfState();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Melting
    CONTROL(QRadioButton, opt2);  // Boiling
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // mass, grams
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // heat of fusion or of vaporization, kJ/mol
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);  // molecular weight
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text4);  // the answer
    CONTROL(QLabel, Label5);    // "kJ"
    CONTROL(QLineEdit, Text5);  // the work line

protected:
    std::optional<Result> calculate() override;
    void cleared() override;
};
