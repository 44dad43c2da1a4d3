#pragma once
#include "platform/CalculatorForm.h"

// Dalton's law: a gas collected over water, less the water's vapour pressure,
// as a dry-gas volume at the final pressure or as the dry gas's pressure.
class frmDalton : public CalculatorForm {
    Q_OBJECT
public:
    frmDalton();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Calculate volume
    CONTROL(QRadioButton, opt2);  // Calculate pressure
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // temperature, Celsius
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // volume as collected (opt1), total pressure (opt2)
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);  // total pressure (opt1)
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text5);  // final pressure (opt1)
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text6);  // the answer
    CONTROL(QLabel, Label7);    // its unit
    CONTROL(QLineEdit, Text7);  // the work line

    void option_Click(int index) override;

protected:
    std::optional<Result> calculate() override;
};
