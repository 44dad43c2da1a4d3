#pragma once
#include "platform/CalculatorForm.h"

// Faraday's law of electrolysis: grams deposited by a charge, moles released
// by a current over a time, and the volume of that gas at STP.
class frmFaradays : public CalculatorForm {
    Q_OBJECT
public:
    enum { Grams, Moles, Liters };
    frmFaradays();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Grams
    CONTROL(QRadioButton, opt2);  // Moles
    CONTROL(QRadioButton, opt3);  // Liters
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // coulombs, or amps
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // molecular weight, or minutes
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);  // moles of electrons
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text5);  // minutes (Grams only; not part of the charge)
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text6);  // the answer
    CONTROL(QLabel, Label4);    // its unit
    CONTROL(QLineEdit, Text4);  // the work line


protected:
    std::optional<Result> calculate() override;
    void cleared() override;
};
