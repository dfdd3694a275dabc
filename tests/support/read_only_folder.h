#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <unistd.h>

// Makes a folder refuse new files for as long as it lives: by its permissions, or, for
// root, whom permissions do not stop, by the file system's immutable flag.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path)
        : folder(path)
    {
        if (geteuid() == 0)
            locked = QProcess::execute("chattr", {"+i", folder}) == 0;
        else
            locked = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder()
    {
        if (geteuid() == 0)
            QProcess::execute("chattr", {"-i", folder});
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool isLocked() const { return locked; }

private:
    QString folder;
    bool locked = false;
};
