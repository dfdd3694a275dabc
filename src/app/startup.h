#pragma once

#include <QString>

class SingleInstance;

// Refuses a second running copy, runs the update reminder and shows the start choice, or,
// given a saved reading, the readings of its person. A second copy given a file hands it
// to the running one. Returns false when the program is to end at once.
bool startUp(SingleInstance& instance, const QString& savedReading = {});

// Opens the readings of a saved reading as Open does, once the user has closed any
// dialog they are in, and brings them to the front.
void openSavedReadingFile(const QString& path);
