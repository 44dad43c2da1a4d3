/*
 * Builds the Volume - Volume window. It takes a known gas volume and the balanced-equation
 * coefficients of that gas and of the wanted gas, at constant temperature and pressure. calculate
 * scales the volume by the ratio of needed to given coefficient through GasFormulas::volumeRatio
 * and prints that ratio as the work line.
 */
#include "frmVolumeVolume.h"

#include "GasFormulas.h"

namespace {
CalculatorForm::Design volumeVolume(frmVolumeVolume& w) {
    using Input = CalculatorForm::Input;
    CalculatorForm::Design s;
    s.caption = QStringLiteral("Volume - Volume Problems");
    s.heading = QStringLiteral("Enter data from a balanced equation. (Temperature and pressure constant)");
    s.headingName = BIND(w, Label1);
    // Three inputs: the known volume, then the coefficient of the known gas, then that of the
    // wanted gas.
    s.inputs = {
        Input{.name = BIND(w, Text1), .prompt = QStringLiteral("Enter the original volume in liters."),
              .promptName = BIND(w, Label2)},
        Input{.name = BIND(w, Text2), .prompt = QStringLiteral("Enter the coefficient of the given gas."),
              .promptName = BIND(w, Label3),
              .toolTip = QStringLiteral("Enter the coefficient for the molecule that you know."),
              .keys = QStringLiteral("\b\r")},
        Input{.name = BIND(w, Text3), .prompt = QStringLiteral("Enter the coefficient of the gas you need."),
              .promptName = BIND(w, Label4),
              .toolTip = QStringLiteral("Enter the coefficient for the molecule you want to know about."),
              .keys = QStringLiteral("\b\r"), .keyTitle = QStringLiteral("v")},
    };
    s.answer.box = BIND(w, Text13);
    s.answer.caption = BIND(w, Label14);
    s.answer.captionText = QStringLiteral("The new volume is ");
    s.answer.unit = BIND(w, Label5);
    s.answer.unitText = QStringLiteral("liters");
    s.answer.workLine = BIND(w, Text4);
    s.layout.helpLeftOfResult = true;
    // The answer is printed in the DefaultDouble format.
    s.answer.format = CalculatorForm::Format::DefaultDouble;
    s.messages.checkStyle = Form::InformationStyle;
    s.messages.trap = QStringLiteral("Data Entry Error.");
    s.leaving.unloadBeforeShow = true;
    s.leaving.parent = QStringLiteral("frmGasLaws");
    s.messages.help = QStringLiteral("In a reaction involving gases, it is possible to determine the volume of one gas "
                                "given the volume of another gas. ") +
                 QStringLiteral("Using Avogadros principle, you can convert volumes to moles and moles to volumes. ");
    return s;
}
}  // namespace

frmVolumeVolume::frmVolumeVolume() : CalculatorForm(volumeVolume(*this)) {
    const QString coefficient = QStringLiteral("You must enter a valid coefficient.");
    // Every box must be above zero; the two coefficient boxes share one message.
    addCheck([this] { return Num::notAboveZero(Text1->text()); }, QStringLiteral("You must enter a valid volume."));
    addCheck([this] { return Num::notAboveZero(Text2->text()); }, coefficient);
    addCheck([this] { return Num::notAboveZero(Text3->text()); }, coefficient);
}

std::optional<CalculatorForm::Result> frmVolumeVolume::calculate() {
    const Num::Real needed = number(Text3);
    const Num::Real given = number(Text2);
    const Num::Real litres = number(Text1);
    // The work line is the volume times needed over given. For 10 L with given 2 and needed 1 it
    // reads "10 * (1 / 2)", which comes to 5.
    return Result{GasFormulas::volumeRatio(litres, given, needed), Text1->text() + QStringLiteral(" * (") +
                                                                       Text3->text() + QStringLiteral(" / ") +
                                                                       Text2->text() + QStringLiteral(")")};
}
