#pragma once
#include "platform/CalculatorForm.h"

// A value between two prefixed metric units of mass, distance or volume.
class frmMetrics : public CalculatorForm {
    Q_OBJECT
public:
    frmMetrics();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, Option1);  // Mass
    CONTROL(QRadioButton, Option2);  // Distance
    CONTROL(QRadioButton, Option3);  // Volume
    CONTROL(QGroupBox, frmFrom);
    CONTROL(QGroupBox, frmDistance1);
    CONTROL(QGroupBox, frmTo);
    CONTROL(QGroupBox, frmDistance2);
    // optDistance[1] to [6] are the From units, [7] to [12] their To twins ([0] is unused).
    QList<QRadioButton*> optDistance;
    CONTROL(QLabel, lblMetric1);
    CONTROL(QLineEdit, txtMetric1);  // the value
    CONTROL(QLabel, lblMetric2);
    CONTROL(QLineEdit, txtMetric2);  // the converted value
    CONTROL(QLineEdit, Text1);       // the work line

    // The selected From and To positions (1 to 6), 0 with none.
    int fromUnit() const;
    int toUnit() const;

    void Form_Load() override;
    void option_Click(int index) override;
    void optDistance_Click(int position);  // From units
    void optTo_Click();                    // To units

protected:
    std::optional<Result> calculate() override;

private:
    void emptyAnswer();
};
