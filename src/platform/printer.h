#pragma once

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace platform {

// Draws pages on a device, starting each new page itself.
using PagePainter = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

class Printer {
public:
    virtual ~Printer() = default;
    // Prints on the default printer, without a dialog: the whole document, or the pages
    // the painter draws. Returns false when there is nothing to print on.
    virtual bool print(const QTextDocument& document) = 0;
    virtual bool print(const PagePainter& pages) = 0;
};

} // namespace platform
