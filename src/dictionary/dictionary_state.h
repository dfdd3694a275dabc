#pragma once

#include <QString>

// Shared by the keyword panel and the definition pane for the whole run.
struct DictionaryState {
    QString PendingURL;  // where the pane goes at its next load
    int OnlineState = 0; // 1 when the computer was online at the pane's last load
};

DictionaryState& dictionaryState();
