#pragma once

#include <QString>
#include <optional>

// Where the dictionary lives. Beside the program when it is there (a build folder, or a
// copy that carries its own). Installed, the program's folder is not writable: the user
// reads and updates an own copy in the user's data folder, made from the installation's
// read-only copy the first time it is asked for.
struct DictionaryPlaces {
    QString beside;  // numerology.dll in the program's folder
    QString shipped; // the installation's read-only copy
    QString own;     // the user's copy
};

struct DictionaryChoice {
    QString path;
    // Set when path is the shipped copy because no copy of the user's own could be
    // made: where and why, in words for the user.
    QString whyNoCopy;
};

// The file to read and update; the one beside the program when there is none at all.
DictionaryChoice chooseDictionaryIn(const DictionaryPlaces& places);
QString dictionaryPathIn(const DictionaryPlaces& places);
// The same for this program's own places.
QString dictionaryPath();
// The file an update writes into: never the shipped copy. Nothing when that is all
// there is, and then problem says why no copy of the user's own could be made.
std::optional<QString> dictionaryToUpdateIn(const DictionaryPlaces& places, QString* problem);
std::optional<QString> dictionaryToUpdate(QString* problem);
