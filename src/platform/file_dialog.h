#pragma once

#include <QString>

namespace platform {

struct FileDialogOptions {
    QString filter;      // "Description (*.ext)|*.ext" pairs, '|' separated
    int filterIndex = 1; // 1-based; an index past the last pair selects the first
    QString defaultExtension;
    int flags = 0;
    QString title;
    QString folder = {}; // where the dialog opens; empty for its own choice
};

// An empty result means the user cancelled.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    virtual QString openFileName(const FileDialogOptions& options) = 0;
    virtual QString saveFileName(const FileDialogOptions& options) = 0;
};

} // namespace platform
