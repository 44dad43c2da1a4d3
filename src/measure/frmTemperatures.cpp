/*
 * Converts a typed temperature between Celsius, Fahrenheit and Kelvin for the six-button
 * temperature window. temperatures() builds the ConversionForm design, whose buttons follow the
 * Conversions table, so convert() maps a button index straight to a source and a target scale.
 * convert() refuses a value below the source scale's absolute zero and converts with
 * Temperature::convert. It then writes a work line showing the formula and uses the target's
 * symbol as the unit.
 */
#include "frmTemperatures.h"
#include "UnitConversions.h"

#include <algorithm>
#include <cmath>

namespace {
const QString Title = QStringLiteral("Temperatures");
const QString BelowZero = QStringLiteral("The temperature is below absolute zero.");

using Scale = Temperature::Scale;
// Kelvin leaves the switch and gets the plain K, without a degree sign.
QString symbol(Scale s) {
    switch (s) {
    case Scale::Celsius: return QStringLiteral("°C");
    case Scale::Fahrenheit: return QStringLiteral("°F");
    case Scale::Kelvin: break;
    }
    return QStringLiteral("K");
}
// A button's source and target scale. Conversions below holds one per button, at that button's
// index.
struct Conversion {
    Scale from, to;
};
// In the order of the buttons, row by row.
constexpr Conversion Conversions[] = {
    {Scale::Fahrenheit, Scale::Celsius}, {Scale::Fahrenheit, Scale::Kelvin}, {Scale::Celsius, Scale::Fahrenheit},
    {Scale::Celsius, Scale::Kelvin},     {Scale::Kelvin, Scale::Fahrenheit}, {Scale::Kelvin, Scale::Celsius},
};

ConversionForm::Design temperatures(frmTemperatures& w) {
    using Button = ConversionForm::Button;
    ConversionForm::Design s;
    s.caption = QStringLiteral("Temperature Conversion");
    s.prompt = QStringLiteral("Enter a temperature value.");
    s.keys = QStringLiteral(".-\b\r");
    s.messages.keyStyle = {Msg::Icon::None, Title};
    s.promptName = BIND(w, Label1);
    s.inputName = BIND(w, Text1);
    s.buttons = {
        Button{.name = BIND(w, cmdFToC), .caption = QStringLiteral("F To C")},
        Button{.name = BIND(w, cmdFToK), .caption = QStringLiteral("F To K")},
        Button{.name = BIND(w, cmdCToF), .caption = QStringLiteral("C To F")},
        Button{.name = BIND(w, cmdCToK), .caption = QStringLiteral("C To K")},
        Button{.name = BIND(w, cmdKToF), .caption = QStringLiteral("K To F")},
        Button{.name = BIND(w, cmdKToC), .caption = QStringLiteral("K To C")},
    };
    s.defaultButton = QStringLiteral("cmdFToC");
    s.answer.caption = BIND(w, Label2);
    s.answer.captionText = QStringLiteral("The new temperature is");
    s.answer.workLine = BIND(w, Text3);
    s.answer.box = BIND(w, Text2);
    s.answer.unit = BIND(w, Label4);
    s.cancelName = NAMED(w, cmdCancel);
    s.print = true;
    s.layout.buttonOrder = {QStringLiteral("cmdCancel"), QStringLiteral("cmdPrint"), QStringLiteral("cmdClear")};
    s.layout.tabOrder = {QStringLiteral("Text1"), QStringLiteral("cmdFToC"), QStringLiteral("cmdFToK"), QStringLiteral("cmdCToF"),
                         QStringLiteral("cmdCToK"), QStringLiteral("cmdKToF"), QStringLiteral("cmdKToC"), QStringLiteral("cmdClear"),
                         QStringLiteral("cmdCancel"), QStringLiteral("cmdPrint"), QStringLiteral("Text2"), QStringLiteral("Text3"),
                         QStringLiteral("cmdHelp")};
    s.leaving.parent = QStringLiteral("frmGeneralChoice");
    s.leaving.unloadBeforeShow = true;
    s.leaving.onLoad = {{.window = QStringLiteral("frmGeneralChoice"), .action = Form::Action::Hide}};
    s.messages.empty = QStringLiteral("You must enter a valid temperature.");
    s.messages.emptyStyle = {Msg::Icon::Information, Title};
    s.messages.trapStyle = {Msg::Icon::Exclamation, Title};
    s.messages.help = QStringLiteral(
        "You are familiar with Fahrenheit temperatures. 32 is freezing and 212 is boiling. However, in chemistry, "
        "temperatures must be in Celsius or Kelvin. Chemical laws and principles are set up to use the Celsius scale "
        "most of the time. There are some cases, gases in particular, where the temperatures must be Kelvin. Gas "
        "calculations only work when the temperatures are in Kelvin, which starts at absolute zero. ");
    return s;
}
}  // namespace

frmTemperatures::frmTemperatures() : ConversionForm(temperatures(*this)) {}

std::optional<ConversionForm::Result> frmTemperatures::convert(int index, const QString& typed) {
    // index is the button's place in s.buttons; for example, 3 is C To K.
    const Conversion c = Conversions[index];
    const Num::Real t = Num::toReal(typed);
    // The test is strict, so exactly -273.15 °C, -459.67 °F or 0 K is accepted, while -300 °C is
    // refused and gives no result.
    if (t < Temperature::absoluteZero(c.from)) {
        say(BelowZero, Style{.icon = Msg::Icon::Information, .title = Title});
        return std::nullopt;
    }
    // In decimals 273.1505 - 273.15 is 0.0005 exactly.
    const Num::Real u = Temperature::convert(c.from, c.to, t);
    const QString tt = Num::text(t), ut = Num::text(u);
    const QString equals = QStringLiteral("  =  ");
    // Every Kelvin work line shows the offset as the literal 273.15.
    const QString offset = QStringLiteral("273.15");
    QString work;
    // The branches are tested in order, so each later one sees only the remaining pairs. The third
    // is therefore F to K, the fourth K to F, the fifth C to K and the last K to C.
    if (c.from == Scale::Celsius && c.to == Scale::Fahrenheit)
        work = QStringLiteral("9/5 ") + QStringLiteral(" x ") + tt + QStringLiteral(" + ") + QStringLiteral("32") + equals + ut;
    else if (c.from == Scale::Fahrenheit && c.to == Scale::Celsius)
        work = QStringLiteral("5/9 ") + QStringLiteral(" x ") + QStringLiteral(" (") + tt + QStringLiteral("- ") + QStringLiteral("32)") + equals + ut;
    else if (c.from == Scale::Fahrenheit)
        work = QStringLiteral("5/9  x  (") + tt + QStringLiteral(" - 32) + ") + offset + equals + ut;
    else if (c.to == Scale::Fahrenheit)
        work = QStringLiteral("9/5  x  (") + tt + QStringLiteral(" - ") + offset + QStringLiteral(") + 32") + equals + ut;
    else if (c.to == Scale::Kelvin)
        work = tt + QStringLiteral(" + ") + offset + equals + ut;
    else
        work = tt + QStringLiteral(" - ") + offset + equals + ut;
    // Example: C To F with 100 gives the work line "9/5  x 100 + 32  =  " followed by the
    // converted value's text, and °F as the unit.
    return Result{.value = u, .unit = symbol(c.to), .work = work};
}
