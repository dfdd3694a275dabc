// zorvane-reading: the readings of the reading window, without a window.
#include "cli/chart_output.h"
#include "cli/compatibility_output.h"
#include "cli/forecast_output.h"
#include "cli/person_options.h"
#include "cli/reading_output.h"
#include "cli/standard_output.h"
#include "document/chart_page.h"
#include "document/pdf_export.h"
#include "document/reading_document.h"
#include "numerology/compatibility.h"
#include "numerology/comprehensive_reading.h"
#include "numerology/numbers.h"
#include "person/date_lists.h"
#include "person/saved_reading.h"
#include "person/validate_person.h"
#include "reading/recorded_readings.h"

#include "platform/atomic_write.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {

// To standard output (no path, or "-"), or into the file at path (all or nothing).
int deliver(const QByteArray& bytes, const QString& path, bool text)
{
    // A PDF or a picture on a terminal is noise that can steer it.
    if ((path.isEmpty() || path == u"-") && !text && outputIsTerminal())
        return fail(QStringLiteral("A PDF or a picture is not written to a terminal: give "
                                   "--output FILE."));
    // Text on a terminal has its control characters escaped. A pipe or a redirected file gets the
    // bytes unchanged.
    if (path.isEmpty() || path == u"-") {
        const QByteArray shown = text && outputIsTerminal()
                                     ? escapedForTerminal(QString::fromUtf8(bytes)).toUtf8()
                                     : bytes;
        // A short write is not checked here: the exit check set up in main reports it and changes
        // the status.
        std::fwrite(shown.constData(), 1, size_t(shown.size()), stdout);
        return 0;
    }
    // A returned reason means the file was not replaced; the reason becomes part of the message.
    if (const auto reason = platform::replaceFileContents(path, bytes))
        return fail(saveFailedMessage(path, *reason));
    return 0;
}

// "DIR/", "." or nothing names no file: --save would write a hidden ".num" there.
bool namesAFile(const QString& path)
{
    // For example "notes/" has an empty file name, and "." and "a/.." end in "." and "..", so each
    // is refused.
    const QString name = QFileInfo(path).fileName();
    return !name.isEmpty() && name != u"." && name != u"..";
}

// canonicalFilePath is empty for a file that does not exist, so an output file that is still to be
// made never counts as the same. Links are followed to their target.
bool sameFile(const QString& one, const QString& other)
{
    const QString canonical = QFileInfo(one).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

} // namespace

// A PDF or a picture is drawn with fonts, which need the GUI library, but never a screen.
bool wantsDrawing(int argc, char** argv)
{
    // Reads the raw arguments, because the kind of application must be chosen before Qt parses
    // anything. Both "--format=pdf" and "--format pdf" count.
    for (const char* format : {"pdf", "png", "svg"})
        for (int i = 1; i < argc; ++i)
            if (QByteArray(argv[i]) == QByteArray("--format=") + format ||
                (qstrcmp(argv[i], "--format") == 0 && i + 1 < argc &&
                 qstrcmp(argv[i + 1], format) == 0))
                return true;
    return false;
}

// Gives a plain core application for text output, and a GUI application only when fonts are needed
// for drawing.
std::unique_ptr<QCoreApplication> application(int& argc, char** argv)
{
    if (!wantsDrawing(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    // A platform the user chose is kept; otherwise "offscreen" lets drawing work without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

int main(int argc, char** argv)
{
    // Set up first, so that every later exit, including the one inside showHelp, ends with the
    // check of standard output.
    checkStandardOutputAtExit("zorvane-reading");
    const auto app = application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Numerology readings on the command line."));
    parser.addHelpOption();
    const PersonOptions person = personOptions();
    // The partner's options are always accepted, but they are read only for --compatibility.
    const PersonOptions partner =
        personOptions(QStringLiteral("partner-"), QStringLiteral("Partner: "));
    const QCommandLineOption today(QStringLiteral("today"), "Today's date (YYYY-MM-DD).", "DATE");
    const QCommandLineOption pasted(QStringLiteral("pasted"),
                                    "Take the names exactly as given, as if pasted.");
    const QCommandLineOption number(
        QStringLiteral("number"),
        "A number to read; repeatable. Without it, the Comprehensive Reading.", "NAME");
    const QCommandLineOption save(QStringLiteral("save"), "Save the person to a reading file.",
                                  "FILE");
    const QCommandLineOption format(QStringLiteral("format"),
                                    "text, html, rtf, json or pdf; a chart: pdf, png, svg or json.",
                                    "FORMAT", QStringLiteral("text"));
    const QCommandLineOption output(
        QStringLiteral("output"), "Write the reading to FILE instead of standard output.", "FILE");
    const QCommandLineOption forecast(
        QStringLiteral("forecast"),
        "The forecast of a day or of every day of a range of up to ten years (YYYY-MM-DD or "
        "YYYY-MM-DD..YYYY-MM-DD), as text, json, csv or pdf (whole months).",
        "FROM[..TO]");
    const QCommandLineOption chart(QStringLiteral("chart"),
                                   "The person's numbers on one page, as pdf, png, svg or json.");
    const QCommandLineOption compatibility(
        QStringLiteral("compatibility"),
        "The compatibility of the person and the partner, as text, json or pdf.");
    parser.addOptions(allOf(person) +
                      QList<QCommandLineOption>{today, pasted, number, save, format, output,
                                                forecast, chart, compatibility} +
                      allOf(partner));
    const QCommandLineOption version(QStringLiteral("version"), "Show the version.");
    parser.addOption(version);
    // An unknown option is a failure like any other: status 2, the program's name first.
    if (!parser.parse(app->arguments()))
        return fail(parser.errorText());
    // showHelp prints the help and ends the program with status 0.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(version))
        return printVersion();
    // Stray words are refused rather than ignored, so a mistyped option value is not quietly lost.
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected words on the command line: ") +
                    parser.positionalArguments().join(QLatin1Char(' ')));

    // Checked before anything is written: writing the output over the saved reading would destroy
    // the input the reading comes from.
    const QCommandLineOption& open = person.open;
    if (parser.isSet(open) && parser.isSet(output) &&
        sameFile(parser.value(open), parser.value(output)))
        return fail(QStringLiteral("The output would replace the saved reading it comes from: ") +
                    parser.value(open));
    // Refused before any other work, so a bad --save path never leaves a partly finished run
    // behind.
    if (parser.isSet(save) && !namesAFile(parser.value(save)))
        return fail(QStringLiteral("Please give --save the name of a file, not a folder: \"%1\"")
                        .arg(parser.value(save)));
    // A problem with the person, such as a bad name or date, comes back as the entry window's
    // message.
    const auto taken = personFrom(parser, person, parser.isSet(pasted));
    if (const QString* problem = std::get_if<QString>(&taken))
        return fail(*problem);
    const PersonFields fields = std::get<PersonFields>(taken);

    // The current date unless --today gives another. A day that does not exist makes isoDate
    // invalid and the run fails.
    QDate date = QDate::currentDate();
    if (parser.isSet(today)) {
        date = isoDate(parser.value(today));
        if (!date.isValid())
            return fail(QStringLiteral("Please give today's date as YYYY-MM-DD."));
    }
    const QString outputFormat = parser.value(format);
    // A forecast instead of readings: checked now, written after the person is saved.
    std::optional<ForecastOutput> forecastOutput;
    // Counts the kinds of reading that stand alone. For example --chart with --forecast gives 2
    // and fails, and --chart with --number fails too.
    const int kinds =
        int(parser.isSet(forecast)) + int(parser.isSet(chart)) + int(parser.isSet(compatibility));
    if (kinds > 1 || (kinds == 1 && parser.isSet(number)))
        return fail(QStringLiteral("--forecast, --chart and --compatibility each give a reading "
                                   "of their own: give one of them, and no --number."));
    // The forecast is built now, so a bad range or format fails before --save writes anything.
    if (parser.isSet(forecast)) {
        forecastOutput = formatForecast(outputFormat, fields.trimmed(),
                                        parseForecastRange(parser.value(forecast)));
        if (!forecastOutput->problem.isEmpty())
            return fail(forecastOutput->problem);
    } else if (parser.isSet(chart) && !chartFormats().contains(outputFormat))
        return fail(QStringLiteral("A chart comes as pdf, png, svg or json, not ") + outputFormat);
    else if (parser.isSet(compatibility) && !compatibilityFormats().contains(outputFormat))
        return fail(QStringLiteral("A compatibility reading comes as text, json or pdf, not ") +
                    outputFormat);
    else if (kinds == 0 && !readingFormats().contains(outputFormat))
        return fail(QStringLiteral("Unknown format: ") + outputFormat);
    // Only --compatibility reads the partner. A problem is reported with "Partner: " in front of
    // it.
    std::optional<PersonFields> partnerFields;
    if (parser.isSet(compatibility)) {
        const auto taken = personFrom(parser, partner, parser.isSet(pasted));
        if (const QString* problem = std::get_if<QString>(&taken))
            return fail(QStringLiteral("Partner: ") + *problem);
        partnerFields = std::get<PersonFields>(taken);
    }

    QList<const NumberEntry*> numbers;
    // Every --number is looked up before saving, so an unknown name fails with nothing written. A
    // name given twice is read twice.
    for (const QString& id : parser.values(number)) {
        const NumberEntry* entry = findNumber(id);
        if (!entry)
            return fail(QStringLiteral("Unknown number: ") + id);
        numbers.append(entry);
    }
    // A path with no suffix gets ".num", so "notes" becomes "notes.num" while "notes.txt" is kept
    // as given. With only --save, the run ends here with status 0.
    if (parser.isSet(save)) {
        QString path = parser.value(save);
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".num");
        if (const auto reason = writeSavedReading(path, fields.trimmed()))
            return fail(saveFailedMessage(path, *reason));
        if (numbers.isEmpty() && kinds == 0)
            return 0;
    }
    // Only PDF and PNG count as binary. SVG, JSON, CSV, RTF and HTML are text, so they may go to a
    // terminal, escaped.
    const bool text = outputFormat != u"pdf" && outputFormat != u"png";
    if (forecastOutput)
        return deliver(forecastOutput->bytes, parser.value(output), text);
    if (parser.isSet(chart))
        return deliver(formatChart(outputFormat, chartOf(fields, date)), parser.value(output),
                       text);
    if (partnerFields)
        return deliver(
            formatCompatibility(outputFormat, compatibilityOf(fields, *partnerFields, date)),
            parser.value(output), text);
    // The shared state is filled either by the whole Comprehensive Reading or by each chosen
    // number's run. windows records the text each one produces.
    NumerologyState& state = numerologyState();
    RecordedReadings windows;
    if (numbers.isEmpty())
        ComprehensiveReading(fields, state, date, windows);
    for (const NumberEntry* entry : numbers)
        deliverReading(entry->run(fields, state, date), state.ComprehensiveMode, windows);
    // The whole reading as a PDF opens with the chart.
    const Chart opening =
        numbers.isEmpty() && outputFormat == u"pdf" ? chartOf(fields, date) : Chart{};
    // Captures opening by reference; opening outlives the deliver call below, which is the only
    // place the painter runs.
    const PagePainter chartFirst = [&](QPainter& painter, QPagedPaintDevice& device) {
        paintChartPage(painter, device, opening);
    };
    return deliver(formatReadings(outputFormat, state, windows, readingTitle(fields),
                                  numbers.isEmpty() ? chartFirst : PagePainter{}),
                   parser.value(output), text);
}
