#pragma once
#include "platform/CalculatorForm.h"

// The ideal gas law, PV = nRT, solved for the pressure, the volume, the moles or the temperature.
class frmIdeal : public CalculatorForm {
    Q_OBJECT
public:
    frmIdeal();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Pressure
    CONTROL(QRadioButton, opt2);  // Volume
    CONTROL(QRadioButton, opt3);  // # of Moles
    CONTROL(QRadioButton, opt4);  // Temperature
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // R, shown only
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // V, or P for the volume
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // n, or P for the moles
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);  // T, or P for the temperature
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text5);  // the answer
    CONTROL(QLabel, Label7);    // the unit
    CONTROL(QLineEdit, Text6);  // the work line

protected:
    std::optional<Result> calculate() override;
};
