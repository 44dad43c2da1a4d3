#pragma once
#include "platform/CalculatorForm.h"

#include <QFrame>

// Acid-base titration: with r moles of base per mole of acid,
// Mb * Vb = r * Ma * Va; the one empty box of the four is solved for.
class frmTitration : public CalculatorForm {
    Q_OBJECT
public:
    frmTitration();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Molarity
    CONTROL(QRadioButton, opt2);  // Molality
    CONTROL(QLabel, Label1);      // the instruction
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // Ma
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // Va
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // Mb
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);  // Vb
    CONTROL(QFrame, Line1);
    CONTROL(QLabel, Label7);
    CONTROL(QLineEdit, Text6);  // r
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text5);  // the answer
    CONTROL(QLineEdit, Text7);  // the work line

protected:
    std::optional<Result> calculate() override;
    void showResult(const Result& r) override;
    void cleared() override;

private:
    QString m_caption;  // the caption of the quantity just computed
};
