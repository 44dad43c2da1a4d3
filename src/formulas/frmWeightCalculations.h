#pragma once
// Weight calculations: converts a quantity of a substance between molecules,
// grams and moles with its molecular weight.
#include "platform/CalculatorForm.h"

class frmWeightCalculations : public CalculatorForm {
    Q_OBJECT
public:
    frmWeightCalculations();

    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);
    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, Option1);
    CONTROL(QRadioButton, Option2);
    CONTROL(QRadioButton, Option3);
    CONTROL(QGroupBox, Frame2);
    CONTROL(QRadioButton, Option4);
    CONTROL(QRadioButton, Option5);
    CONTROL(QRadioButton, Option6);
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);
    CONTROL(QLineEdit, Text4);

    // Particles in a mole, as this window writes it (6.02E+23).
    static const Num::Real& avogadro();

    void Form_Load() override;
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();

protected:
    void prepare() override;
    std::optional<Result> calculate() override;
    void cleared() override;

private:
    void showUnit(const QString& caption);
    Num::Real m_weight;
    Num::Real m_quantity;
};
