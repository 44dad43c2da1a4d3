#pragma once
#include "platform/CalculatorForm.h"

#include <QCheckBox>

// The combined gas law: V2 = V1 x (P1 / P2) x (T2 / T1), with the original
// pressure corrected for water vapour when the gas was collected over water.
class frmCombinedLaws : public CalculatorForm {
    Q_OBJECT
public:
    frmCombinedLaws();

    CONTROL(QCheckBox, chk1);  // collected over water
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // V1, liters
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // P1, kPa
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text3);  // T1, kelvin
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text4);  // P2, kPa
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text5);  // T2, kelvin
    CONTROL(QLabel, Label8);
    CONTROL(QLineEdit, Text7);  // the answer
    CONTROL(QLabel, Label7);    // its unit
    CONTROL(QLineEdit, Text6);  // the work line

    // Another correction: the answer and work line no longer hold.
    void chk1_Click();

protected:
    std::optional<Result> calculate() override;
    void cleared() override;
};
