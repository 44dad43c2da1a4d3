#pragma once
#include "platform/ConversionForm.h"

// Twelve pairs of English and metric units, both ways.
class frmEnglish : public ConversionForm {
    Q_OBJECT
public:
    frmEnglish();

    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // the value
    CONTROL(QRadioButton, Option1);  // English To Metric
    CONTROL(QRadioButton, Option2);  // Metric To English
    CONTROL(QPushButton, cmdPToK);
    CONTROL(QPushButton, cmdPToG);
    CONTROL(QPushButton, cmdOToK);
    CONTROL(QPushButton, cmdOToG);
    CONTROL(QPushButton, cmdFToM);
    CONTROL(QPushButton, cmdFToC);
    CONTROL(QPushButton, cmdIToM);
    CONTROL(QPushButton, cmdIToC);
    CONTROL(QPushButton, cmdLToG);
    CONTROL(QPushButton, cmdLToOunces);
    CONTROL(QPushButton, cmdMToG);
    CONTROL(QPushButton, cmdMToO);
    CONTROL(QLineEdit, Text2);  // the converted value
    CONTROL(QLabel, Label3);    // its unit

protected:
    std::optional<Result> convert(int index, const QString& typed) override;
};
