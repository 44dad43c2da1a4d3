#pragma once
#include "platform/ConversionForm.h"

// Temperatures between Celsius, Fahrenheit and Kelvin, with the worked formula.
class frmTemperatures : public ConversionForm {
    Q_OBJECT
public:
    frmTemperatures();

    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // the temperature
    CONTROL(QPushButton, cmdFToC);
    CONTROL(QPushButton, cmdFToK);
    CONTROL(QPushButton, cmdCToF);
    CONTROL(QPushButton, cmdCToK);
    CONTROL(QPushButton, cmdKToF);
    CONTROL(QPushButton, cmdKToC);
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // the converted temperature
    CONTROL(QLabel, Label4);    // its scale
    CONTROL(QLineEdit, Text3);  // the work line

protected:
    std::optional<Result> convert(int index, const QString& typed) override;
};
