#pragma once

#include <QString>
#include <functional>

inline const QString nothingToUpdateMessage = QStringLiteral("There is nothing to Update");
inline const QString updatedMessage =
    QStringLiteral("Numerology Dictionary Successfully Updated\rPlease restart dictionary ");

struct UpdateResult {
    enum Outcome {
        Updated,         // every row read; the new ones added
        NothingToUpdate, // no rows, no dictionary of this kind (another password, no table),
                         // or a file damaged part-way: nothing of it was added
        WrongFile,       // a row without the marker: the rows before it were added
        NotWritten,      // the installed dictionary could not take the rows; it is as it was
    } outcome;
    qint64 added = 0;
    qint64 skipped = 0;   // rows whose key the dictionary already held
    QString problem = {}; // for NotWritten and NothingToUpdate: why, in words for the user
};

// Adds the rows of an update file whose Key the dictionary does not hold yet (compared
// exactly, byte for byte; a key twice in the file is added once), in the file's order, each with
// the marker "numerology" and the row's link. The update stops at the first row whose Names is not
// exactly "numerology". All that is added is written in one transaction, so a crash midway leaves
// the dictionary as it was, and so does a read error in the update file. progress(done, total) is
// called as the rows are read.
UpdateResult mergeUpdate(const QString& updatePath, const QString& dictionaryPath,
                         const std::function<void(qint64, qint64)>& progress = {});
