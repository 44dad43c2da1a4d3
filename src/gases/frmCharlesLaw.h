#pragma once
#include "platform/CalculatorForm.h"

// Charles's law, V1 ÷ T1 = V2 ÷ T2: the final temperature or the final volume.
class frmCharlesLaw : public CalculatorForm {
    Q_OBJECT
public:
    frmCharlesLaw();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Find final temperature
    CONTROL(QRadioButton, opt2);  // Find final volume
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, txtInitialTemperature);  // T1
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, txtInitialVolume);  // V1
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, txtFinalEntry);  // V2 (opt1) or T2 (opt2)
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, txtFinalAnswer);
    CONTROL(QLabel, Label5);    // the unit
    CONTROL(QLineEdit, Text1);  // the work line

protected:
    std::optional<Result> calculate() override;
};
