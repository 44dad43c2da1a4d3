/*
 * Lays out the English-metric window as a ConversionForm design and converts its value between the
 * twelve unit pairs of EnglishMetric::Pairs. english() creates one button per pair, in the table's
 * order, so a button's index is also its pair's index, and convert() receives that index together
 * with the typed text. The checked direction picks the conversion function and the answer's unit;
 * the pair supplies the decimals.
 */
#include "frmEnglish.h"
#include "UnitConversions.h"

namespace {
ConversionForm::Design english(frmEnglish& w) {
    using Direction = ConversionForm::Direction;
    using Button = ConversionForm::Button;
    const QString refusal = QStringLiteral("You must enter a valid number to convert.");
    ConversionForm::Design s;
    s.caption = QStringLiteral("English - Metric Conversions");
    s.layout.fontFamily = QStringLiteral("Times New Roman");
    s.layout.pointSize = 9.75;
    s.prompt = QStringLiteral("Enter a value");
    s.keyFilter = false;
    s.promptName = BIND(w, Label1);
    s.inputName = BIND(w, Text1);
    s.directions = {
        Direction{.name = BIND(w, Option1), .caption = QStringLiteral("English To Metric")},
        Direction{.name = BIND(w, Option2), .caption = QStringLiteral("Metric To English")},
    };
    // The pairs' buttons, each held by the window's member of its name.
    for (int i = 0; i < EnglishMetric::Count; ++i) {
        const EnglishMetric::Pair& p = EnglishMetric::Pairs.at(i);
        s.buttons.append(Button{.name = Form::Bound<QPushButton>(QLatin1String(p.button)), .caption = QLatin1String(p.caption)});
    }
    s.layout.columns = 4;
    s.answer.box = BIND(w, Text2);
    s.cancelName = NAMED(w, cmdCancel);
    s.answer.unit = BIND(w, Label3);
    s.cancelCaption = QStringLiteral("Close");
    s.layout.buttonOrder = {QStringLiteral("cmdCancel"), QStringLiteral("cmdClear"), QStringLiteral("Text2"),
                            QStringLiteral("Label3"), QStringLiteral("cmdHelp")};
    s.leaving.parent = QStringLiteral("frmGeneralChoice");
    s.leaving.unloadBeforeShow = true;
    // One refusal for an empty box, a text that is no number and a value out of range.
    s.messages.empty = s.messages.trap = refusal;
    s.messages.emptyStyle = s.messages.trapStyle = Form::ExclamationStyle;
    s.messages.help = QStringLiteral(
        "All measurements in chemistry must be in the metric system of measurements. Sometimes, you are given a "
        "quantity in the English system. This section is provided as a convenience so that if you need to make a "
        "conversion, you can do so.");
    return s;
}
}  // namespace

frmEnglish::frmEnglish() : ConversionForm(english(*this)) {}

std::optional<ConversionForm::Result> frmEnglish::convert(int index, const QString& typed) {
    const Num::Real x = Num::toReal(typed);
    // index is the pressed button's place in s.buttons, which equals its pair's place in Pairs;
    // at() throws std::out_of_range for any index outside 0 to 11.
    const EnglishMetric::Pair& p = EnglishMetric::Pairs.at(index);
    // Option1 checked means English to metric. Any other state, including neither button checked,
    // converts metric to English with the pair's English unit.
    if (Option1->isChecked())
        return Result{.value = EnglishMetric::toMetric(index, x), .unit = QLatin1String(p.metricUnit),
                      .decimals = p.decimals};
    return Result{.value = EnglishMetric::toEnglish(index, x), .unit = QLatin1String(p.englishUnit),
                  .decimals = p.decimals};
}
