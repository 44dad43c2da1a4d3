#pragma once
#include "platform/CalculatorForm.h"

// Molar volume at STP (22.4 L/mol): the mass of a volume of gas, or the moles
// and the volume of a mass of gas.
class frmMolarVolume : public CalculatorForm {
    Q_OBJECT
public:
    frmMolarVolume();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Mass
    CONTROL(QRadioButton, opt2);  // Moles
    CONTROL(QRadioButton, opt3);  // Volume
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // MW, g/mol
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // litres (Mass) or grams (Moles, Volume)
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // the answer
    CONTROL(QLabel, Label1);    // the unit
    CONTROL(QLineEdit, Text4);  // the work line

protected:
    std::optional<Result> calculate() override;
};
