/*
 * Turns the filled reading windows into bytes in one of the reading formats. JSON gets a structure
 * of its own: the numbers of the state, the labels and each window's runs under its name and
 * caption. Every other format first joins the runs of all windows into one text and hands it to
 * the matching export.
 */
#include "cli/reading_output.h"

#include "document/pdf_export.h"
#include "reading/export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject stateJson(const NumerologyState& state)
{
    // The JSON names are fixed here, so they stay the same even if the state's fields are renamed.
    return {{"LifePathNumber", state.LifePathNumber},
            {"LifePathTotal", state.LifePathTotal},
            {"BirthdayNumber", state.BirthdayNumber},
            {"DestinyNumber", state.DestinyNumber},
            {"DestinyTotal", state.DestinyTotal},
            {"SoulUrgeNumber", state.SoulUrgeNumber},
            {"SoulUrgeTotal", state.SoulUrgeTotal},
            {"InnerDreamsNumber", state.InnerDreamsNumber},
            {"InnerDreamsTotal", state.InnerDreamsTotal},
            {"KarmicDebtSources", state.KarmicDebtSources}};
}

QJsonArray runsJson(const ReadingText& runs)
{
    QJsonArray array;
    for (const ReadingPiece& run : runs)
        array.append(
            QJsonObject{{"text", run.text}, {"bold", run.bold}, {"color", colorName(run.color)}});
    return array;
}

QByteArray json(const NumerologyState& state, const RecordedReadings& windows)
{
    QJsonObject labels;
    // Only the name is used: it picks which of the state's labels is written, and the caption
    // plays no part.
    for (const auto& [name, caption] : labelDesignCaptions())
        labels.insert(name, state.labels.value(name));
    QJsonArray document;
    for (const RecordedReadings::Window& window : windows.windows())
        document.append(QJsonObject{{"window", window.name},
                                    {"caption", window.caption},
                                    {"runs", runsJson(window.text.runs())}});
    return QJsonDocument(
               QJsonObject{{"state", stateJson(state)}, {"labels", labels}, {"document", document}})
        .toJson(QJsonDocument::Indented);
}

} // namespace

const QStringList& readingFormats()
{
    static const QStringList formats{"text", "html", "rtf", "json", "pdf"};
    return formats;
}

QByteArray formatReadings(const QString& format, const NumerologyState& state,
                          const RecordedReadings& windows, const QString& pdfTitle,
                          const PagePainter& first)
{
    if (format == u"json")
        return json(state, windows);
    // One document of every window's runs, in the order they were filled.
    ReadingText all;
    QString title;
    // The windows keep the order in which they were filled, so the runs follow the order of the
    // reading.
    for (const RecordedReadings::Window& window : windows.windows()) {
        all += window.text.runs();
        // The title is the first caption that is not empty; it is used only by the HTML page.
        title = title.isEmpty() ? window.caption : title;
    }
    if (format == u"html")
        return toHtml(all, title).toUtf8();
    if (format == u"rtf")
        return toRtf(all);
    if (format == u"pdf")
        return readingPdf(all, pdfTitle, first);
    // Any format that is not matched above, "text" included, comes out as plain text. Callers
    // check the format against readingFormats first.
    return toPlainText(all).toUtf8();
}
