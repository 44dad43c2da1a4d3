#pragma once
// Weight calculations: converts a quantity of a substance between molecules,
// grams and moles with its molecular weight.
#include "platform/CalculatorForm.h"

class frmWeightCalculations : public CalculatorForm {
    Q_OBJECT
public:
    frmWeightCalculations();

    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QGroupBox* Frame2;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QLabel* Label3;
    QLineEdit* Text3;
    QLineEdit* Text4;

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
