#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// A tiny file system of its own, holding one file and filled to the last byte, for as
// long as it lives. Mounting needs root (as CI runs); elsewhere isFull() is false.
class FullDisk {
public:
    FullDisk(const QString& fileName, const QByteArray& contents)
    {
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) != 0)
            return;
        mounted = true;
        QFile file(filePath(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
            !file.flush())
            return;
        QFile filler(filePath(".filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        full = true;
    }
    ~FullDisk()
    {
        if (mounted)
            QProcess::execute("umount", {dir.path()});
    }
    bool isFull() const { return full; }
    QString path() const { return dir.path(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
    bool mounted = false;
    bool full = false;
};
