#pragma once

#include <QString>
#include <QUrl>

// The pane's built-in search page: one form that sends its "q" field to the search
// engine's custom-search endpoint.
QString builtInSearchPage();

// The search engine's query page for a text, the text encoded so it stays one query.
QUrl webSearchUrl(const QString& text);
