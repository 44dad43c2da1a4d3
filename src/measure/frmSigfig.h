#pragma once
#include "platform/CalculatorForm.h"

// Counts the significant figures of a typed number.
class frmSigfig : public CalculatorForm {
    Q_OBJECT
public:
    frmSigfig();

    CONTROL(QLabel, lblsigfig1);
    CONTROL(QLineEdit, txtSigfig1);  // the number
    CONTROL(QLabel, lblSigfig2);
    CONTROL(QLineEdit, txtSigfig2);  // the count

protected:
    void prepare() override;
    // A new number empties the count of the last one.
    void input_Change(int index) override;
    std::optional<Result> calculate() override;
};
