#pragma once

#include <QString>

// The pane's built-in search page: one form that sends its "q" field to the search
// engine's custom-search endpoint.
QString builtInSearchPage();
