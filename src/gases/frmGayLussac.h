#pragma once
#include "platform/CalculatorForm.h"

// Gay-Lussac's law, P1 ÷ T1 = P2 ÷ T2: the final pressure or the final temperature.
class frmGayLussac : public CalculatorForm {
    Q_OBJECT
public:
    frmGayLussac();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Find pressure
    CONTROL(QRadioButton, opt2);  // Find temperature
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // P1 (opt1) or T1 (opt2)
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // T1 (opt1) or P1 (opt2)
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // T2 (opt1) or P2 (opt2)
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);  // the answer
    CONTROL(QLabel, Label6);    // the unit
    CONTROL(QLineEdit, Text5);  // the work line

protected:
    std::optional<Result> calculate() override;
};
