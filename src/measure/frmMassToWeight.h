#pragma once
#include "platform/ConversionForm.h"

// Kilograms to newtons and back.
class frmMassToWeight : public ConversionForm {
    Q_OBJECT
public:
    frmMassToWeight();

    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // kilograms or newtons
    CONTROL(QPushButton, cmdKToN);
    CONTROL(QPushButton, cmdNToK);
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // the answer
    CONTROL(QLabel, Label3);    // its unit

protected:
    std::optional<Result> convert(int index, const QString& typed) override;
};
