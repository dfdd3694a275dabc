#pragma once

#include <QString>

// Where the dictionary lives. Beside the program when it is there (a build folder, or a
// copy that carries its own). Installed, the program's folder is not writable: the user
// reads and updates an own copy in the user's data folder, made from the installation's
// read-only copy the first time it is asked for.
struct DictionaryPlaces {
    QString beside;  // numerology.dll in the program's folder
    QString shipped; // the installation's read-only copy
    QString own;     // the user's copy
};

// The file to read and update; the one beside the program when there is none at all.
QString dictionaryPathIn(const DictionaryPlaces& places);
// The same for this program's own places.
QString dictionaryPath();
