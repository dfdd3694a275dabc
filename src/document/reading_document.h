#pragma once

#include "person/person_record.h"
#include "reading/reading_text.h"

class QTextDocument;

// A reading's runs as a rich text document, with their bold and colours, and every web
// address in the text made a link, as the reading windows show it, print it and keep it
// as a PDF.
void renderReading(const ReadingText& runs, QTextDocument& document);

// HTML in one of the readings' colours, for the documents built as HTML.
QString coloredHtml(const QString& html, quint32 color);

// The title a reading's PDF carries: "Numerology reading for ANNA LEE".
QString readingTitle(const PersonFields& person);
