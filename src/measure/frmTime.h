#pragma once
#include "platform/ConversionForm.h"

// Time values between years, days, hours, minutes and seconds.
class frmTime : public ConversionForm {
    Q_OBJECT
public:
    frmTime();

    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // the value
    CONTROL(QPushButton, cmdYToD);
    CONTROL(QPushButton, cmdDToH);
    CONTROL(QPushButton, cmdHToM);
    CONTROL(QPushButton, cmdMToS);
    CONTROL(QPushButton, cmdSToM);
    CONTROL(QPushButton, cmdMToH);
    CONTROL(QPushButton, cmdHToD);
    CONTROL(QPushButton, cmdDToY);
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // the converted value
    CONTROL(QLabel, Label3);    // its unit
    CONTROL(QPushButton, cmdClose);

protected:
    std::optional<Result> convert(int index, const QString& typed) override;
};
