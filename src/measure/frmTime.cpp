/*
 * Builds the time window's conversion design and turns a typed value into another time unit. The
 * design function fills a ConversionForm::Design with captions, the keys the input accepts, eight
 * unit buttons, the answer row, the button and tab orders, and what leaving and loading do. The
 * constructor hands that design to the ConversionForm base. convert maps the index it is given to
 * a TimeUnits step and returns the converted value together with that step's unit.
 */
#include "frmTime.h"
#include "UnitConversions.h"

namespace {
// convert casts its index straight to TimeUnits::Step, so if the index is a button's place in
// s.buttons, reordering this list changes which conversion a button runs.
ConversionForm::Design timeConversion(frmTime& w) {
    using Button = ConversionForm::Button;
    const QString title = QStringLiteral("Time");
    ConversionForm::Design s;
    s.caption = QStringLiteral("Time Conversion");
    s.prompt = QStringLiteral("Enter the time value (Numbers only)");
    // Point, exponent letter and both signs are listed along with backspace and carriage return,
    // so editing and Enter also get through the filter.
    s.keys = QStringLiteral(".E+-\b\r");
    s.messages.key = QStringLiteral("You must enter a valid number value");
    s.messages.keyStyle = {Msg::Icon::None, title};
    s.promptName = BIND(w, Label1);
    s.inputName = BIND(w, Text1);
    s.buttons = {
        Button{.name = BIND(w, cmdYToD), .caption = QStringLiteral("Years - Days")},
        Button{.name = BIND(w, cmdDToH), .caption = QStringLiteral("Days-Hours")},
        Button{.name = BIND(w, cmdHToM), .caption = QStringLiteral("Hours-Minutes")},
        Button{.name = BIND(w, cmdMToS), .caption = QStringLiteral("Minutes-Seconds")},
        Button{.name = BIND(w, cmdSToM), .caption = QStringLiteral("Seconds-Minutes")},
        Button{.name = BIND(w, cmdMToH), .caption = QStringLiteral("Minutes-Hours")},
        Button{.name = BIND(w, cmdHToD), .caption = QStringLiteral("Hours-Days")},
        Button{.name = BIND(w, cmdDToY), .caption = QStringLiteral("Days-Years")},
    };
    s.answer.caption = BIND(w, Label2);
    s.answer.captionText = QStringLiteral("The new time value is");
    s.answer.enabled = true;
    s.answer.unit = BIND(w, Label3);
    s.answer.box = BIND(w, Text2);
    // Fixed answers here show five decimals instead of the Answer default of three.
    s.answer.decimals = 5;
    s.cancelName = BIND(w, cmdClose);
    // These names refer to buttons the base creates; cmdClose is the window's own Cancel, bound
    // through cancelName.
    s.layout.buttonOrder = {QStringLiteral("cmdClose"), QStringLiteral("cmdClear"), QStringLiteral("cmdHelp")};
    s.layout.tabOrder = {QStringLiteral("Text1"), QStringLiteral("cmdYToD"), QStringLiteral("cmdDToH"), QStringLiteral("cmdHToM"),
                         QStringLiteral("cmdMToS"), QStringLiteral("cmdSToM"), QStringLiteral("cmdMToH"), QStringLiteral("cmdHToD"),
                         QStringLiteral("cmdDToY"), QStringLiteral("cmdClear"), QStringLiteral("cmdClose"), QStringLiteral("Text2"),
                         QStringLiteral("cmdHelp")};
    s.layout.controlBox = true;
    s.leaving.parent = QStringLiteral("frmGeneralChoice");
    // Cancel unloads this window before it shows frmGeneralChoice, and loading hides that chooser,
    // so the two windows are not on screen together.
    s.leaving.unloadBeforeShow = true;
    s.leaving.onLoad = {{.window = QStringLiteral("frmGeneralChoice"), .action = Form::Action::Hide}};
    s.messages.empty = QStringLiteral("You must enter a valid number.");
    s.messages.emptyStyle = Form::InformationStyle;
    s.messages.trapStyle = {Msg::Icon::Exclamation, title};
    s.clearFocusesInput = true;
    s.messages.help = QStringLiteral(
        "Once in a while you are asked to determine the rate of a reaction in seconds, minutes or even perhaps hours. "
        "This section is provided to allow you to make whatever time conversions you most commonly might have to "
        "make. Enter your time quantity and click on the button that corresponds to the new time you want to convert "
        "to. ");
    return s;
}
}  // namespace

frmTime::frmTime() : ConversionForm(timeConversion(*this)) {}

std::optional<ConversionForm::Result> frmTime::convert(int index, const QString& typed) {
    const auto step = TimeUnits::Step(index);
    // The value and the unit come from the same step, so the unit label always matches the number.
    return Result{.value = TimeUnits::convert(step, Num::toReal(typed)), .unit = TimeUnits::unit(step)};
}
